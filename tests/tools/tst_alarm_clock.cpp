#include "tests/support/fake_clock.h"
#include "tools/module/alarm_clock.h"

#include <QSignalSpy>
#include <QTest>

using namespace zlatkor;
using zlatkor::test::FakeClock;

namespace {

const QDate Day(2009, 3, 10);

QDateTime at(int day, const char* time) {
    return QDateTime(Day.addDays(day), QTime::fromString(QString::fromLatin1(time), "HH:mm:ss"));
}

struct Check {
    QDateTime when;
    bool rings;
};

} // namespace

Q_DECLARE_METATYPE(QList<Check>)

class TestAlarmClock : public QObject {
    Q_OBJECT
private slots:
    void startsAtNoonAndOff();
    void ringsOnceAtTheSetMinute_data();
    void ringsOnceAtTheSetMinute();
    void checksOnlyWhileSwitchedOn();
    void ringingLeftOpenOverADayDoesNotRingAgain();
};

void TestAlarmClock::startsAtNoonAndOff() {
    FakeClock clock(at(0, "11:00:00"));
    AlarmClock alarm(clock);
    QCOMPARE(alarm.alarmTime(), QTime(12, 0));
    QVERIFY(!alarm.enabled());
    QSignalSpy rings(&alarm, &AlarmClock::rings);
    clock.setNow(at(0, "12:00:00"));
    alarm.check();
    QCOMPARE(rings.count(), 0);
}

// The alarm is switched on at `on` for `hour`:`minute`; each check says whether it rings.
// `confirm` answers the ringing window after each ring.
void TestAlarmClock::ringsOnceAtTheSetMinute_data() {
    QTest::addColumn<QDateTime>("on");
    QTest::addColumn<QTime>("alarm");
    QTest::addColumn<QList<Check>>("checks");

    QTest::newRow("switched on before the time rings at its first second")
        << at(0, "10:14:50") << QTime(10, 15)
        << QList<Check>{{at(0, "10:14:59"), false},
                        {at(0, "10:15:00"), true},
                        {at(0, "10:15:30"), false},
                        {at(0, "10:16:00"), false}};
    QTest::newRow("switched on within the minute rings the next day")
        << at(0, "10:15:30") << QTime(10, 15)
        << QList<Check>{{at(0, "10:15:31"), false}, {at(0, "10:16:00"), false},
                        {at(0, "23:59:59"), false}, {at(1, "00:00:00"), false},
                        {at(1, "10:14:59"), false}, {at(1, "10:15:00"), true}};
    QTest::newRow("switched on after the time rings the next day")
        << at(0, "18:00:00") << QTime(7, 30)
        << QList<Check>{
               {at(0, "18:00:01"), false}, {at(1, "07:29:59"), false}, {at(1, "07:30:01"), true}};
    QTest::newRow("a missed first second still rings within the minute")
        << at(0, "08:00:00") << QTime(8, 30)
        << QList<Check>{{at(0, "08:29:58"), false}, {at(0, "08:30:40"), true}};
    QTest::newRow("an alarm at midnight is always armed")
        << at(0, "22:00:00") << QTime(0, 0)
        << QList<Check>{{at(0, "23:59:59"), false}, {at(1, "00:00:00"), true}};
    QTest::newRow("after confirming, no ring the next day")
        << at(0, "09:00:00") << QTime(9, 1)
        << QList<Check>{
               {at(0, "09:01:00"), true}, {at(1, "09:00:00"), false}, {at(1, "09:01:00"), false}};
}

void TestAlarmClock::ringsOnceAtTheSetMinute() {
    QFETCH(QDateTime, on);
    QFETCH(QTime, alarm);
    QFETCH(QList<Check>, checks);

    FakeClock clock(on);
    AlarmClock clockAlarm(clock);
    clockAlarm.setEnabled(true);
    clockAlarm.setAlarmTime(alarm.hour(), alarm.minute());
    QSignalSpy rings(&clockAlarm, &AlarmClock::rings);
    for (const Check& check : checks) {
        clock.setNow(check.when);
        const int before = rings.count();
        clockAlarm.check();
        QVERIFY2((rings.count() > before) == check.rings,
                 qPrintable(check.when.toString(Qt::ISODate)));
        if (clockAlarm.ringing())
            clockAlarm.confirm();
    }
}

void TestAlarmClock::checksOnlyWhileSwitchedOn() {
    FakeClock clock(at(0, "06:59:00"));
    AlarmClock alarm(clock);
    alarm.setAlarmTime(7, 0);
    alarm.setEnabled(true);
    alarm.setEnabled(false);
    QSignalSpy rings(&alarm, &AlarmClock::rings);
    clock.setNow(at(0, "07:00:00"));
    QTest::qWait(2 * AlarmClock::CheckInterval);
    alarm.check();
    QCOMPARE(rings.count(), 0);

    // Switched on again before the time, the timer finds the minute by itself.
    clock.setNow(at(0, "06:59:59"));
    alarm.setEnabled(true);
    clock.setNow(at(0, "07:00:01"));
    QTRY_COMPARE_WITH_TIMEOUT(rings.count(), 1, 4 * AlarmClock::CheckInterval);
}

void TestAlarmClock::ringingLeftOpenOverADayDoesNotRingAgain() {
    FakeClock clock(at(0, "06:00:00"));
    AlarmClock alarm(clock);
    alarm.setAlarmTime(6, 30);
    alarm.setEnabled(true);
    QSignalSpy rings(&alarm, &AlarmClock::rings);
    for (const QDateTime& when :
         {at(0, "06:30:00"), at(0, "12:00:00"), at(1, "01:00:00"), at(1, "06:30:00")}) {
        clock.setNow(when);
        alarm.check();
    }
    QCOMPARE(rings.count(), 1);
    QVERIFY(alarm.ringing());
    alarm.confirm();
    QVERIFY(!alarm.enabled());
    QVERIFY(!alarm.ringing());
}

QTEST_GUILESS_MAIN(TestAlarmClock)
#include "tst_alarm_clock.moc"
