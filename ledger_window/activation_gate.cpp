#include "ledger_window/activation_gate.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace zlatkor {

ActivationGate::ActivationGate(QWidget* window) : QObject(window), m_window(window) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationGate::focusWindowChanged);
}

bool ActivationGate::takeDue() {
    const bool due = m_due;
    m_due = false;
    return due;
}

void ActivationGate::focusWindowChanged(QWindow* now) {
    // Pop-up menus and tooltips take no part: the window stays active under them.
    if (!now || now == m_window->windowHandle() || now->type() == Qt::Popup ||
        now->type() == Qt::ToolTip)
        return;
    m_due = true;
}

} // namespace zlatkor
