// Ledger walks: activation renumbering and supplements, missing dates, row colour, hidden rows,
// delete.
#include "platform/error.h"
#include "storage/layouts.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QSignalSpy>
#include <QtTest>

using namespace zlatkor;
using zlatkor::test::RawTableFile;
using zlatkor::test::refuseWrites;
using zlatkor::test::sqlLiteral;

namespace {

// One ledger row as the fixture writes it; a null value leaves the field empty.
struct Row {
    QString text;
    // The defaults let a test name only the leading fields: {"A", 7} leaves the rest null. Rows
    // are filled by position, so reordering these fields would silently move values into other
    // columns.
    QVariant number = {};
    QVariant supplement = {};
    QVariant date = {};
    QVariant hidden = {}; // ten-thousandths
    QVariant note = {};
};

void fillLedger(const QString& path, const QList<Row>& rows) {
    RawTableFile raw(path);
    raw.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // "Castka" is not written, so ledgers made here carry no amounts. Steps of 1024 in _order
        // leave room to place a new row between two others, which the insertion test relies on.
        raw.exec(
            QStringLiteral("INSERT INTO data (\"Text 80\", \"Kratky - Short\", \"Text 2 100\", "
                           "\"Datum\", \"Cena\", \"Memo Polozka 10\", _order) "
                           "VALUES (%1, %2, %3, %4, %5, %6, %7)")
                .arg(sqlLiteral(r.text), sqlLiteral(r.number), sqlLiteral(r.supplement),
                     sqlLiteral(r.date), sqlLiteral(r.hidden), sqlLiteral(r.note))
                .arg((i + 1) * 1024));
    }
    raw.exec(QStringLiteral("COMMIT"));
}

// One column of the file in row order, NULL read as an empty text.
QStringList columnInFile(const QString& path, const QString& field) {
    QStringList values;
    // The values come from the file and not from the table under test, so a change held only in
    // memory would not pass.
    for (const QVariantList& row : RawTableFile(path).rows(
             QStringLiteral("SELECT \"%1\" FROM data ORDER BY _order").arg(field)))
        values << row.first().toString();
    return values;
}

// PolozDotaz stand-in: answers from a list and records every question.
struct FakeQuestions {
    // Answers are taken from the front. Once the list is empty every further question gets a no,
    // and the surplus question still lands in messages, where the comparison finds it.
    QList<bool> answers;
    QStringList messages;
    QStringList told;
    // Stays true once any question came with another title or icon, so a single check at the end
    // covers them all.
    bool wrongQuestion = false;

    AskQuestion ask() {
        // The callbacks hold a pointer to this object, so it has to outlive them and must not be
        // moved while they are in use.
        return [this](const QString& title, const QString& message, int icon) {
            wrongQuestion |= title != QStringLiteral("Chybí datum") || icon != 2;
            messages << message;
            return answers.isEmpty() ? false : answers.takeFirst();
        };
    }
    TellMessage tell() {
        return [this](const QString& message) { told << message; };
    }
};

QString question(const QString& text) {
    return QStringLiteral("V položce \"%1\" chybí datum ! Vložit dnešní datum ?").arg(text);
}

} // namespace

// Tests the walks that go through a whole ledger and write to it, as well as the single-row
// actions on colour and deletion. Some tests open a bare Table, others go through TDataModule2
// because they need its filter, total or error signals. Results are mostly read back from the
// file, while signal counts show what a view attached to the table would notice.
class TestLedgerWalks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void activation_data();
    void activation();
    void secondActivationOfUnchangedTableWritesNothing();
    void secondActivationRenumbersAfterInsert();
    void activationWalksRowsHiddenByTheFilter();
    void activationFailureLeavesTableAsItWas();
    void longLedgerNumbersEveryRow_data();
    void longLedgerNumbersEveryRow();
    void missingDates_data();
    void missingDates();
    void rowColour();
    void rowColourOnEmptyTableCreatesRow();
    void hiddenRows_data();
    void hiddenRows();
    void deleteCurrentRow_data();
    void deleteCurrentRow();

