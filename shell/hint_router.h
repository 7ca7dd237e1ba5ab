// HintRouter: hands the application's status hints to one handler (the main window's `ShowHint`).
#pragma once

#include <QObject>

#include <functional>

namespace zlatkor {

// Installed on the application: every status tip of every window goes to the handler,
// which decides which status bar shows it.
class HintRouter : public QObject {
    Q_OBJECT
public:
    HintRouter(std::function<void(const QString&)> handler, QObject* parent = nullptr);
    ~HintRouter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> m_handler;
};

} // namespace zlatkor
