// The regular payments' data: expiry, flags, the group choice, the validity rule, storing rows
// and the expiry scan over the three lists.
#include "payments/module/expiry_scan.h"
#include "payments/module/payment_flags.h"
#include "payments/module/payment_lists.h"
#include "payments/module/payment_validity.h"
#include "payments/module/payments_module.h"
#include "platform/error.h"
#include "storage/data_folders.h"
#include "storage/formatting.h"
#include "storage/payment_fields.h"
#include "tests/support/payment_rows.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Checks the rules for regular payments first as plain functions on values, then through table
// files in a temporary program folder. The fixed day is handed to the expiry functions as an
// argument, so the results don't depend on when the tests run. The scan reads the three list files
// in order and collects both lines and failures, while PaymentsModule works on one selected list
// and stores its current row under the same validity rule. Results of storing are read back from
// the file as well as from the module, to show that the data really reached the disk.
const QDate Today(2026, 5, 20);

} // namespace

// Qt Test calls the private slots in the order of declaration, with initTestCase once at the
// start; a slot ending in _data fills the table of rows for its namesake and isn't run as a test.
class TestPaymentsModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void expiry_data();
    void expiry();
    void flagTexts_data();
    void flagTexts();
    void groupChoice_data();
    void groupChoice();
    void validity_data();
    void validity();
    void scanNumbersAcrossTheLists();
    void scanGoesOnPastAMissingList();
    void storeFollowsTheValidityRule_data();
    void storeFollowsTheValidityRule();
    void flagsOfTheCurrentRow();
};

void TestPaymentsModule::initTestCase() {
    // The default locale is shared by the whole process, so setting it once makes the expected
    // Czech texts independent of the machine's language.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

// A payment is still valid on its end date and expires the day after. A missing end date counts as
// expired, not as unlimited.
void TestPaymentsModule::expiry_data() {
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("expired");
    QTest::newRow("end date yesterday") << Today.addDays(-1) << true;
    QTest::newRow("end date today") << Today << false;
    QTest::newRow("end date tomorrow") << Today.addDays(1) << false;
    QTest::newRow("no end date") << QDate() << true;
}

void TestPaymentsModule::expiry() {
    QFETCH(QDate, end);
    QFETCH(bool, expired);
    QCOMPARE(isPaymentExpired(end, Today), expired);
}

// Case is ignored but blanks are not trimmed, so "Ano " with a trailing blank is not a set flag.
// Anything other than the one word reads as not set.
void TestPaymentsModule::flagTexts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("set");
    QTest::newRow("ano") << "ano" << true;
    QTest::newRow("ANO") << "ANO" << true;
    QTest::newRow("Ano") << "Ano" << true;
    QTest::newRow("Ne") << "Ne" << false;
    QTest::newRow("x") << "x" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("Ano with a blank") << "Ano " << false;
}

void TestPaymentsModule::flagTexts() {
    QFETCH(QString, typed);
    QFETCH(bool, set);
    QCOMPARE(flagFromText(typed), set);
    // Going from text to flag and back normalises what was typed: "ANO" comes back as "Ano" and
    // "x" as "Ne".
    QCOMPARE(flagText(flagFromText(typed)), QString(set ? "Ano" : "Ne"));
}

// The choice is found by its text, not by its position, so equal names are ambiguous and the last
// matching entry wins: list 3 over 2, and 2 over 1. An unknown text gives 0, which is no list.
void TestPaymentsModule::groupChoice_data() {
    QTest::addColumn<QString>("group1");
    QTest::addColumn<QString>("group2");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("list");
    QTest::newRow("months") << "Auto"
                            << "Chata"
                            << "Měsíční databáze" << 1;
    QTest::newRow("group 1") << "Auto"
                             << "Chata"
                             << "Auto" << 2;
    QTest::newRow("group 2") << "Auto"
                             << "Chata"
                             << "Chata" << 3;
    QTest::newRow("same names, later wins") << "Auto"
                                            << "Auto"
                                            << "Auto" << 3;
    QTest::newRow("group named like the months") << "Měsíční databáze"
                                                 << "Chata"
                                                 << "Měsíční databáze" << 2;
    QTest::newRow("no such entry") << "Auto"
                                   << "Chata"
                                   << "Dům" << 0;
}