private:
    QString ledgerPath() const { return m_folder->filePath(QStringLiteral("Data/Leden.db")); }
    void openLedger(Table& table) {
        // The folder is given relative to the program folder, and the table opened is the file
        // that ledgerPath names in full.
        table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    }
    std::unique_ptr<test::TempProgramFolder> m_folder;
};

void TestLedgerWalks::init() {
    m_folder = std::make_unique<test::TempProgramFolder>();
    QVERIFY(m_folder->isValid());
}

void TestLedgerWalks::cleanup() {
    m_folder.reset();
}

void TestLedgerWalks::activation_data() {
    QTest::addColumn<QVariantList>("numbers");
    QTest::addColumn<QVariantList>("supplements");
    QTest::addColumn<QString>("automatic");
    QTest::addColumn<QStringList>("expectedSupplements");
    const QVariant none;
    // Numbers follow the order of the rows and not their old values: 7, 7, 2 becomes 1, 2, 3,
    // which also removes the duplicate.
    QTest::newRow("numbers 7, 7, 2") << QVariantList{7, 7, 2} << QVariantList{"a", "b", "c"}
                                     << QString() << QStringList{"a", "b", "c"};
    QTest::newRow("rows without numbers")
        << QVariantList{none, none} << QVariantList{"a", "b"} << QString() << QStringList{"a", "b"};
    // The automatic text goes only into empty supplements. A text of the user's own stays, and a
    // stored ERROR is cleared to empty, not replaced by the automatic text.
    QTest::newRow("automatic supplement")
        << QVariantList{1, 2, 3} << QVariantList{none, "vlastní", "ERROR"} << "Domácnost"
        << QStringList{"Domácnost", "vlastní", ""};
    // ERROR as the automatic text counts as having none, so it must not be copied into the rows.
    QTest::newRow("absent automatic text reads ERROR")
        << QVariantList{1, 2} << QVariantList{none, "ERROR"} << "ERROR" << QStringList{"", ""};
    QTest::newRow("no automatic text")
        << QVariantList{1, 2} << QVariantList{none, "ERROR"} << QString() << QStringList{"", ""};
    // The supplement holds 100 characters, so a text of 120 has to be shortened before it is
    // stored.
    QTest::newRow("long automatic text is cut")
        << QVariantList{1} << QVariantList{none} << QString(120, QLatin1Char('x'))
        << QStringList{QString(100, QLatin1Char('x'))};
}

void TestLedgerWalks::activation() {
    QFETCH(QVariantList, numbers);
    QFETCH(QVariantList, supplements);
    QFETCH(QString, automatic);
    QFETCH(QStringList, expectedSupplements);
    QList<Row> rows;
    for (int i = 0; i < numbers.size(); ++i)
        rows << Row{QStringLiteral("Řádek %1").arg(i + 1), numbers[i], supplements[i]};
    fillLedger(ledgerPath(), rows);

    Table table;
    openLedger(table);
    // Starting from the last row makes the return to row 1 a real move. The case with a single row
    // expects the notice as well, although its position does not change.
    table.last();
    QSignalSpy moved(&table, &Table::currentRowChanged);
    QSignalSpy posted(&table, &Table::afterPost);
    QSignalSpy resets(&table, &Table::dataReset);
    QSignalSpy rowChanges(&table, &Table::rowChanged);
    activationWalk(table, automatic);
    QCOMPARE(table.recNo(), 1);
    QCOMPARE(moved.count(), 1); // one notice when the walk ends, none per row
    // A single reset stands in for the row changes, so a view reloads once instead of once per
    // row. No afterPost means that the module's total is not recomputed for every row either.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(rowChanges.count(), 0);
    QCOMPARE(posted.count(), 0);

    QStringList expectedNumbers;
    for (int i = 1; i <= numbers.size(); ++i)
        expectedNumbers << QString::number(i);
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Number), expectedNumbers);
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Supplement), expectedSupplements);
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Text).first(), QStringLiteral("Řádek 1"));
}

