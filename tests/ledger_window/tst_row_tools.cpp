// The add-item wizard's row, hidden amounts and the count of rows with hidden data.
#include "ledger_window/module/hidden_amount.h"
#include "ledger_window/module/wizard_row.h"
#include "platform/error.h"
#include "storage/formatting.h"
#include "tests/ledger_window/ledger_rows.h"

#include <QtTest>

using namespace zlatkor;
using zlatkor::test::ToolLedger;
using zlatkor::test::ToolRow;

// Drives the ledger module and its free functions on small in-memory rows: wizard entries are
// parsed, then written at a chosen place, and hidden amounts are parsed, written and counted.
// Parsing and writing are separate steps, so a reading's error text can be checked before the
// table is touched. The slots with a _data twin run once per row of that twin, and each run builds
// its own ToolLedger, so no rows carry over between runs. Amounts are compared in units of 1/10000
// koruna.
class TestRowTools : public QObject {
    Q_OBJECT
private slots:
    void wizardPositions_data();
    void wizardPositions();
    void wizardBadInput_data();
    void wizardBadInput();
    void wizardRowIsOneUndoStep();
    void hiddenData_data();
    void hiddenData();
    void hiddenAmountTexts_data();
    void hiddenAmountTexts();
    void hiddenAmountGrowsTheTotal();
    void hiddenAmountOnEmptyTableMakesRow();
    void hiddenAmountBadInput_data();
    void hiddenAmountBadInput();
};

// The enum is cast to int because a streamed value must have exactly the type its column was
// declared with. currentAfter is the one-based record number where the cursor must end: 4 when the
// row is added after three, 2 when it goes above or over row 2.
void TestRowTools::wizardPositions_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("after the last row")
        << int(WizardPosition::AfterLast) << QStringList{"a", "b", "c", "Nový"} << 4;
    QTest::newRow("above row 2") << int(WizardPosition::Above) << QStringList{"a", "Nový", "b", "c"}
                                 << 2;
    QTest::newRow("over row 2") << int(WizardPosition::Overwrite) << QStringList{"a", "Nový", "c"}
                                << 2;
}

void TestRowTools::wizardPositions() {
    QFETCH(int, position);
    QFETCH(QStringList, texts);
    QFETCH(int, currentAfter);
    ToolLedger ledger({{"a", {}, 1}, {"b", {}, 2}, {"c", {}, 4}});
    // Row 2 must be current before the write, since Above and Overwrite work relative to the
    // current row.
    ledger.table().setRecNo(2);
    const WizardRow row = readWizardEntry({"5.1.2009", "Nový", "Doplněk", "-120,50", 0}, 2009);
    QVERIFY(row.error.isEmpty());
    writeWizardRow(ledger.module, WizardPosition(position), row);
    QCOMPARE(ledger.column(ledgerField::Text), texts);
    Table& table = ledger.table();
    QCOMPARE(table.recNo(), currentAfter);
    // The cursor must stand on the written row, because the following checks read the fields of
    // the current record.
    QCOMPARE(table.asDate(ledgerField::Date), QDate(2009, 1, 5));
    QCOMPARE(table.asString(ledgerField::Supplement), QStringLiteral("Doplněk"));
    QCOMPARE(table.asMoney(ledgerField::Amount), Money::fromUnits(-1205000));
    // Without a chosen colour the row is black: the number 0 is written.
    QVERIFY(!table.isNull(ledgerField::Colour));
    QCOMPARE(table.asInteger(ledgerField::Colour), 0);
    // The old rows add up to 1 + 2 + 4 = 7; overwriting row 2 takes its 2 away and leaves 5. Each
    // koruna is 10000 units, so appending gives 70000 - 1205000 = -1135000 units.
    const qint64 kept = position == int(WizardPosition::Overwrite) ? 5 : 7;
    QCOMPARE(ledger.module.total(), MoneySum(Money::fromUnits(kept * 10000 - 1205000)));
}

// The expected texts come from the ledger's own cell readers, which ties the wizard to the same
// wording without repeating it here. Each row has one bad value beside a good one, so the error
// can have only one source.
void TestRowTools::wizardBadInput_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    QTest::newRow("a day that does not exist")
        << "31.2."
        << "10" << readDateCell(QStringLiteral("31.2."), 2009).error;
    QTest::newRow("letters in the amount") << "1.1.2009"
                                           << "12a" << readAmountCell(QStringLiteral("12a")).error;
    // At 10000 units per koruna this number needs about 10^21 units, far beyond the 9.2 * 10^18 a
    // signed 64-bit integer can hold.
    QTest::newRow("more than money holds")
        << "1.1.2009"
        << "99999999999999999" << readAmountCell(QStringLiteral("99999999999999999")).error;
}

void TestRowTools::wizardBadInput() {
    QFETCH(QString, date);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    // An empty expected message would let the comparison pass for input that was accepted, so the
    // reader's refusal is confirmed first.
    QVERIFY(!message.isEmpty());
    const WizardRow row = readWizardEntry({date, "Text", "", amount, 0}, 2009);
    QCOMPARE(row.error, message);
}

// Appending a row sets several fields, yet one undo has to remove them together: afterwards
// nothing is left to undo and the total is back to 1 + 2 = 3. The total is read straight after the
// undo, so undo itself must bring it up to date.
void TestRowTools::wizardRowIsOneUndoStep() {
    ToolLedger ledger({{"a", {}, 1}, {"b", {}, 2}});
    const WizardRow row = readWizardEntry({"", "Nový", "", "3", 255}, 2009);
    writeWizardRow(ledger.module, WizardPosition::AfterLast, row);
    QVERIFY(ledger.module.undo());
    QVERIFY(!ledger.table().canUndo());
    QCOMPARE(ledger.column(ledgerField::Text), QStringList({"a", "b"}));
    QCOMPARE(ledger.module.total(), MoneySum(Money::fromKoruny(3)));
}

