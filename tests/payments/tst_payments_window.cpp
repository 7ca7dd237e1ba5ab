// TForm17: the group choice, the flag row, the expired list, delete, storing by the validity
// rule, the help and hint texts, a list that cannot be opened.
#include "command/window_context.h"
#include "payments/payment_grid.h"
#include "payments/payments_window.h"
#include "platform/linux/application.h"
#include "settings/program_settings.h"
#include "storage/payment_fields.h"
#include "tests/support/fake_services.h"
#include "tests/support/payment_rows.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/user_home.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Operates TForm17 as a user would, through clicks, typed cells and group choices, and checks the
// widgets, the recorded messages and the table files. Before each test, init builds a fresh
// program folder, fake services with a fixed clock, and settings; payments are then written to the
// files and open shows the window on them. The files have to be ready before open, because the
// window loads and scans the lists as it comes up. Afterwards cleanup takes everything down in the
// reverse order, since the window holds pointers to the services and settings.
const QDate Today(2026, 5, 20);

// A table widget returns null for a cell that was never given an item. Such cells become empty
// strings, so the result has one text per column and positions stay aligned.
QStringList rowTexts(const QTableWidget* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

} // namespace

class TestPaymentsWindow : public QObject {
    Q_OBJECT
public:
    explicit TestPaymentsWindow(Application& app) : m_app(app) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheMonthListWithItsTexts();
    void expiredListOnActivationAcrossTheLists();
    void deleteWithGroupOneChosen();
    void sameGroupNamesLeadToTheLastList();
    void flagRowStoredOnCheck_data();
    void flagRowStoredOnCheck();
    void refusedRowKeepsTheWindowOpen();
    void typedAmountsAndDatesAsInTheLedger_data();
    void typedAmountsAndDatesAsInTheLedger();
    void listThatCannotBeOpened();

private:
    void open(const QString& group1 = "Auto", const QString& group2 = "Chata");
    void typeInto(int row, int column, const QString& text);
    QString path(const QString& list) const { return m_folder->filePath("Data/" + list); }

    // A reference is enough because main creates the application before this object and destroys
    // it after.
    Application& m_app;
    // Lives as long as the whole run, unlike the members below, and deletes the directory when it
    // is destroyed.
    QTemporaryDir m_home;
    // These four are rebuilt for each test. The window is declared last so that, should cleanup
    // not have run, it is still destroyed before the settings, services and folder it depends on.
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<ProgramSettings> m_settings;
    std::unique_ptr<TForm17> m_window;
};