void TestLedgerWalks::secondActivationOfUnchangedTableWritesNothing() {
    fillLedger(ledgerPath(), {{"A", 7, QVariant()}, {"B", 7, "y"}, {"C", 2, "x"}});
    Table table;
    openLedger(table);
    // The first walk does the writing: numbers 7, 7, 2 become 1, 2, 3 and A receives the automatic
    // text. After it the second walk should find each row as it wants it.
    activationWalk(table, QStringLiteral("Auto"));
    refuseWrites(ledgerPath(), "UPDATE"); // any write would now fail
    // Moves away from row 1, so that the return to it can be counted even though nothing is
    // written.
    table.setRecNo(3);
    QSignalSpy resets(&table, &Table::dataReset);
    QSignalSpy moved(&table, &Table::currentRowChanged);
    activationWalk(table, QStringLiteral("Auto"));
    QCOMPARE(table.recNo(), 1);
    QCOMPARE(resets.count(), 0); // nothing changed: the grid keeps its rows
    QCOMPARE(moved.count(), 1);
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Number), QStringList({"1", "2", "3"}));
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Supplement), QStringList({"Auto", "y", "x"}));
    table.edit(); // the refusal does reach this connection
    table.setText(ledgerField::Text, QStringLiteral("Z"));
    QVERIFY_THROWS_EXCEPTION(StorageError, table.post());
}

void TestLedgerWalks::secondActivationRenumbersAfterInsert() {
    fillLedger(ledgerPath(), {{"A", 7}, {"B", 7}, {"C", 2}});
    Table table;
    openLedger(table);
    activationWalk(table, QString());
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Number), QStringList({"1", "2", "3"}));
    table.setRecNo(2);
    // The new row goes in before the current one, B, and so becomes second. B and C then have to
    // move up to 3 and 4.
    table.insert();
    table.setText(ledgerField::Text, QStringLiteral("Nový"));
    table.post();
    activationWalk(table, QString());
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Text), QStringList({"A", "Nový", "B", "C"}));
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Number), QStringList({"1", "2", "3", "4"}));
}

// The walk numbers every stored row, shown or not, and the filter on marked rows shows the
// same rows afterwards.
void TestLedgerWalks::activationWalksRowsHiddenByTheFilter() {
    fillLedger(ledgerPath(), {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}});
    {
        // With its number gone, A can match no mark, yet the walk has to reach it and give it 1
        // again.
        RawTableFile raw(ledgerPath());
        raw.exec(
            QStringLiteral("UPDATE data SET \"Kratky - Short\" = NULL WHERE \"Text 80\" = 'A'"));
    }
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    module.setMarks({2, 4});
    module.setFilterOn(true);
    Table& table = module.table();
    QCOMPARE(table.recordCount(), 2);
    // A walk over the shown rows alone would number B and D as 1 and 2, repeating numbers of other
    // rows and making the marks {2, 4} point elsewhere. Walking all five keeps each number equal
    // to its position, so the same two rows stay visible.
    activationWalk(table, QStringLiteral("Auto"));
    QVERIFY(table.isFiltered());
    QCOMPARE(table.recordCount(), 2);
    QCOMPARE(table.recNo(), 1);
    QCOMPARE(table.asString(ledgerField::Text), QStringLiteral("B"));
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Number),
             QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Supplement), QStringList(5, "Auto"));
}

void TestLedgerWalks::activationFailureLeavesTableAsItWas() {
    fillLedger(ledgerPath(), {{"A", 3}, {"B", 2}, {"C", 1}});
    // The trigger refuses the third row alone, so the walk fails after A has already been changed
    // from 3 to 1.
    RawTableFile(ledgerPath())
        .exec(
            QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON data WHEN old.\"Text 80\" = 'C' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    Table table;
    openLedger(table);
    QVERIFY_THROWS_EXCEPTION(StorageError, activationWalk(table, QString()));
    // The walk has to undo its own suspension when it throws; otherwise views would stay frozen
    // and later posts would still count as part of a bulk change.
    QVERIFY(!table.controlsDisabled());
    QVERIFY(!table.inBulk());
    // The 3 on A shows that the earlier write was rolled back with the failed one. The table
    // itself must read 3 again too, not the 1 it held during the walk.
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Number), QStringList({"3", "2", "1"}));
    table.first();
    QCOMPARE(table.asInteger(ledgerField::Number), 3);
}

