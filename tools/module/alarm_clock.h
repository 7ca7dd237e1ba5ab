// AlarmClock: the main window's alarm — its time of day, its switch, and the check that
// rings it once at the set minute.
#pragma once

#include <QObject>
#include <QTime>

class QTimer;

namespace zlatkor {

class Clock;

class AlarmClock : public QObject {
    Q_OBJECT
public:
    static constexpr int CheckInterval = 450; // ms

    explicit AlarmClock(const Clock& clock, QObject* parent = nullptr);

    // 12:00 until the user sets another time.
    QTime alarmTime() const { return m_time; }
    // Seconds are always 0; every change re-arms from the current time.
    void setAlarmTime(int hour, int minute);

    bool enabled() const { return m_enabled; }
    // The check runs only while the alarm is on.
    void setEnabled(bool on);
    bool armed() const { return m_armed; }
    bool ringing() const { return m_ringing; }

    // One check of the time, as the timer does every 450 ms.
    void check();
    // The user confirmed the ringing: the alarm is off, and rings no more for this setting.
    void confirm();

signals:
    void enabledChanged(bool on);
    void rings(); // `Alarm2Alarm`

private:
    void rearm();

    const Clock& m_clock;
    QTimer* m_timer;
    QTime m_time = QTime(12, 0);
    bool m_enabled = false;
    bool m_armed = false;
    bool m_ringing = false;
};

} // namespace zlatkor