void TestPaymentsModule::groupChoice() {
    QFETCH(QString, group1);
    QFETCH(QString, group2);
    QFETCH(QString, chosen);
    QFETCH(int, list);
    QCOMPARE(paymentListOfChoice(chosen, group1, group2), list);
}

// Dates may be missing, and a payment may start and end on the same day; the end is refused when
// it lies before the start. A name made of blanks counts as missing.
void TestPaymentsModule::validity_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasAmount");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("field"); // named in the refusal; empty: stored
    QTest::newRow("complete") << "Nájem" << true << QDate(2026, 1, 1) << QDate(2026, 12, 31) << "";
    QTest::newRow("no dates") << "Nájem" << true << QDate() << QDate() << "";
    QTest::newRow("one day") << "Nájem" << true << Today << Today << "";
    QTest::newRow("no name") << "" << true << QDate() << QDate() << "Název platby";
    QTest::newRow("blank name") << "   " << true << QDate() << QDate() << "Název platby";
    QTest::newRow("no amount") << "Nájem" << false << QDate() << QDate() << "Částka";
    QTest::newRow("end before start")
        << "Nájem" << true << Today << Today.addDays(-1) << "Konečné datum";
}

void TestPaymentsModule::validity() {
    QFETCH(QString, name);
    QFETCH(bool, hasAmount);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QString, field);
    const QString refusal = paymentRefusal(name, hasAmount, start, end);
    // An empty refusal means the payment may be stored. Otherwise the text must name the offending
    // field in Czech quotes, so a refusal for a different reason does not pass.
    if (field.isEmpty())
        QCOMPARE(refusal, QString());
    else
        QVERIFY2(refusal.contains("„" + field + "“"), qPrintable(refusal));
}

// Two expired month payments and one expired payment of group 2 give three lines, in order.
void TestPaymentsModule::scanNumbersAcrossTheLists() {
    TempProgramFolder folder;
    // The helper takes the amount in hundredths of a koruna: 800000 is 8000 koruny, while nullopt
    // leaves the field null. The end date comes before the start date in these rows.
    addPayments(folder.filePath("Data/PravPl1.db"),
                {{"Nájem", Today.addDays(-1), QDate(2025, 1, 1), 800000},
                 {"Platí", Today},
                 {"Bez konce", QDate(), {}, std::nullopt}});
    // List 2 holds a payment that is still valid and so adds no line, which makes the last line
    // show that the scan went past it to list 3.
    addPayments(folder.filePath("Data/PravPl2.db"), {{"Pojistka", Today.addDays(5)}});
    addPayments(folder.filePath("Data/PravPl3.db"), {{"Leasing", QDate(2020, 2, 29), {}, -1250}});
    const ExpiryScan scan = scanExpiredPayments({"Měsíční", "Auto", "Chata"}, Today);
    QVERIFY(scan.failures.isEmpty());
    QCOMPARE(scan.lines.size(), 3);
    QCOMPARE(scan.lines[0].list, QString("Měsíční"));
    QCOMPARE(scan.lines[0].start, QString("1.1.2025"));
    QCOMPARE(scan.lines[0].end, QString("19.5.2026"));
    QCOMPARE(scan.lines[0].name, QString("Nájem"));
    QCOMPARE(scan.lines[0].amount, formatCurrency(Money::fromKoruny(8000)));
    QCOMPARE(scan.lines[1].name, QString("Bez konce"));
    // With no end date or amount the cells must be empty, not show a zero or an invalid date.
    QCOMPARE(scan.lines[1].end, QString());
    QCOMPARE(scan.lines[1].amount, QString());
    QCOMPARE(scan.lines[2].list, QString("Chata"));
    // -1250 hundredths are -12,50 koruny, which is -125000 in units of 1/10000.
    QCOMPARE(scan.lines[2].amount, formatCurrency(Money::fromUnits(-125000)));
}

