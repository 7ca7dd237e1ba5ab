/*
 * Checks the alarm from its settings window through the tray icon to the ringing window, against a
 * fake clock and a fake dispatcher. Each test builds its own Fixture, whose call to
 * registerOpeners puts an AlarmClock and an AlarmTray under one owner widget. The tests then click
 * widgets or move the clock, and look inside modal windows through the dispatcher's onModal hook.
 * The chosen sound is stored outside the Fixture, so init empties it before every test.
 */
#include "platform/linux/sound_effect_player.h"
#include "settings/registry.h"
#include "tests/support/fake_dispatcher.h"
#include "tests/support/user_home.h"
#include "tests/tools/tool_fixture.h"
#include "tools/alarm_ringing_window.h"
#include "tools/alarm_tray.h"
#include "tools/alarm_window.h"
#include "tools/module/alarm_clock.h"
#include "tools/module/alarm_settings.h"
#include "tools/tools_openers.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// The message that stands in the settings file before a test changes it. It is not a fallback in
// the window: once the file is removed, the field comes up empty.
const QString Delivered =
    QStringLiteral("Budík: nastal čas, na který jste si nastavili připomenutí.");

// The alarm of a main window, with its tray icon, served by a fake dispatcher.
struct Fixture : ToolFixture {
    // The owner must be in the context before registerOpeners runs, because the alarm and the tray
    // are looked up among its children right after. The clock starts ten seconds before 10:15, so
    // an alarm set to 10:15 is still ahead.
    Fixture() {
        context.owner = &owner;
        fakes.clock.setNow(QDateTime(QDate(2009, 3, 10), QTime(10, 14, 50)));
        tools::registerOpeners(dispatcher, context);
        alarm = owner.findChild<AlarmClock*>();
        tray = owner.findChild<AlarmTray*>();
    }
    // Calls check() itself, so no test has to wait for the alarm's own timer. Callers still let
    // the event loop run before they judge whether a window opened.
    void ringAt(const QTime& time) {
        fakes.clock.setNow(QDateTime(QDate(2009, 3, 10), time));
        alarm->check();
    }

    // Declared before the dispatcher, so it is destroyed after it. The alarm and the tray are its
    // children and go with it; the two pointers below own nothing.
    QWidget owner;
    FakeDispatcher dispatcher;
    AlarmClock* alarm = nullptr;
    AlarmTray* tray = nullptr;
};

// Without this, the path stored by chosenSoundIsStoredAtOnce would reach later tests, which expect
// Ding.wav.
void clearChosenSound() {
    Registry(alarm::SoundSection).writeString(alarm::SoundKey, QString());
    QSettings().sync();
}

} // namespace

class TestAlarmWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { clearChosenSound(); }

    void settingsWindowShowsTheState();
    void switchingOnSetsAndStores();
    void switchingOffEnablesTheFields();
    void currentTimeOnlyWhileOff_data();
    void currentTimeOnlyWhileOff();
    void chosenSoundIsStoredAtOnce_data();
    void chosenSoundIsStoredAtOnce();
    void menuOpensWithTheSwitchOffAndLeavesTheAlarmSet();
    void trayShowsTheAlarmAndDeactivates();
    void ringingShowsTheMessageAndSoundsUntilOk();
    void ringsWhileAnotherModalWindowIsOpen();
    void soundThatCannotBePlayedStaysSilent_data();
    void soundThatCannotBePlayedStaysSilent();
    void defaultSoundIsDelivered();

private:
    QTemporaryDir m_home;
};

// Runs once, before the first init(), so that even the first write of clearChosenSound goes to the
// temporary home.
void TestAlarmWindows::initTestCase() {
    redirectUserHome(m_home);
}