void TestPaymentsWindow::initTestCase() {
    QVERIFY(m_home.isValid());
    // The home is redirected before any window or settings object exists, so that nothing is read
    // from or written to the real user's home.
    redirectUserHome(m_home);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestPaymentsWindow::init() {
    m_folder = std::make_unique<TempProgramFolder>();
    m_fakes = std::make_unique<FakeServices>();
    // The window takes the current day from this clock; with it fixed, "expired" means an end date
    // before 20 May 2026 or none at all.
    m_fakes->clock.setToday(Today);
    m_settings = std::make_unique<ProgramSettings>(QDir::currentPath());
    // With the fake in place, messages are recorded instead of opening a modal box, which would
    // block the run.
    m_app.setMessageService(&m_fakes->messages);
}

void TestPaymentsWindow::cleanup() {
    // cleanup also runs after a test that failed early, so there may be no window yet.
    if (m_window)
        m_window->hide();
    m_window.reset();
    // The application keeps a plain pointer to the message service, so it must be cleared before
    // the fakes that own the service are destroyed.
    m_app.setMessageService(nullptr);
    m_settings.reset();
    m_fakes.reset();
    m_folder.reset();
}

void TestPaymentsWindow::open(const QString& group1, const QString& group2) {
    WindowContext context;
    context.services = m_fakes->services();
    context.settings = m_settings.get();
    m_window = std::make_unique<TForm17>(context, group1, group2);
    m_window->show();
    // Waiting for the window to become active matters twice: the list of expired payments is
    // filled on activation, and typeInto relies on keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Types into a cell as the user does: moves there, types, leaves the cell with Tab.
void TestPaymentsWindow::typeInto(int row, int column, const QString& text) {
    PaymentGrid* grid = m_window->grid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    // F2 opens the cell's editor, which then has the focus. If the cell could not be edited, the
    // focus widget would not be a line edit and the cast would give null.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // Selecting everything makes the insert replace the old content rather than add to it.
    editor->selectAll();
    editor->insert(text); // as typed, accents included
    grid->commitPendingEdit();
}

void TestPaymentsWindow::opensOnTheMonthListWithItsTexts() {
    addPayments(path("PravPl1.db"), {{"Nájem", Today.addDays(30)}});
    open();
    QCOMPARE(m_window->windowTitle(), QString("Pravidelné platby"));
    QComboBox* groups = m_window->groupChoice();
    QCOMPARE(groups->count(), 3);
    QCOMPARE(groups->itemText(0), QString("Měsíční databáze"));
    QCOMPARE(groups->itemText(1), QString("Auto"));
    QCOMPARE(groups->itemText(2), QString("Chata"));
    QCOMPARE(groups->currentIndex(), 0);
    QCOMPARE(m_window->module().list(), 1);
    QCOMPARE(m_window->grid()->model()->rowCount(), 1);
    QCOMPARE(m_window->flagRow()->horizontalHeaderItem(0)->text(), QString("Dat. 1"));
    // The flag columns count from 0 while their titles count from 1, so index 11 is the twelfth
    // flag.
    QCOMPARE(m_window->flagRow()->horizontalHeaderItem(11)->text(), QString("Dat. 12"));
    QCOMPARE(m_window->flagRow()->toolTip(),
             QString("Hodnota \"Ano\" určuje že položka byla přídána do skupiny databáze, "
                     "opakem je hodnota \"Ne\""));
    // The ampersand marks the keyboard shortcut and is dropped before comparing; the trailing
    // blanks are part of the expected caption.
    QCOMPARE(m_window->closeButton()->text().remove('&'), QString("Zavřít    "));

    // Clicking the label shows its help text as a message, which the fake service has recorded by
    // the time the click returns.
    QTest::mouseClick(m_window->flagLabel(), Qt::LeftButton);
    QCOMPARE(m_fakes->messages.messageTexts(),
             QStringList({"Text \"Dat. 1\" určuje položku např. \"Leden\", hodnota \"Ano\" "
                          "určuje zda byla položka vložena do databáze. Text \"Ano\" a \"Ne\" "
                          "můžete libovolně měnit."}));
}

void TestPaymentsWindow::expiredListOnActivationAcrossTheLists() {
    addPayments(path("PravPl1.db"), {{"Nájem", Today.addDays(-1)}, {"Platí", Today}});
    // A second call for the same file adds to its rows, so list 1 now holds three payments, of
    // which the one ending today is not expired.
    addPayments(path("PravPl1.db"), {{"Bez konce", QDate()}});
    addPayments(path("PravPl3.db"), {{"Leasing", Today.addDays(-10), QDate(2026, 1, 1)}});
    open();
    QTableWidget* expired = m_window->expiredList();
    QCOMPARE(expired->rowCount(), 3);
    // The first four columns are the list's name, start, end and payment name; the missing start
    // date shows as an empty cell.
    QCOMPARE(rowTexts(expired, 0).mid(0, 4), QStringList({"Měsíční", "", "19.5.2026", "Nájem"}));
    QCOMPARE(rowTexts(expired, 1).at(3), QString("Bez konce"));
    QCOMPARE(rowTexts(expired, 2).mid(0, 4),
             QStringList({"Chata", "1.1.2026", "10.5.2026", "Leasing"}));
    // Without a header item of its own, the table numbers its rows from 1 through the model, so
    // the third row reads "3" either way.
    QCOMPARE(expired->verticalHeaderItem(2)
                 ? expired->verticalHeaderItem(2)->text()
                 : expired->model()->headerData(2, Qt::Vertical).toString(),
             QString("3"));

    // A payment stored with an end date in the past joins the list at once.
    m_window->grid()->appendRow();
    // The grid has rows 0 to 2 from the file, so the appended payment is row 3.
    typeInto(3, PaymentGridModel::EndColumn, "1.5.2026");
    typeInto(3, PaymentGridModel::NameColumn, "Internet");
    typeInto(3, PaymentGridModel::AmountColumn, "-499");
    m_window->Zkontroluj();
    QCOMPARE(expired->rowCount(), 4);
    // The new payment belongs to list 1 and appears after that list's two expired rows, at index
    // 2, pushing the one from list 3 down to index 3.
    QCOMPARE(rowTexts(expired, 2).at(3), QString("Internet"));
}

// The delete leaves group 1's list open and its name in the choice.
void TestPaymentsWindow::deleteWithGroupOneChosen() {
    addPayments(path("PravPl2.db"), {{"Pojistka", Today}, {"Dálnice", Today}});
    open();
    // Setting the index in code does not emit the combo box's activated signal, so chooseGroup is
    // called explicitly to switch the list.
    m_window->groupChoice()->setCurrentIndex(1);
    m_window->chooseGroup(1);
    QCOMPARE(m_window->module().list(), 2);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    m_fakes->messages.queueAnswers({true});
    m_window->deleteButton()->click();
    const auto& questions = m_fakes->messages.questions();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].title, QString("Smazat ?"));
    QCOMPARE(questions[0].message, QString("Smazat tento záznam ?"));
    QCOMPARE(questions[0].iconKind, 1);
    QCOMPARE(m_window->module().list(), 2);
    QCOMPARE(m_window->groupChoice()->currentText(), QString("Auto"));
    // paymentFlags returns one entry per row in the file, so its size serves as the number of
    // stored payments.
    QCOMPARE(paymentFlags(path("PravPl2.db")).size(), 1);
    QCOMPARE(m_window->grid()->model()->rowCount(), 1);

    // Answering no must leave the file as it was, with one payment.
    m_fakes->messages.queueAnswers({false});
    m_window->deleteButton()->click();
    QCOMPARE(paymentFlags(path("PravPl2.db")).size(), 1);
}

