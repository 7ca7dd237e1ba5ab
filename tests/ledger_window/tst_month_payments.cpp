// A month opened through the database window's opener: its due regular payments are offered
// on every activation (accepted once a month, asked again after "Ne"), never for other kinds;
// "Vlož výsledek z měsíce …" inserts the month result.
#include "command/app_state.h"
#include "ledger_window/database_window.h"
#include "ledger_window/ledger_menus.h"
#include "ledger_window/ledger_openers.h"
#include "platform/linux/application.h"
#include "platform/linux/widget_message_service.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/second_ledger_module.h"
#include "tests/ledger_window/ledger_fixture.h"
#include "tests/support/fake_dispatcher.h"
#include "tests/support/modal_closer.h"
#include "tests/support/payment_rows.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/user_home.h"

#include <QAction>
#include <QDialog>
#include <QTemporaryDir>

using namespace zlatkor;
using namespace zlatkor::test;

// Opens ledger files by command and checks which payment questions appear and which rows end up on
// disk. The FakeDispatcher runs the registered opener, and its onModal callback waits for the
// window, lets the test act through m_during and closes it. Rows are then read from the table
// files, and questions mostly from the fake message service. The metatype declaration lets a
// Command travel through a test data column.
Q_DECLARE_METATYPE(zlatkor::Command)

namespace {

// The clock is fixed so that the payments used here, valid until 31 December 2026, do not expire
// as real time passes.
const QDate Today(2026, 5, 20);

// The window becoming active again, whatever the platform sent.
void comeBack(QDialog& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("the window never became active again");
    // Sent directly, so the window's handler has run before comeBack() returns. If the platform
    // delivers its own event as well, the tests still expect the return to count once.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
}

} // namespace

class TestMonthPayments : public QObject {
    Q_OBJECT
public:
    explicit TestMonthPayments(Application& app) : m_app(app) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void acceptedOncePerMonth();
    void askedAgainAfterNoOnReturningFromADialog();
    void theQuestionItselfDoesNotAskAgain();
    void otherKindsNeverOffered_data();
    void otherKindsNeverOffered();
    void monthResultFromTheMenu();

private:
    QString path(const QString& name) const { return f->folder.filePath("Data/" + name); }
    void openMonth(int month) { m_dispatcher.run(monthCommand(month)); }
    QStringList texts(const QString& file) const;

    Application& m_app;
    QTemporaryDir m_home;
    std::unique_ptr<LedgerFixture> f;
    std::unique_ptr<TDataModule23> m_second;
    // Outlives the single tests, unlike the fixture, so init() registers the openers again with
    // the new fixture's objects.
    FakeDispatcher m_dispatcher;
    // What the test does with the shown window before it closes.
    std::function<void(TForm3&)> m_during;
};

void TestMonthPayments::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestMonthPayments::init() {
    f = std::make_unique<LedgerFixture>();
    f->fakes.clock.setToday(Today);
    // Closes the fixture's own table first; the tests let the opener choose and open the file.
    f->ledger.table().close();
    m_second = std::make_unique<TDataModule23>();
    // Without this reset, a test that sets no action would repeat the previous test's action on
    // its window.
    m_during = {};
    m_dispatcher.onModal = [this](QDialog& window) {
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window never became active");
        // The cast is unchecked and relies on the commands run here opening TForm3 windows.
        if (m_during)
            m_during(static_cast<TForm3&>(window));
        window.close();
    };
    ledger::registerOpeners(m_dispatcher, f->host.context(), f->ledger, &f->quickTexts,
                            m_second.get());
    m_app.setMessageService(&f->fakes.messages);
    addPayments(path("PravPl1.db"), {{"Nájem", QDate(2026, 12, 31), QDate(2026, 1, 1), -980000}});
}

void TestMonthPayments::cleanup() {
    m_app.setMessageService(nullptr);
    m_second.reset();
    f.reset();
}

QStringList TestMonthPayments::texts(const QString& file) const {
    RawTableFile raw(path(file));
    QStringList result;
    // Rows come from the saved file in their ledger order, so a row inserted on top is the first
    // text.
    for (const QVariantList& row : raw.rows("SELECT \"Text 80\" FROM data ORDER BY _order"))
        result << row.value(0).toString();
    return result;
}

