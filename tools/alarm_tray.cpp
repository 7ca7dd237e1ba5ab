#include "tools/alarm_tray.h"

#include "command/dispatcher.h"
#include "tools/alarm_ringing_window.h"
#include "tools/alarm_window.h"
#include "tools/module/alarm_clock.h"
#include "tools/module/alarm_settings.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace zlatkor {

namespace {

// A small alarm clock; the second picture rings, with the bells lit and the face tilted.
QIcon alarmPicture(bool ringing) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 17);
    if (ringing)
        p.rotate(-12);
    const QColor bells = ringing ? QColor(230, 60, 30) : QColor(90, 90, 90);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(bells);
    p.drawEllipse(QPointF(-9, -10), 5, 5);
    p.drawEllipse(QPointF(9, -10), 5, 5);
    p.setPen(QPen(QColor(40, 40, 40), 2.2));
    p.setBrush(QColor(255, 250, 225));
    p.drawEllipse(QPointF(0, 0), 12, 12);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -8));
    p.drawLine(QPointF(0, 0), QPointF(6, 2));
    return QIcon(pixmap);
}

} // namespace

AlarmTray::AlarmTray(AlarmClock& alarm, Dispatcher& dispatcher, const WindowContext& context)
    : QObject(context.owner), m_alarm(alarm), m_dispatcher(dispatcher), m_context(context),
      m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu),
      m_animation(new QTimer(this)), m_frames{alarmPicture(false), alarmPicture(true)} {
    m_show = m_menu->addAction(m_frames[0], QStringLiteral("Zobrazit budík"));
    m_show->setStatusTip(QStringLiteral("Zobrazí nastavení budíku"));
    QFont bold = m_show->font();
    bold.setBold(true);
    m_show->setFont(bold); // the default item
    m_deactivate = m_menu->addAction(m_frames[1], QStringLiteral("Deaktivovat"));
    m_deactivate->setStatusTip(QStringLiteral("Vypne budík"));
    connect(m_show, &QAction::triggered, this, &AlarmTray::Zobrazitbudk1Click);
    connect(m_deactivate, &QAction::triggered, this, &AlarmTray::Deaktivovat1Click);

    m_icon->setIcon(m_frames[0]);
    m_icon->setToolTip(QStringLiteral("Budík - Zlatkor"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    Zobrazitbudk1Click();
            });

    m_animation->setInterval(AnimationInterval);
    connect(m_animation, &QTimer::timeout, this, &AlarmTray::nextFrame);
    connect(&m_alarm, &AlarmClock::enabledChanged, m_icon, &QSystemTrayIcon::setVisible);
    // Queued: the check returns first, and the ringing window runs its own loop.
    connect(&m_alarm, &AlarmClock::rings, this, &AlarmTray::Alarm2Alarm, Qt::QueuedConnection);
}

AlarmTray::~AlarmTray() {
    delete m_menu;
}

bool AlarmTray::isAnimating() const {
    return m_animation->isActive();
}

void AlarmTray::Budik1Click() {
    openSettings(false);
}

void AlarmTray::Zobrazitbudk1Click() {
    openSettings(true);
}

void AlarmTray::Deaktivovat1Click() {
    m_alarm.setEnabled(false);
}

void AlarmTray::openSettings(bool switchOn) {
    TFrmBudik window(m_alarm, m_context, switchOn, m_context.owner);
    m_dispatcher.showModal(window);
}

void AlarmTray::Alarm2Alarm() {
    m_animation->start();
    {
        TFrmBudikActive window(alarm::message(*m_context.settings),
                               alarm::soundToPlay(*m_context.settings), m_context, m_context.owner);
        m_dispatcher.showModal(window);
    }
    m_animation->stop();
    m_frame = 0;
    m_icon->setIcon(m_frames[0]);
    m_alarm.confirm();
}

void AlarmTray::nextFrame() {
    m_frame = 1 - m_frame;
    m_icon->setIcon(m_frames[m_frame]);
}

} // namespace zlatkor
