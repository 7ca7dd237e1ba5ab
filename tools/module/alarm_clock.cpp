#include "tools/module/alarm_clock.h"

#include "platform/clock.h"

#include <QTimer>

namespace zlatkor {

AlarmClock::AlarmClock(const Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_timer(new QTimer(this)) {
    m_timer->setInterval(CheckInterval);
    connect(m_timer, &QTimer::timeout, this, &AlarmClock::check);
    rearm();
}

void AlarmClock::setAlarmTime(int hour, int minute) {
    m_time = QTime(hour, minute);
    rearm();
}

void AlarmClock::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on) {
        rearm();
        m_timer->start();
    } else {
        m_timer->stop();
    }
    emit enabledChanged(on);
}

// An alarm at midnight is always armed; any other is armed while its time is still ahead.
void AlarmClock::rearm() {
    const QTime now = m_clock.now().time();
    m_armed = now < m_time || m_time == QTime(0, 0);
}

void AlarmClock::check() {
    if (!m_enabled)
        return;
    const QTime now = m_clock.now().time();
    const bool alarmMinute = now.hour() == m_time.hour() && now.minute() == m_time.minute() &&
                             now.second() >= m_time.second();
    if (!alarmMinute) {
        rearm();
        return;
    }
    // A ringing alarm left unconfirmed over a day does not open a second ringing.
    if (!m_armed || m_ringing)
        return;
    m_armed = false;
    m_ringing = true;
    emit rings();
}

void AlarmClock::confirm() {
    m_ringing = false;
    setEnabled(false);
}

} // namespace zlatkor
