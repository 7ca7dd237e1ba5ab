// The guard's flows on fakes: shut-down asked, accepted or refused by the system; the system
// screen saver switched on and started; the own screen saver, the tips and the about box opened.
#include "command/app_state.h"
#include "command/window_context.h"
#include "guard/guard_openers.h"
#include "guard/shutdown_wait.h"
#include "platform/linux/application.h"
#include "settings/program_settings.h"
#include "tests/support/fake_dispatcher.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QTest>

#include <memory>

using namespace zlatkor;
using zlatkor::test::FakeDispatcher;
using zlatkor::test::FakeServices;
using zlatkor::test::TempProgramFolder;

class TestGuardOpeners : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shutDown_data();
    void shutDown();
    void systemScreenSaverSwitchedOnAtStart_data();
    void systemScreenSaverSwitchedOnAtStart();
    void systemScreenSaverStartsOnlyWhenOn_data();
    void systemScreenSaverStartsOnlyWhenOn();
    void windowsOpenedByCommands_data();
    void windowsOpenedByCommands();

private:
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<ProgramSettings> m_settings;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<QWidget> m_owner;
    AppState m_state;
    WindowContext m_context;
    std::unique_ptr<FakeDispatcher> m_dispatcher;
    QStringList m_shown; // classes of the windows shown modally, in order
};

void TestGuardOpeners::init() {
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->isValid());
    m_settings = std::make_unique<ProgramSettings>(m_folder->path());
    m_fakes = std::make_unique<FakeServices>();
    m_owner = std::make_unique<QWidget>();
    m_owner->show();
    m_context = WindowContext();
    m_context.services = m_fakes->services();
    m_context.settings = m_settings.get();
    m_context.state = &m_state;
    m_context.owner = m_owner.get();
    m_dispatcher = std::make_unique<FakeDispatcher>();
    m_shown.clear();
    m_dispatcher->onModal = [this](QDialog& window) {
        m_shown << QString::fromLatin1(window.metaObject()->className());
        window.done(QDialog::Rejected);
    };
}

void TestGuardOpeners::cleanup() {
    m_owner.reset();
    m_fakes.reset();
    m_settings.reset();
    m_folder.reset();
}

void TestGuardOpeners::shutDown_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("systemAgrees");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("waitShown");
    QTest::addColumn<bool>("programEnds");
    QTest::newRow("Ne") << false << true << 0 << false << false;
    QTest::newRow("Ano, switched off") << true << true << 1 << true << true;
    QTest::newRow("Ano, refused") << true << false << 1 << true << false;
}

void TestGuardOpeners::shutDown() {
    QFETCH(bool, yes);
    QFETCH(bool, systemAgrees);
    QFETCH(int, requests);
    QFETCH(bool, waitShown);
    QFETCH(bool, programEnds);
    m_fakes->shutdown.setSucceeds(systemAgrees);
    TForm26 wait(m_owner.get());
    bool waitShownWhileAsking = false;
    m_dispatcher->onModal = [&](QDialog& window) {
        m_shown << QString::fromLatin1(window.metaObject()->className());
        waitShownWhileAsking = wait.isVisible();
        window.done(yes ? QDialog::Accepted : QDialog::Rejected);
    };
    guard::shutDown(*m_dispatcher, m_context, wait);
    QVERIFY(!waitShownWhileAsking);
    QCOMPARE(m_shown, QStringList{"zlatkor::TForm25"});
    QCOMPARE(m_fakes->shutdown.requests(), requests);
    QCOMPARE(wait.isVisible(), waitShown);
    QCOMPARE(m_owner->isVisible(), !programEnds);
    QVERIFY(m_fakes->messages.messages().isEmpty()); // a refusal says nothing
}

void TestGuardOpeners::systemScreenSaverSwitchedOnAtStart_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("seconds");
    QTest::newRow("off before") << false << 0;
    QTest::newRow("on with another time") << true << 900;
    QTest::newRow("already as wanted") << true << 300;
}

void TestGuardOpeners::systemScreenSaverSwitchedOnAtStart() {
    QFETCH(bool, enabled);
    QFETCH(int, seconds);
    m_fakes->screenSaver.presetSettings({enabled, seconds});
    guard::switchOnSystemScreenSaver(&m_fakes->screenSaver);
    const ScreenSaverSettings wanted{true, 300};
    QCOMPARE(m_fakes->screenSaver.settings(), wanted);
    QCOMPARE(m_fakes->screenSaver.writes().size(), 1);
    QCOMPARE(m_fakes->screenSaver.starts(), 0);
}

void TestGuardOpeners::systemScreenSaverStartsOnlyWhenOn_data() {
    QTest::addColumn<bool>("enabled");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestGuardOpeners::systemScreenSaverStartsOnlyWhenOn() {
    QFETCH(bool, enabled);
    m_fakes->screenSaver.presetSettings({enabled, enabled ? 300 : 0});
    guard::startSystemScreenSaver(m_context.services);
    QCOMPARE(m_fakes->screenSaver.starts(), enabled ? 1 : 0);
    QVERIFY(m_fakes->screenSaver.writes().isEmpty());
    QCOMPARE(m_dispatcher->modalCount, 0);
}

void TestGuardOpeners::windowsOpenedByCommands_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("window");
    QTest::newRow("own screen saver") << "saver"
                                      << "zlatkor::TSporic";
    QTest::newRow("tips") << "tips"
                          << "zlatkor::TFrmTipy";
    QTest::newRow("about") << "about"
                           << "zlatkor::TInfoBox";
}

void TestGuardOpeners::windowsOpenedByCommands() {
    QFETCH(QString, what);
    QFETCH(QString, window);
    guard::registerOpeners(*m_dispatcher, m_context);
    if (what == QLatin1String("saver"))
        guard::openOwnScreenSaver(*m_dispatcher, m_context);
    else if (what == QLatin1String("tips"))
        m_dispatcher->run(plainCommand(CommandKind::Tips));
    else
        m_dispatcher->run(toolCommand(ToolWindowKind::About));
    QCOMPARE(m_shown, QStringList{window});
    QCOMPARE(m_fakes->screenSaver.starts(), 0);
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestGuardOpeners test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guard_openers.moc"