void TestLedgerWalks::longLedgerNumbersEveryRow_data() {
    QTest::addColumn<bool>("sixteenBitFile"); // written before the running number was widened
    QTest::addColumn<int>("rowCount");
    // A signed 16-bit number ends at 32 767, so both row counts go beyond it.
    QTest::newRow("file declaring 16 bits, 33 000 rows") << true << 33000;
    QTest::newRow("current file, 40 000 rows") << false << 40000;
}

// Past 32 767 rows the running numbers still fit, stay unique and key the marks.
void TestLedgerWalks::longLedgerNumbersEveryRow() {
    QFETCH(bool, sixteenBitFile);
    QFETCH(int, rowCount);
    const QString rowsPath = m_folder->filePath(QStringLiteral("rows.db"));
    // The rows are prepared in a separate file because the ledger itself has to be created with
    // the chosen layout.
    test::createLedgerFile(rowsPath, rowCount);
    QFile::remove(ledgerPath());
    TableLayout layout = ledgerLayout();
    if (sixteenBitFile)
        layout.fields[layout.indexOf(ledgerField::Number)].type = FieldType::Short;
    createTableFile(ledgerPath(), layout);
    {
        RawTableFile raw(ledgerPath());
        raw.exec(QStringLiteral("ATTACH %1 AS rows").arg(sqlLiteral(rowsPath)));
        // Numbers as a 16-bit field held them: wrapped, repeated.
        raw.exec(QStringLiteral("INSERT INTO data SELECT * FROM rows.data"));
        // Row 32 766 gets 32 767, row 32 767 gets 1 and row 32 768 gets 2, the same as row 1. The
        // walk therefore starts from repeated numbers.
        raw.exec(QStringLiteral("UPDATE data SET \"Kratky - Short\" = rowid % 32767 + 1"));
    }
    // Row n is worth n koruny, so 33 000 rows give 33 000 × 33 001 / 2 = 544 516 500 Kč. The cast
    // to 64 bits comes first because the product does not fit into an int, and the division comes
    // last so that it leaves no remainder.
    const qint64 first = qint64(rowCount) * 10000 * (rowCount + 1) / 2; // 1 + 2 + … koruny

    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    Table& table = module.table();
    activationWalk(table, QString());
    RawTableFile raw(ledgerPath());
    // Counts the distinct numbers among rows whose number equals their position. Reaching rowCount
    // proves at once that every number is right and that none repeats.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(DISTINCT \"Kratky - Short\") FROM data "
                                       "WHERE \"Kratky - Short\" = _order / 1024"))
                 .toInt(),
             rowCount);
    module.ReCalc();
    QCOMPARE(module.total(), MoneySum(Money::fromUnits(first)));

    table.last();
    QCOMPARE(table.asInteger(ledgerField::Number), rowCount);
    module.editRow();
    // Clearing the last amount lowers the total by rowCount koruny, which with 33 000 rows leaves
    // 544 483 500 Kč.
    table.setMoney(ledgerField::Amount, Money());
    module.postRow();
    QCOMPARE(module.total(), MoneySum(Money::fromUnits(first - qint64(rowCount) * 10000)));

    // 32 768 is the first number a 16-bit key could not hold. If marks were still cut to that
    // size, the filter would miss this row or show another.
    module.setMarks({32768, rowCount});
    module.setFilterOn(true);
    QCOMPARE(table.recordCount(), 2);
    table.first();
    QCOMPARE(table.asString(ledgerField::Text), QStringLiteral("Položka 32768"));
    activationWalk(table, QString()); // again, with the filter on: nothing left to write
    QCOMPARE(table.recordCount(), 2);
}

