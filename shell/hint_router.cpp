#include "shell/hint_router.h"

#include <QCoreApplication>
#include <QStatusTipEvent>

namespace zlatkor {

HintRouter::HintRouter(std::function<void(const QString&)> handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {
    QCoreApplication::instance()->installEventFilter(this);
}

HintRouter::~HintRouter() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool HintRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::StatusTip)
        return QObject::eventFilter(watched, event);
    // Handled once here; the tip would otherwise climb to every parent.
    m_handler(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

} // namespace zlatkor