void TestPaymentsWindow::sameGroupNamesLeadToTheLastList() {
    open("Auto", "Auto");
    // The name is the same at both positions, and the last list with that name wins, so list 2
    // cannot be reached through the choice here.
    for (int index : {1, 2}) {
        m_window->chooseGroup(index);
        QCOMPARE(m_window->module().list(), 3);
    }
    m_window->chooseGroup(0);
    QCOMPARE(m_window->module().list(), 1);
}

// "stored" lists the numbers of the flags set in the file, so "2" means the second flag and an
// empty text means none. "shown" is the normalised word the cell has after reloading.
void TestPaymentsWindow::flagRowStoredOnCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ano") << "ano"
                         << "2"
                         << "Ano";
    QTest::newRow("ANO") << "ANO"
                         << "2"
                         << "Ano";
    QTest::newRow("Ne") << "Ne"
                        << ""
                        << "Ne";
    QTest::newRow("x") << "x"
                       << ""
                       << "Ne";
    QTest::newRow("empty") << ""
                           << ""
                           << "Ne";
}

void TestPaymentsWindow::flagRowStoredOnCheck() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    addPayments(path("PravPl1.db"), {{"Nájem", Today.addDays(30), {}, 100, {2}}});
    open();
    QTableWidget* flags = m_window->flagRow();
    // The payment starts with flag 2 set. That makes the rows expecting an empty text prove that
    // the flag was cleared, not just that it was never set.
    QCOMPARE(flags->item(0, 1)->text(), QString("Ano"));
    flags->item(0, 1)->setText(typed); // as the user's edit of the cell ends
    // Changing the cell must already put the current payment into the Edit state; without that,
    // the check button would find nothing to store.
    QCOMPARE(m_window->module().table().state(), Table::State::Edit);
    m_window->checkButton()->click();
    QCOMPARE(paymentFlags(path("PravPl1.db")), QStringList({stored}));
    // Before the reload the cell may still hold the raw text; choosing the list again fills it
    // from the stored flags, so "x" turns into "Ne".
    m_window->chooseGroup(0); // the row shown again
    QCOMPARE(flags->item(0, 1)->text(), shown);
}

