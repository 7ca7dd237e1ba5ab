#include "shell/main_window_tray.h"

#include "widgets/program_icon.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace zlatkor {

MainWindowTray::MainWindowTray(QWidget* window, QMenu* menu, std::function<bool()> trayKey,
                               std::function<void(bool)> setRestoreEntryVisible)
    : QObject(window), m_window(window), m_icon(new QSystemTrayIcon(programIcon(), this)),
      m_trayKey(std::move(trayKey)), m_setRestoreEntryVisible(std::move(setRestoreEntryVisible)) {
    m_icon->setObjectName(QStringLiteral("RxTrayIcon1"));
    m_icon->setToolTip(QStringLiteral("Zlatkor"));
    m_icon->setContextMenu(menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick)
            restore();
    });
}

bool MainWindowTray::isIconVisible() const {
    return m_icon->isVisible();
}

void MainWindowTray::applyKey() {
    m_icon->setVisible(m_trayKey());
}

void MainWindowTray::hideIntoTray() {
    m_window->hide();
    m_icon->setVisible(true);
    m_setRestoreEntryVisible(true);
}

void MainWindowTray::restore() {
    m_window->showMaximized();
    m_window->activateWindow();
    m_setRestoreEntryVisible(false);
    applyKey();
}

} // namespace zlatkor