void TestLedgerWalks::missingDates_data() {
    QTest::addColumn<QList<bool>>("dated");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("askedAbout");
    QTest::addColumn<int>("told");
    QTest::addColumn<QStringList>("datesAfter");
    const QString today = QStringLiteral("2009-03-15");
    const QString other = QStringLiteral("2009-01-02");
    // A is refused and B accepted, so the walk starts again and asks about A alone, as B now has a
    // date. The second no ends it. Two refusals give two warnings.
    QTest::newRow("no, yes: the second walk asks about the first row only")
        << QList<bool>{false, false} << QList<bool>{false, true, false}
        << QStringList{"A", "B", "A"} << 2 << QStringList{"", today};
    // The yes in the second walk fills A, leaving nothing to ask about in a further one, so the
    // single warning comes from the first refusal.
    QTest::newRow("no, yes, yes: a third walk asks nothing")
        << QList<bool>{false, false} << QList<bool>{false, true, true} << QStringList{"A", "B", "A"}
        << 1 << QStringList{today, today};
    // The same two answers in the opposite order end after one walk, so B is not asked about
    // twice.
    QTest::newRow("yes, no: one walk") << QList<bool>{false, false} << QList<bool>{true, false}
                                       << QStringList{"A", "B"} << 1 << QStringList{today, ""};
    QTest::newRow("every row dated: no question")
        << QList<bool>{true, true} << QList<bool>{} << QStringList{} << 0
        << QStringList{other, other};
    // A yes brings no warning, and rows that already have a date keep it.
    QTest::newRow("dated rows are passed over")
        << QList<bool>{true, false, true} << QList<bool>{true} << QStringList{"B"} << 0
        << QStringList{other, today, other};
}

void TestLedgerWalks::missingDates() {
    QFETCH(QList<bool>, dated);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, askedAbout);
    QFETCH(int, told);
    QFETCH(QStringList, datesAfter);
    QList<Row> rows;
    for (int i = 0; i < dated.size(); ++i)
        rows << Row{QString(QChar(u'A' + i)), i + 1, QVariant(),
                    dated[i] ? QVariant("2009-01-02") : QVariant()};
    fillLedger(ledgerPath(), rows);

    Table table;
    openLedger(table);
    QSignalSpy posted(&table, &Table::afterPost);
    FakeQuestions questions;
    questions.answers = answers;
    // The date is passed in and not read from the clock, so the expected values hold on any day.
    const bool wrote =
        askMissingDates(table, QDate(2009, 3, 15), questions.ask(), questions.tell());

    QStringList expectedQuestions;
    for (const QString& text : askedAbout)
        expectedQuestions << question(text);
    QCOMPARE(questions.messages, expectedQuestions);
    QVERIFY(!questions.wrongQuestion);
    QCOMPARE(
        questions.told,
        QStringList(told, QStringLiteral("Chybějící datum způsobí chybné zobrazení v grafu !")));
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Date), datesAfter);
    // The return value tells whether at least one date was written, whatever else was refused.
    QCOMPARE(wrote, answers.contains(true));
    QCOMPARE(posted.count(), 0); // filling dates does not recompute the total
}

void TestLedgerWalks::rowColour() {
    fillLedger(ledgerPath(), {{"A", 1}, {"B", 2}});
    Table table;
    openLedger(table);
    table.setRecNo(2);
    table.edit();
    table.setText(ledgerField::Text, QStringLiteral("B2")); // a pending edit is written too
    // The colour is stored as a plain integer, so 0x0000FF reads back as 255. Row A has no colour
    // and must stay empty.
    setRowColour(table, 0x0000FF);
    // The call finishes the edit it found open instead of leaving it to the caller.
    QCOMPARE(table.state(), Table::State::Browse);
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Colour), QStringList({"", "255"}));
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Text), QStringList({"A", "B2"}));
}

void TestLedgerWalks::rowColourOnEmptyTableCreatesRow() {
    Table table;
    openLedger(table);
    QVERIFY(table.isEmpty());
    setRowColour(table, 0x008000);
    QCOMPARE(table.recordCount(), 1);
    // The columns come in the order of the table's fields, which lets the loop below match values
    // with names by index. It stops at fieldCount, so _order is not counted as a filled field.
    const QVector<QVariantList> rows =
        RawTableFile(ledgerPath()).rows(QStringLiteral("SELECT * FROM data"));
    QCOMPARE(rows.size(), 1);
    QStringList filled;
    for (int i = 0; i < table.fieldCount(); ++i) {
        if (!rows.first().at(i).isNull())
            filled << table.fieldDef(i).name;
    }
    // The colour is kept in Cislo. No running number is set here; that is left to the activation
    // walk.
    QCOMPARE(filled, QStringList({"Cislo", "Autoincrement"})); // the engine numbers new rows
    QCOMPARE(rows.first().at(table.fieldIndex(ledgerField::Colour)).toInt(), 0x008000);
}

