// MainWindowTray: the tray icon `RxTrayIcon1` of the main window and hiding into it on minimise.
#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace zlatkor {

// Minimising hides the window and shows the icon whatever `TrayIcon1` says; restoring
// (double click or "Zobrazení") brings the window back and sets the icon from the key.
class MainWindowTray : public QObject {
    Q_OBJECT
public:
    // `trayKey` reads `TrayIcon1`; `setRestoreEntryVisible` shows or hides "Zobrazení".
    MainWindowTray(QWidget* window, QMenu* menu, std::function<bool()> trayKey,
                   std::function<void(bool)> setRestoreEntryVisible);

    QSystemTrayIcon* icon() const { return m_icon; }
    bool isIconVisible() const;

    // Presence from `TrayIcon1`, as at the first paint.
    void applyKey();
    void hideIntoTray();
    void restore();

private:
    QWidget* m_window;
    QSystemTrayIcon* m_icon;
    std::function<bool()> m_trayKey;
    std::function<void(bool)> m_setRestoreEntryVisible;
};

} // namespace zlatkor