void TestPaymentsModule::scanGoesOnPastAMissingList() {
    TempProgramFolder folder;
    // The removal must succeed for the test to mean anything: the folder comes with the list files
    // already in place, and an empty list would give no failure.
    QVERIFY(QFile::remove(folder.filePath("Data/PravPl2.db")));
    addPayments(folder.filePath("Data/PravPl3.db"), {{"Leasing", Today.addDays(-1)}});
    const ExpiryScan scan = scanExpiredPayments({"Měsíční", "Auto", "Chata"}, Today);
    QCOMPARE(scan.failures.size(), 1);
    // The failure has to carry the file's name, since it is the user's clue to which list is
    // missing.
    QVERIFY2(scan.failures[0].contains("PravPl2.db"), qPrintable(scan.failures[0]));
    QCOMPARE(scan.lines.size(), 1);
    QCOMPARE(scan.lines[0].list, QString("Chata"));
}

void TestPaymentsModule::storeFollowsTheValidityRule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withAmount");
    QTest::addColumn<bool>("stored");
    QTest::newRow("valid") << "Nájem" << true << true;
    QTest::newRow("no amount") << "Nájem" << false << false;
    QTest::newRow("no name") << "" << true << false;
}

void TestPaymentsModule::storeFollowsTheValidityRule() {
    QFETCH(QString, name);
    QFETCH(bool, withAmount);
    QFETCH(bool, stored);
    TempProgramFolder folder;
    addPayments(folder.filePath("Data/PravPl2.db"), {{"Pojistka", Today}});
    PaymentsModule module;
    module.selectList(2);
    Table& t = module.table();
    t.append();
    t.setText(paymentField::Name, name);
    if (withAmount)
        t.setMoney(paymentField::Amount, Money::fromKoruny(100));
    // store reports success by an empty text, so isEmpty is compared with the expected outcome.
    // When refused, the table must stay in the Insert state so that the user can correct the row.
    QCOMPARE(module.store().isEmpty(), stored);
    QCOMPARE(t.state(), stored ? Table::State::Browse : Table::State::Insert);
    QCOMPARE(t.asString(paymentField::Name), name); // a refused row keeps what was typed
    // The count is taken from the file itself, not from the module's table: the one payment added
    // beforehand, plus the new one when it was stored.
    QCOMPARE(RawTableFile(folder.filePath("Data/PravPl2.db"))
                 .scalar("SELECT COUNT(*) FROM data")
                 .toInt(),
             stored ? 2 : 1);

    // A new row nobody filled in goes without a word.
    t.cancel();
    // An appended row that was never filled in would fail the rule for its missing name, yet store
    // must return no refusal and leave the record count as it was.
    t.append();
    QCOMPARE(module.store(), QString());
    QCOMPARE(t.recordCount(), stored ? 2 : 1);
}

void TestPaymentsModule::flagsOfTheCurrentRow() {
    TempProgramFolder folder;
    addPayments(folder.filePath("Data/PravPl1.db"), {{"Nájem", Today, {}, 100, {1, 12}}});
    PaymentsModule module;
    // Lists are numbered 1 to 3; an unknown number throws, and the module can still select a valid
    // list afterwards.
    QVERIFY_THROWS_EXCEPTION(StorageError, module.selectList(4));
    module.selectList(1);
    QStringList cells = module.flagTexts();
    QCOMPARE(cells.first(), QString("Ano"));
    QCOMPARE(cells.at(1), QString("Ne"));
    QCOMPARE(cells.last(), QString("Ano"));
    // The first cell loses its flag because "x" is not the set word, and the second gains one. The
    // twelfth stays untouched, so the stored flags change from 1 and 12 to 2 and 12.
    cells[0] = "x";
    cells[1] = "ano";
    module.setFlags(cells);
    // Setting the cells changes the row in memory and leaves it pending; the file gets the flags
    // when store is called.
    QVERIFY(module.hasPending());
    QCOMPARE(module.store(), QString());
    QCOMPARE(paymentFlags(folder.filePath("Data/PravPl1.db")), QStringList({"2 12"}));
    QCOMPARE(module.flagTexts().mid(0, 2), QStringList({"Ne", "Ano"}));
}

QTEST_GUILESS_MAIN(TestPaymentsModule)
#include "tst_payments_module.moc"