void TestAlarmWindows::settingsWindowShowsTheState() {
    Fixture f;
    // The last argument is the state the switch starts in. With true, as in
    // switchingOffEnablesTheFields, the alarm is enabled as soon as the window is built.
    TFrmBudik w(*f.alarm, f.context, false);
    QCOMPARE(w.windowTitle(), QStringLiteral("Nastavení Budíku"));
    QCOMPARE(w.hourField()->value(), 12);
    QCOMPARE(w.minuteField()->value(), 0);
    QCOMPARE(w.hourField()->maximum(), 23);
    QCOMPARE(w.minuteField()->maximum(), 59);
    QCOMPARE(w.messageField()->text(), Delivered);
    // This path is only what the window shows for the default sound. The file really played is
    // Ding.wav in the settings folder, as chosenSoundIsStoredAtOnce checks.
    QCOMPARE(w.soundField()->text(), QStringLiteral("C:\\Windows\\Media\\Ding.wav"));
    QVERIFY(w.soundField()->isReadOnly());
    QVERIFY(!w.switchButton()->isChecked());
    QCOMPARE(w.clockLabel()->text(), QStringLiteral("10:14:50"));

    // The message is read when a window is built, so a second window is needed to see the effect
    // of the missing file.
    QFile::remove(f.settings.settingsFile());
    TFrmBudik withoutKey(*f.alarm, f.context, false);
    QCOMPARE(withoutKey.messageField()->text(), QString());
}

void TestAlarmWindows::switchingOnSetsAndStores() {
    Fixture f;
    TFrmBudik w(*f.alarm, f.context, false);
    w.hourField()->setValue(10);
    w.minuteField()->setValue(15);
    w.messageField()->setText(QStringLiteral("Zalít květiny"));
    // One click carries the time from the fields to the alarm, stores the message, shows the tray
    // icon and locks the fields.
    w.switchButton()->click();

    QVERIFY(f.alarm->enabled());
    QCOMPARE(f.alarm->alarmTime(), QTime(10, 15));
    QVERIFY(f.alarm->armed());
    QVERIFY(f.tray->icon()->isVisible());
    QVERIFY(!w.hourField()->isEnabled());
    QVERIFY(!w.minuteField()->isEnabled());
    QVERIFY(!w.messageField()->isEnabled());
    QCOMPARE(f.settings.section().readString(alarm::MessageKey), QStringLiteral("Zalít květiny"));
}

void TestAlarmWindows::switchingOffEnablesTheFields() {
    Fixture f;
    TFrmBudik w(*f.alarm, f.context, true);
    QVERIFY(f.alarm->enabled());
    w.switchButton()->click();
    QVERIFY(!f.alarm->enabled());
    QVERIFY(!f.tray->icon()->isVisible());
    QVERIFY(w.hourField()->isEnabled());
    QVERIFY(w.messageField()->isEnabled());
}

void TestAlarmWindows::currentTimeOnlyWhileOff_data() {
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<QTime>("shown");
    // The clock stands at 10:14:50; the seconds are dropped, not rounded up to 10:15.
    QTest::newRow("off") << false << QTime(10, 14);
    QTest::newRow("on") << true << QTime(12, 0);
}

void TestAlarmWindows::currentTimeOnlyWhileOff() {
    QFETCH(bool, switchOn);
    QFETCH(QTime, shown);
    Fixture f;
    TFrmBudik w(*f.alarm, f.context, switchOn);
    w.AktualniClick();
    QCOMPARE(QTime(w.hourField()->value(), w.minuteField()->value()), shown);
    // Holds in both rows: filling the fields does not touch the alarm, which keeps 12:00 until the
    // switch is clicked.
    QCOMPARE(f.alarm->alarmTime(), QTime(12, 0));
}

void TestAlarmWindows::chosenSoundIsStoredAtOnce_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");
    QTest::newRow("chosen") << "/home/uživatel/Zvuky/zvonek.wav"
                            << "/home/uživatel/Zvuky/zvonek.wav";
    QTest::newRow("cancelled") << ""
                               << "C:\\Windows\\Media\\Ding.wav";
}

void TestAlarmWindows::chosenSoundIsStoredAtOnce() {
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    Fixture f;
    TFrmBudik w(*f.alarm, f.context, false);
    // Takes the place of the file dialog, which would block the test. An empty path stands for a
    // cancelled choice and must leave the stored sound alone.
    w.setSoundChooser([chosen](QWidget*) { return chosen; });
    w.chooseSoundButton()->click();
    QCOMPARE(w.soundField()->text(), shown);
    QCOMPARE(alarm::shownSound(f.settings), shown);
    // After a cancelled choice the shown and the played path differ: the window names the Windows
    // file, while the delivered Ding.wav is played. A chosen file is the same in both.
    QCOMPARE(alarm::soundToPlay(f.settings),
             chosen.isEmpty() ? f.settings.filePath(QStringLiteral("Ding.wav")) : chosen);
}

