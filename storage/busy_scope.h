// BusyScope: a data module's busy state for exactly the lifetime of one operation.
#pragma once

#include <QString>

namespace zlatkor {

// Emits `busyChanged(true)` now and `busyChanged(false)` when it goes, also when the
// operation throws, so whoever starts the busy state ends it. A status text given here
// shows while busy and is cleared afterwards.
template <typename Module> class BusyScope {
public:
    explicit BusyScope(Module& module, const QString& status = QString())
        : m_module(module), m_status(status) {
        if (!m_status.isEmpty())
            emit m_module.statusText(m_status);
        emit m_module.busyChanged(true);
    }
    ~BusyScope() {
        emit m_module.busyChanged(false);
        if (!m_status.isEmpty())
            emit m_module.statusText(QString());
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Module& m_module;
    QString m_status;
};

} // namespace zlatkor