// Either a nonzero hidden amount or a note is enough to count the row. The qint64 casts are needed
// because a plain 0 would be an int and not match the column's type; -50000 units are -5 koruny.
void TestRowTools::hiddenData_data() {
    QTest::addColumn<qint64>("hidden");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("counted");
    QTest::newRow("zero and no note") << qint64(0) << QString() << false;
    QTest::newRow("note alone") << qint64(0) << QStringLiteral("pozn.") << true;
    QTest::newRow("-5 alone") << qint64(-50000) << QString() << true;
}

void TestRowTools::hiddenData() {
    QFETCH(qint64, hidden);
    QFETCH(QString, note);
    QFETCH(bool, counted);
    ToolLedger ledger({{"a"}, {"b"}});
    Table& table = ledger.table();
    // Record numbers start at 1 while hasHiddenData takes an index from 0, so record 2 here is row
    // 1 in the checks below.
    table.setRecNo(2);
    table.edit();
    table.setMoney(ledgerField::HiddenAmount, Money::fromUnits(hidden));
    table.setText(ledgerField::HiddenNote, note);
    QCOMPARE(hasHiddenData(table, 1), counted); // the lamp follows the pending edit
    table.post();
    QCOMPARE(hasHiddenData(table, 1), counted);
    QVERIFY(!hasHiddenData(table, 0));
    QCOMPARE(countHiddenRows(table), counted ? 1 : 0);
}

// The amount is in whole koruny and the typed text is the hidden part added to it: -2 + 0,1234
// gives -1,8766. Empty input reads as zero, not as an error.
void TestRowTools::hiddenAmountTexts_data() {
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("total");
    QTest::newRow("150,5 on 1000") << qint64(1000) << "150,5"
                                   << "150,5 Kč"
                                   << "1150,5 Kč";
    QTest::newRow("nothing typed") << qint64(0) << ""
                                   << "0 Kč"
                                   << "0 Kč";
    QTest::newRow("four decimals") << qint64(-2) << "0,1234"
                                   << "0,1234 Kč"
                                   << "-1,8766 Kč";
}

void TestRowTools::hiddenAmountTexts() {
    QFETCH(qint64, amount);
    QFETCH(QString, typed);
    QFETCH(QString, hidden);
    QFETCH(QString, total);
    ToolLedger ledger({}); // pins the Czech locale
    const HiddenAmountReading reading = readHiddenAmount(typed);
    QVERIFY(reading.error.isEmpty());
    // The test slot has the same name as the tested function and would hide it inside the class,
    // hence the qualified call.
    const HiddenAmountTexts texts =
        zlatkor::hiddenAmountTexts(Money::fromKoruny(amount), reading.amount);
    QCOMPARE(texts.hidden, hidden);
    QCOMPARE(texts.total, total);
}

void TestRowTools::hiddenAmountGrowsTheTotal() {
    ToolLedger ledger({{"a", {}, 1000}, {"b", {}, 5}});
    ledger.module.ReCalc();
    // The hidden part counts in the total: 1000 + 5 + 150,5 = 1155,5 koruny, or 11555000 units. A
    // single undo must take back both the amount and the row's hidden mark.
    writeHiddenAmount(ledger.module, readHiddenAmount(QStringLiteral("150,5")).amount);
    QCOMPARE(ledger.module.total(), MoneySum(Money::fromUnits(11555000)));
    QCOMPARE(countHiddenRows(ledger.table()), 1);
    QVERIFY(ledger.module.undo());
    QCOMPARE(ledger.module.total(), MoneySum(Money::fromKoruny(1005)));
    QCOMPARE(countHiddenRows(ledger.table()), 0);
}

void TestRowTools::hiddenAmountOnEmptyTableMakesRow() {
    ToolLedger ledger({});
    Table& table = ledger.table();
    // The note is set in a pending edit before the amount is written. Both must end up in the same
    // new row, with the visible text and amount left null.
    ledger.module.editRow();
    table.setText(ledgerField::HiddenNote, QStringLiteral("poznámka"));
    writeHiddenAmount(ledger.module, Money::fromKoruny(-5));
    QCOMPARE(table.recordCount(), 1);
    QCOMPARE(table.asMoney(ledgerField::HiddenAmount), Money::fromKoruny(-5));
    QCOMPARE(table.asString(ledgerField::HiddenNote), QStringLiteral("poznámka"));
    QVERIFY(table.isNull(ledgerField::Text) && table.isNull(ledgerField::Amount));
    QCOMPARE(ledger.module.total(), MoneySum(Money::fromKoruny(-5)));
}

// The second text needs about 10^20 units and overflows 64 bits; the third has one decimal more
// than the 1/10000 koruna unit can hold.
void TestRowTools::hiddenAmountBadInput_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "abc";
    QTest::newRow("out of range") << "9999999999999999";
    QTest::newRow("five decimals") << "1,23456";
}

void TestRowTools::hiddenAmountBadInput() {
    QFETCH(QString, typed);
    ToolLedger ledger({});
    const HiddenAmountReading reading = readHiddenAmount(typed);
    QCOMPARE(reading.error, readAmountCell(typed).error);
    QVERIFY(!reading.error.isEmpty());
}

// The guiless main creates a core application without widgets, which is enough because nothing
// here opens a window.
QTEST_GUILESS_MAIN(TestRowTools)
#include "tst_row_tools.moc"