void TestAlarmWindows::menuOpensWithTheSwitchOffAndLeavesTheAlarmSet() {
    Fixture f;
    QVERIFY(f.dispatcher.hasTool(ToolWindowKind::Calculator));
    QVERIFY(f.dispatcher.hasTool(ToolWindowKind::Calendar));
    f.alarm->setAlarmTime(7, 45);
    f.alarm->setEnabled(true);
    // Starts as true, so the check for an unset switch fails if the hook never runs.
    bool switchShown = true;
    QTime fields;
    f.dispatcher.onModal = [&](QDialog& window) {
        // A cast to a reference throws if another kind of window was opened, so the test cannot
        // pass on the wrong one.
        auto& settings = dynamic_cast<TFrmBudik&>(window);
        switchShown = settings.switchButton()->isChecked();
        fields = QTime(settings.hourField()->value(), settings.minuteField()->value());
        window.accept();
    };
    f.dispatcher.run(plainCommand(CommandKind::Alarm));
    QCOMPARE(f.dispatcher.modalCount, 1);
    QVERIFY(!switchShown);
    QCOMPARE(fields, QTime(7, 45));
    // The switch was shown off, yet opening and accepting the window must not disable an alarm
    // that is already set.
    QVERIFY(f.alarm->enabled());
    QVERIFY(f.tray->icon()->isVisible());
}

void TestAlarmWindows::trayShowsTheAlarmAndDeactivates() {
    Fixture f;
    QSystemTrayIcon* icon = f.tray->icon();
    QVERIFY(!icon->isVisible());
    QCOMPARE(icon->toolTip(), QStringLiteral("Budík - Zlatkor"));
    QCOMPARE(f.tray->showAction()->text(), QStringLiteral("Zobrazit budík"));
    QCOMPARE(f.tray->deactivateAction()->text(), QStringLiteral("Deaktivovat"));

    // "Zobrazit budík" switches on again with the alarm's own time.
    f.alarm->setAlarmTime(18, 5);
    // Starts as false, the opposite of what is expected, so that a hook that never runs is
    // noticed.
    bool switchShown = false;
    f.dispatcher.onModal = [&](QDialog& window) {
        switchShown = dynamic_cast<TFrmBudik&>(window).switchButton()->isChecked();
    };
    f.tray->showAction()->trigger();
    QVERIFY(switchShown);
    QVERIFY(f.alarm->enabled());
    QCOMPARE(f.alarm->alarmTime(), QTime(18, 5));
    QVERIFY(icon->isVisible());

    f.tray->deactivateAction()->trigger();
    QVERIFY(!f.alarm->enabled());
    QVERIFY(!icon->isVisible());
    f.ringAt(QTime(18, 5));
    // Gives a window that was wrongly queued time to open. The count stays at 1, which is the
    // settings window opened from the tray.
    QTest::qWait(10);
    QCOMPARE(f.dispatcher.modalCount, 1);
}