// A rent valid until the end of the year: offered in May once, then not again in May, then
// offered in June.
void TestMonthPayments::acceptedOncePerMonth() {
    f->fakes.messages.queueAnswers({true});
    openMonth(5);
    QCOMPARE(f->fakes.messages.questions().size(), 1);
    QCOMPARE(f->fakes.messages.questions()[0].message,
             QString("Vložit pravidelnou platbu s názvem \"Nájem\""));
    QCOMPARE(texts("Kveten.db"), QStringList({"Nájem"}));
    QCOMPARE(RawTableFile(path("Kveten.db")).scalar("SELECT \"Datum\" FROM data").toString(),
             QString("2026-05-01"));

    // No answer is queued for this second opening in May, so a repeated offer would raise the
    // question count to 2.
    openMonth(5);
    QCOMPARE(f->fakes.messages.questions().size(), 1);

    f->fakes.messages.queueAnswers({true});
    openMonth(6);
    QCOMPARE(f->fakes.messages.questions().size(), 2);
    // Both accepted months are recorded with the payment itself, which is how May stays settled
    // and June is still offered.
    QCOMPARE(paymentFlags(path("PravPl1.db")), QStringList({"5 6"}));
    QCOMPARE(f->fakes.messages.unexpectedQuestions(), 0);
}

void TestMonthPayments::askedAgainAfterNoOnReturningFromADialog() {
    // The first answer declines the offer at opening, the second accepts it after the return from
    // the dialog.
    f->fakes.messages.queueAnswers({false, true});
    m_during = [](TForm3& window) {
        ModalCloser closer; // a dialog of the window, closed again
        closer.pressButton("Ne");
        window.confirmDelete();
        comeBack(window);
        // One activation for the opening and one for the return. The delete question is a dialog
        // of its own and is not among the two recorded questions.
        QCOMPARE(window.activationCount(), 2);
    };
    f->ledger.Soubor("Leden.db");
    f->addRows({{"Výplata", QDate(2009, 1, 2), 28000}}); // something to ask to delete
    f->ledger.table().close();
    openMonth(1);
    QCOMPARE(f->fakes.messages.questions().size(), 2);
    QCOMPARE(texts("Leden.db"), QStringList({"Nájem", "Výplata"}));
}

// Real question boxes: answering "Ne" brings the window back without a new question.
void TestMonthPayments::theQuestionItselfDoesNotAskAgain() {
    WidgetMessageService boxes(TDotaz::Opening::Immediate);
    WindowContext context = f->host.context();
    // The context is a copy, so the real message boxes replace the fake service for these openers
    // alone.
    context.services.messages = &boxes;
    ledger::registerOpeners(m_dispatcher, context, f->ledger, &f->quickTexts, m_second.get());
    ModalCloser closer;
    // Three presses are prepared although one box is expected: a repeated question would be
    // answered too and show up in seenTitles() instead of blocking the test.
    for (int i = 0; i < 3; ++i)
        closer.pressButton("Ne");
    m_during = [](TForm3& window) {
        comeBack(window);
        QCOMPARE(window.activationCount(), 1);
    };
    openMonth(2);
    QCOMPARE(closer.seenTitles(), QStringList({"Pravidelné platby"}));
}

void TestMonthPayments::otherKindsNeverOffered_data() {
    QTest::addColumn<Command>("command");
    QTest::newRow("record database of group 1") << recordCommand(1, 5, "Auto");
    QTest::newRow("record database of group 2") << recordCommand(2, 5, "Chata");
    QTest::newRow("last year's May") << previousYearMonthCommand(5);
}

void TestMonthPayments::otherKindsNeverOffered() {
    QFETCH(Command, command);
    // Valid payments are put into these files as well, so the absence of a question cannot come
    // from there being nothing to offer.
    addPayments(path("PravPl2.db"), {{"Pojistka", QDate(2026, 12, 31)}});
    addPayments(path("PravPl3.db"), {{"Pronájem", QDate(2026, 12, 31)}});
    // QFile::copy does not create folders, so the folder for last year's file has to exist first.
    QDir(f->folder.path()).mkpath("Data/Data01");
    QFile::copy(path("Kveten.db"), path("Data01/Kveten.db"));
    m_dispatcher.run(command);
    QVERIFY(f->fakes.messages.questions().isEmpty());
}

// "Vlož výsledek z měsíce LEDEN" in February: January's total on top.
void TestMonthPayments::monthResultFromTheMenu() {
    f->ledger.Soubor("Leden.db");
    f->addRows({{"Výplata", QDate(2009, 1, 2), 28450}, {"Nájem", QDate(2009, 1, 3), -9800}});
    f->ledger.table().close();
    // Declines February's own rent offer, so that the inserted result is the only row in Unor.db.
    f->fakes.messages.queueAnswers({false});
    m_during = [](TForm3& window) { window.menus()->action("VysledekMesice1")->trigger(); };
    openMonth(2);
    QCOMPARE(texts("Unor.db"), QStringList({"Celková čátka z měsíce Leden"}));
    // 28450 - 9800 = 18650 Kč, stored as 186500000 units.
    QCOMPARE(RawTableFile(path("Unor.db")).scalar("SELECT \"Castka\" FROM data").toLongLong(),
             qint64(186500000));
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestMonthPayments test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_month_payments.moc"
