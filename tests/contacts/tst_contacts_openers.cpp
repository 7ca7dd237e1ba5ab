// What the commands open: the three windows with their pictures, "prec" started when it is in
// the program folder and the area-code window otherwise, and tables that cannot be opened.
#include "command/command.h"
#include "contacts/contacts_openers.h"
#include "contacts/module/contact_modules.h"
#include "platform/error_report.h"
#include "platform/program_starter.h"
#include "tests/contacts/contacts_fixture.h"
#include "tests/support/user_home.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// The registered openers get pointers to the two modules and the context, so one object holds
// everything for the length of a test. Each test row builds a new one.
struct OpenersUnderTest {
    OpenersUnderTest() {
        // The phone list must be on disk before phones.open(). That module stays open from here
        // on, so tests start with an open phone table and a closed area-code table.
        fillPhoneList();
        phones.open();
        contacts::registerOpeners(fixture.dispatcher, fixture.context, &phones, &areaCodes);
        // The zero timer fires only once an event loop runs, so reject() arrives after the window
        // has begun to wait and run() can return. With the window as context object, the timer is
        // dropped if the window dies first.
        fixture.dispatcher.beforeShow = [](QDialog& window) {
            QTimer::singleShot(0, &window, [&window] { window.reject(); });
        };
        setErrorReporter([this](const QString& message) { reported << message; });
    }
    // The reporter captures this. The destructor body runs before the members are destroyed, so no
    // later report can reach a dead list.
    ~OpenersUnderTest() { setErrorReporter({}); }

    // Declared first and so destroyed last: the modules below go away while the program folder
    // still exists.
    ContactsFixture fixture;
    TDataModule14 phones;
    TDataModule19 areaCodes;
    QStringList reported;
};

} // namespace

class TestContactsOpeners : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void toolsOpenTheirWindows_data();
    void toolsOpenTheirWindows();
    void areaCodeProgramOrTheOwnWindow_data();
    void areaCodeProgramOrTheOwnWindow();
    void tableThatCannotOpenIsTold_data();
    void tableThatCannotOpenIsTold();

private:
    // Lives as long as the test object, so the redirected home stays valid for all the rows.
    QTemporaryDir m_home;
};

// Runs once before the tests; if it fails, Qt Test runs none of them.
void TestContactsOpeners::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
}

void TestContactsOpeners::toolsOpenTheirWindows_data() {
    QTest::addColumn<ToolWindowKind>("tool");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::newRow("phone list") << ToolWindowKind::PhoneList << "TForm15"
                                << "Tel";
    QTest::newRow("addresses") << ToolWindowKind::Addresses << "TAdresy"
                               << "Adr";
    QTest::newRow("area codes") << ToolWindowKind::AreaCodes << "TForm18"
                                << "Tel";
}

void TestContactsOpeners::toolsOpenTheirWindows() {
    QFETCH(ToolWindowKind, tool);
    QFETCH(QString, window);
    QFETCH(QString, picture);
    OpenersUnderTest o;
    o.fixture.dispatcher.run(toolCommand(tool));
    QCOMPARE(o.fixture.dispatcher.shown, QStringList{window});
    // Comparing whole lists also proves that exactly one window was shown, with one picture.
    QCOMPARE(o.fixture.dispatcher.pictures, QStringList{picture});
    QVERIFY(o.reported.isEmpty());
    // For the phone list the table opened by the constructor must be closed again afterwards. For
    // the other two tools the second half is true, so the phone table may be in either state.
    QVERIFY(!o.phones.table().isOpen() || tool != ToolWindowKind::PhoneList);
    QVERIFY(!o.areaCodes.table().isOpen());
}

void TestContactsOpeners::areaCodeProgramOrTheOwnWindow_data() {
    QTest::addColumn<QString>("file"); // in the program folder; empty: none
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QStringList>("messages");
    // The failure kind travels as an int and is cast back before the fake starter gets it.
    const int started = int(StartFailure::None);
    QTest::newRow("no program: own window")
        << "" << started << QStringList{"TForm18"} << QStringList{};
    // The command asks for "prec.exe", yet a file of that name does not count as the program; only
    // "prec" does.
    QTest::newRow("only the Windows name: own window")
        << "prec.exe" << started << QStringList{"TForm18"} << QStringList{};
    QTest::newRow("program started") << "prec" << started << QStringList{} << QStringList{};
    QTest::newRow("other letter case") << "PREC" << started << QStringList{} << QStringList{};
    // A failed start ends in a message and does not fall back to the own window, hence the empty
    // window list in both failure rows.
    QTest::newRow("damaged program told") << "prec" << int(StartFailure::Damaged) << QStringList{}
                                          << QStringList{"Program je poškozen"};
    QTest::newRow("out of memory told") << "prec" << int(StartFailure::OutOfMemory) << QStringList{}
                                        << QStringList{"Pro spuštění programu je málo paměti"};
}

void TestContactsOpeners::areaCodeProgramOrTheOwnWindow() {
    QFETCH(QString, file);
    QFETCH(int, result);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, messages);
    OpenersUnderTest o;
    if (!file.isEmpty()) {
        // Opening for writing creates an empty file, which is enough: its presence decides, and
        // the fake answers for the start.
        QFile program(o.fixture.folder.filePath(file));
        QVERIFY(program.open(QIODevice::WriteOnly));
    }
    o.fixture.fakes.programs.setResult(StartFailure(result));
    o.fixture.dispatcher.run(outsideProgramCommand(QStringLiteral("prec.exe")));

    QCOMPARE(o.fixture.dispatcher.shown, windows);
    QVERIFY(o.fixture.dispatcher.pictures.isEmpty());
    QCOMPARE(o.fixture.fakes.messages.messageTexts(), messages);
    const auto& starts = o.fixture.fakes.programs.starts();
    // Window and start exclude each other: one expected window means 0 starts, an empty list means
    // 1, also when that start fails.
    QCOMPARE(starts.size(), windows.isEmpty() ? 1 : 0);
    if (!starts.isEmpty())
        QCOMPARE(starts.first().program, o.fixture.settings.filePath(QStringLiteral("prec")));
}

void TestContactsOpeners::tableThatCannotOpenIsTold_data() {
    QTest::addColumn<ToolWindowKind>("tool");
    QTest::addColumn<QString>("file");
    QTest::newRow("phone list") << ToolWindowKind::PhoneList << "TelSez.DB";
    QTest::newRow("addresses") << ToolWindowKind::Addresses << "Adresy.db";
    QTest::newRow("area codes") << ToolWindowKind::AreaCodes << "Predvlby.db";
}

void TestContactsOpeners::tableThatCannotOpenIsTold() {
    QFETCH(ToolWindowKind, tool);
    QFETCH(QString, file);
    OpenersUnderTest o;
    // The constructor left this table open, and open() on an open table changes nothing, so the
    // missing file would go unnoticed.
    o.phones.close();
    // A successful remove proves that the file was there, so the report below comes from its
    // absence.
    QVERIFY(QFile::remove(o.fixture.folder.filePath(QStringLiteral("RiVa Data/") + file)));
    o.fixture.dispatcher.run(toolCommand(tool));
    QVERIFY(o.fixture.dispatcher.shown.isEmpty());
    QCOMPARE(o.reported.size(), 1);
    QVERIFY2(o.reported.first().contains(file, Qt::CaseInsensitive),
             qPrintable(o.reported.first()));
}

QTEST_MAIN(TestContactsOpeners)
#include "tst_contacts_openers.moc"
