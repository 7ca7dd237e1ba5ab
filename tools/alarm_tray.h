// AlarmTray: the main window's alarm tray icon "Budík - Zlatkor" with its menu, and the
// ringing (`Alarm2Alarm`) with the animated icon and the ringing window.
#pragma once

#include "command/window_context.h"

#include <QIcon>
#include <QObject>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace zlatkor {

class AlarmClock;
class Dispatcher;

class AlarmTray : public QObject {
    Q_OBJECT
public:
    static constexpr int AnimationInterval = 400; // ms

    // Lives as long as the main window (`context.owner`), which owns it.
    AlarmTray(AlarmClock& alarm, Dispatcher& dispatcher, const WindowContext& context);
    ~AlarmTray() override;

    QSystemTrayIcon* icon() const { return m_icon; }
    QMenu* menu() const { return m_menu; }
    QAction* showAction() const { return m_show; }
    QAction* deactivateAction() const { return m_deactivate; }
    bool isAnimating() const;

    // "Aktivovat budík" (switch off) and "Zobrazit budík" (switch on).
    void Budik1Click();
    void Zobrazitbudk1Click();
    void Deaktivovat1Click();
    void Alarm2Alarm();

private:
    void openSettings(bool switchOn);
    void nextFrame();

    AlarmClock& m_alarm;
    Dispatcher& m_dispatcher;
    const WindowContext m_context;
    QSystemTrayIcon* m_icon;
    QMenu* m_menu;
    QAction* m_show;
    QAction* m_deactivate;
    QTimer* m_animation;
    QIcon m_frames[2];
    int m_frame = 0;
};

} // namespace zlatkor