// A payment without an amount is not stored: the message names the field, the window stays
// open with the row as typed; once the amount is there, closing stores it.
void TestPaymentsWindow::refusedRowKeepsTheWindowOpen() {
    open();
    m_window->grid()->appendRow();
    typeInto(0, PaymentGridModel::NameColumn, "Nájem");
    m_window->closeButton()->click();
    // The check retries while events are processed, because the message may arrive after the click
    // has returned.
    QTRY_COMPARE(m_fakes->messages.messageTexts().size(), 1);
    QVERIFY(m_fakes->messages.messageTexts().first().contains("„Částka“"));
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->module().table().asString(paymentField::Name), QString("Nájem"));
    // The refused payment must be in the grid's table but not in the file.
    QCOMPARE(paymentFlags(path("PravPl1.db")).size(), 0);

    // The blank as thousands separator and the decimal comma must both be accepted. With the
    // amount present the row passes the rule, and the same button now stores it and closes the
    // window.
    typeInto(0, PaymentGridModel::AmountColumn, "8 500,50");
    m_window->closeButton()->click();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(paymentFlags(path("PravPl1.db")).size(), 1);
}

// Both rows are refused by the cell's own reader, with a message quoting the text as typed. 31
// February has the form of a date but does not exist.
void TestPaymentsWindow::typedAmountsAndDatesAsInTheLedger_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("amount") << int(PaymentGridModel::AmountColumn) << "abc"
                            << "Neplatná částka: abc";
    QTest::newRow("end date") << int(PaymentGridModel::EndColumn) << "31.2.2026"
                              << "Neplatné datum: 31.2.2026";
}

void TestPaymentsWindow::typedAmountsAndDatesAsInTheLedger() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    addPayments(path("PravPl1.db"), {{"Nájem", Today.addDays(30), {}, 100}});
    open();
    typeInto(0, column, typed);
    QTRY_COMPARE(m_fakes->messages.messageTexts(), QStringList({message}));
    // Back in Browse means that the bad text left no half-finished edit on the payment.
    QCOMPARE(m_window->module().table().state(), Table::State::Browse);
}

// The engine's error, once; the other lists stay usable.
void TestPaymentsWindow::listThatCannotBeOpened() {
    // The file is removed before the window opens, so the first scan already meets the missing
    // list.
    QVERIFY(QFile::remove(path("PravPl2.db")));
    addPayments(path("PravPl1.db"), {{"Nájem", Today.addDays(-1)}});
    open();
    QCOMPARE(m_fakes->messages.messageTexts().size(), 1);
    QVERIFY(m_fakes->messages.messageTexts().first().contains("PravPl2.db"));
    // The failure in list 2 does not stop the scan: the expired payment of list 1 is still shown.
    QCOMPARE(m_window->expiredList()->rowCount(), 1);
    // A repeated check scans again and meets the same missing file, but must not show the message
    // a second time.
    m_window->Zkontroluj();
    QCOMPARE(m_fakes->messages.messageTexts().size(), 1);

    // Choosing the missing list directly is a new request by the user, so this time the error is
    // reported again and the grid is left empty.
    m_window->chooseGroup(1);
    QCOMPARE(m_fakes->messages.messageTexts().size(), 2);
    QCOMPARE(m_window->grid()->model()->rowCount(), 0);
    // Returning to list 1 must load its payment, which shows that the failed choice left the
    // module usable.
    m_window->chooseGroup(0);
    QCOMPARE(m_window->module().list(), 1);
    QCOMPARE(m_window->grid()->model()->rowCount(), 1);
}

// A main of its own is needed because the test takes the program's Application object. The
// application comes first, since widgets cannot exist without it, and is destroyed last.
int main(int argc, char** argv) {
    Application app(argc, argv);
    TestPaymentsWindow test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_payments_window.moc"