void TestAlarmWindows::ringingShowsTheMessageAndSoundsUntilOk() {
    Fixture f;
    f.settings.section().writeString(alarm::MessageKey, QStringLiteral("Odjezd vlaku"));
    f.alarm->setAlarmTime(10, 15);
    f.alarm->setEnabled(true);
    bool onTop = false;
    bool animating = false;
    QString message;
    int sounds = 0;
    // Runs while the ringing window is up, the one moment when the animation and the sound can be
    // seen. A failed check in here leaves only the lambda; the test function goes on, with the
    // failure recorded.
    f.dispatcher.onModal = [&](QDialog& window) {
        auto& ringing = dynamic_cast<TFrmBudikActive&>(window);
        QCOMPARE(ringing.windowTitle(), QStringLiteral("Budík"));
        onTop = ringing.windowFlags() & Qt::WindowStaysOnTopHint;
        animating = f.tray->isAnimating();
        message = ringing.messageLabel()->text();
        QVERIFY(ringing.isSounding());
        // Rings a second time by hand instead of waiting a whole SoundInterval.
        ringing.ring();
        sounds = f.fakes.sound.played().size();
        ringing.okButton()->click();
    };
    f.ringAt(QTime(10, 15, 0));
    QTRY_COMPARE(f.dispatcher.modalCount, 1);
    QVERIFY(onTop);
    QVERIFY(animating);
    QCOMPARE(message, QStringLiteral("Odjezd vlaku"));
    QCOMPARE(sounds, 2); // one as it shows, one from the timer
    QCOMPARE(f.fakes.sound.played().constFirst(), f.settings.filePath(QStringLiteral("Ding.wav")));
    QVERIFY(!f.tray->isAnimating());
    QVERIFY(!f.tray->icon()->isVisible());
    QVERIFY(!f.alarm->enabled());

    // Rings once per setting: not again the next day.
    f.fakes.clock.setNow(QDateTime(QDate(2009, 3, 11), QTime(10, 15)));
    // Same time of day, one date later: ringing has disabled the alarm, so this check must open
    // nothing.
    f.alarm->check();
    QTest::qWait(10);
    QCOMPARE(f.dispatcher.modalCount, 1);
}

void TestAlarmWindows::ringsWhileAnotherModalWindowIsOpen() {
    Fixture f;
    f.alarm->setAlarmTime(10, 15);
    f.alarm->setEnabled(true);
    QDialog other(&f.owner);
    QStringList seen;
    f.dispatcher.onModal = [&](QDialog& window) {
        seen << window.objectName();
        window.accept();
    };
    // check() is not called here: the alarm's own timer has to fire inside the event loop of
    // other.exec(). The clock therefore moves only once that loop is running.
    QTimer::singleShot(
        0, &other, [&] { f.fakes.clock.setNow(QDateTime(QDate(2009, 3, 10), QTime(10, 15, 1))); });
    // Three intervals leave room for at least one check after the clock has moved, and for a
    // second ring to show up as an extra entry in seen.
    QTimer::singleShot(3 * AlarmClock::CheckInterval, &other, &QDialog::accept);
    other.exec();
    QCOMPARE(seen, QStringList{"TFrmBudikActive"});
}

// The real player with a file that cannot be played: the message shows, nothing is said.
void TestAlarmWindows::soundThatCannotBePlayedStaysSilent_data() {
    QTest::addColumn<QByteArray>("content");
    // Empty content means that the file is not created at all.
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not a sound") << QByteArray("tohle není zvuk");
}

void TestAlarmWindows::soundThatCannotBePlayedStaysSilent() {
    QFETCH(QByteArray, content);
    Fixture f;
    const QString path = f.folder.filePath(QStringLiteral("budik.wav"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Declared before the window, so the window that plays through it is destroyed first.
    SoundEffectPlayer player;
    f.context.services.sound = &player;
    TFrmBudikActive w(QStringLiteral("Schůzka"), path, f.context);
    w.show();
    // Longer than one interval, so the repeated sound is tried as well as the first.
    QTest::qWait(TFrmBudikActive::SoundInterval + 200);
    QVERIFY(w.isVisible());
    QCOMPARE(w.messageLabel()->text(), QStringLiteral("Schůzka"));
    QVERIFY(f.fakes.messages.messages().isEmpty());
    w.okButton()->click();
    QVERIFY(!w.isVisible());
    QVERIFY(!w.isSounding());
}

void TestAlarmWindows::defaultSoundIsDelivered() {
    Fixture f;
    const QString delivered = alarm::soundToPlay(f.settings);
    QFile file(delivered);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(delivered));
    // A WAV file starts with "RIFF", four bytes of size and then "WAVE", so twelve bytes are
    // enough to recognise it.
    const QByteArray header = file.read(12);
    QVERIFY(header.startsWith("RIFF"));
    QCOMPARE(header.mid(8, 4), QByteArray("WAVE"));
    // An empty message is replaced by a fixed text, so the window does not come up blank.
    TFrmBudikActive empty(QString(), delivered, f.context);
    QCOMPARE(empty.messageLabel()->text(), QStringLiteral("Budík !"));
}

QTEST_MAIN(TestAlarmWindows)
#include "tst_alarm_windows.moc"