void TestLedgerWalks::hiddenRows_data() {
    QTest::addColumn<QVariantList>("hidden");
    QTest::addColumn<QVariantList>("notes");
    QTest::addColumn<bool>("filterOn");
    QTest::addColumn<int>("count");
    const QVariant none;
    // An amount of zero hides nothing, just like an empty field.
    QTest::newRow("nothing hidden")
        << QVariantList{none, 0} << QVariantList{none, none} << false << 0;
    QTest::newRow("a note alone") << QVariantList{none, 0} << QVariantList{"poznámka", none}
                                  << false << 1;
    // The test is for a value other than zero, not for one above it, so debts count as well.
    QTest::newRow("a negative hidden amount alone")
        << QVariantList{-50000, none} << QVariantList{none, none} << false << 1;
    // Row 1 has both an amount and a note, row 2 an amount alone. Rows are counted, not fields,
    // which gives 2 and not 3.
    QTest::newRow("both on one row count once")
        << QVariantList{100, 200} << QVariantList{"x", none} << false << 2;
    QTest::newRow("only the rows the filter shows")
        << QVariantList{100, 200} << QVariantList{none, none} << true << 1;
}

void TestLedgerWalks::hiddenRows() {
    QFETCH(QVariantList, hidden);
    QFETCH(QVariantList, notes);
    QFETCH(bool, filterOn);
    QFETCH(int, count);
    QList<Row> rows;
    for (int i = 0; i < hidden.size(); ++i)
        rows << Row{QStringLiteral("R"), i + 1, QVariant(), QVariant(), hidden[i], notes[i]};
    fillLedger(ledgerPath(), rows);
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    // The mark is set in every case but takes effect only with the filter on, where it leaves one
    // of the two rows to be counted.
    module.setMarks({2});
    module.setFilterOn(filterOn);
    // The count goes through the rows and has to come back; starting at the end would reveal a
    // walk that leaves the table on row 1.
    module.table().last();
    const int current = module.table().recNo();
    QCOMPARE(countHiddenRows(module.table()), count);
    QCOMPARE(module.table().recNo(), current);
}

void TestLedgerWalks::deleteCurrentRow_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("announced");
    QTest::newRow("empty table") << 0 << false << false << QStringList{};
    QTest::newRow("a row") << 2 << false << true << QStringList{};
    // The returned message speaks of an empty database even though two rows exist. What tells this
    // case from the empty one is the announcement, which comes from the module when the engine
    // refuses.
    QTest::newRow("engine refuses") << 2 << true << false << QStringList{"Chyba ve výmazu"};
}

void TestLedgerWalks::deleteCurrentRow() {
    QFETCH(int, rows);
    QFETCH(bool, refused);
    QFETCH(bool, deleted);
    QFETCH(QStringList, announced);
    QList<Row> content;
    for (int i = 0; i < rows; ++i)
        content << Row{QString(QChar(u'A' + i)), i + 1};
    fillLedger(ledgerPath(), content);
    if (refused)
        refuseWrites(ledgerPath(), "DELETE");
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    QSignalSpy announcements(&module, &TDataModule2::errorAnnounced);

    // The namespace is needed because the test method of the same name hides the free function.
    // The function returns its outcome in the result, so no exception reaches the caller even when
    // the module throws.
    const DeleteResult result = zlatkor::deleteCurrentRow(module);
    QCOMPARE(result.deleted, deleted);
    QCOMPARE(result.message,
             deleted ? QString()
                     : QStringLiteral("Pravděpodobně je prázdná databáze, nelze mazat"));
    QStringList texts;
    for (const QList<QVariant>& signal : announcements)
        texts << signal.first().toString();
    QCOMPARE(texts, announced);
    // File and table are both checked, since a refused delete must not remove the row from the
    // view alone.
    QCOMPARE(columnInFile(ledgerPath(), ledgerField::Text).size(), deleted ? rows - 1 : rows);
    QCOMPARE(module.table().recordCount(), deleted ? rows - 1 : rows);
}

QTEST_GUILESS_MAIN(TestLedgerWalks)
#include "tst_ledger_walks.moc"
