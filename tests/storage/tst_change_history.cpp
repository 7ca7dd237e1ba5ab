// Undo and redo of a table's writes: every kind of change comes back exactly, in the file and in
// memory, in one transaction.
#include "platform/error.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QSignalSpy>
#include <QtTest>

using namespace zlatkor;
using zlatkor::test::RawTableFile;

namespace {

enum class Change {
    TypedCell,
    InsertAbove,
    Append,
    DeleteMiddle,
    DeleteLast,
    Colour,
    CellWrites,
    LongCellRuns,
    BulkWalk,
    InsertWithRenumber,
};

// Every row of the file with its identity and order key, in row order.
QVector<QVariantList> fileRows(const QString& path) {
    return RawTableFile(path).rows(
        QStringLiteral("SELECT rowid, * FROM data ORDER BY _order, rowid"));
}

// The rows in memory as (bookmark, text, amount, supplement, colour, hidden amount).
QVector<QVariantList> memoryRows(const Table& table) {
    QVector<QVariantList> rows;
    for (int i = 0; i < table.storedRowCount(); ++i) {
        QVariantList row{table.bookmarkAt(i)};
        for (const QString& field :
             {ledgerField::Text, ledgerField::Amount, ledgerField::Supplement, ledgerField::Colour,
              ledgerField::HiddenAmount})
            row << table.valueAt(i, field);
        rows << row;
    }
    return rows;
}

void apply(Change change, Table& table) {
    switch (change) {
    case Change::TypedCell:
        table.setRecNo(2);
        table.edit();
        table.setText(ledgerField::Text, QStringLiteral("Přepsáno"));
        table.post();
        break;
    case Change::InsertAbove:
        table.setRecNo(2);
        table.insert();
        table.setText(ledgerField::Text, QStringLiteral("Nový"));
        table.setMoney(ledgerField::Amount, Money::fromKoruny(-40));
        table.post();
        break;
    case Change::Append:
        table.append();
        table.setText(ledgerField::Text, QStringLiteral("Na konci"));
        table.post();
        break;
    case Change::DeleteMiddle:
        table.setRecNo(2);
        table.remove();
        break;
    case Change::DeleteLast:
        table.last();
        table.remove();
        break;
    case Change::Colour:
        table.setRecNo(3);
        setRowColour(table, 255);
        break;
    case Change::CellWrites:
        table.writeCells({{0, table.fieldIndex(ledgerField::Supplement), QStringLiteral("X")},
                          {2, table.fieldIndex(ledgerField::Supplement), QStringLiteral("X")}});
        break;
    case Change::LongCellRuns: {
        // Runs of one value longer than the file takes in one statement, a run broken by
        // another value and another field, and a row written twice in the step.
        const int supplement = table.fieldIndex(ledgerField::Supplement);
        const int amount = table.fieldIndex(ledgerField::Amount);
        QVector<Table::CellWrite> cells;
        for (int row = 0; row < table.storedRowCount(); ++row)
            cells.append({row, supplement, QStringLiteral("A")});
        cells[700].value = QStringLiteral("B");
        cells.insert(900, {3, amount, qint64(-50000)});
        cells.append({5, supplement, QStringLiteral("C")});
        table.writeCells(cells);
        break;
    }
    case Change::BulkWalk: {
        BulkWalk walk(table);
        for (table.first(); !table.eof(); table.next()) {
            table.edit();
            table.setMoney(ledgerField::HiddenAmount, Money::fromKoruny(7));
            table.post();
        }
        table.first();
        table.insert();
        table.setText(ledgerField::Text, QStringLiteral("V dávce"));
        table.post();
        walk.commit();
        break;
    }
    case Change::InsertWithRenumber:
        // Eleven rows above the same row use up the room between the keys.
        for (int i = 0; i < 11; ++i) {
            table.setRecNo(2);
            table.insert();
            table.setText(ledgerField::Text, QStringLiteral("Vložený %1").arg(i));
            table.post();
        }
        break;
    }
}

int stepsOf(Change change) {
    return change == Change::InsertWithRenumber ? 11 : 1;
}

int rowsFor(Change change) {
    return change == Change::LongCellRuns ? 1203 : 4;
}

} // namespace

class TestChangeHistory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void undoRedoEachChange_data();
    void undoRedoEachChange();
    void nothingRecordedWhileDisabledOrPaused();
    void newChangeForgetsRedo();
    void undoPostsPendingRowFirst();
    void failedUndoChangesNothing();
    void historyFollowsTheFile();
    void marksAreStepsAndGoWithTheirDelete();
    void totalFollowsUndo();
    void rowHiddenByFilterComesBackHidden();

private:
    QString ledgerPath() const { return m_folder->filePath(QStringLiteral("Data/Leden.db")); }
    void fill(int count);
    void openLedger(Table& table) {
        table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
        table.setHistoryEnabled(true);
    }
    std::unique_ptr<test::TempProgramFolder> m_folder;
};

void TestChangeHistory::init() {
    m_folder = std::make_unique<test::TempProgramFolder>();
    QVERIFY(m_folder->isValid());
}

void TestChangeHistory::cleanup() {
    m_folder.reset();
}

void TestChangeHistory::fill(int count) {
    RawTableFile raw(ledgerPath());
    raw.exec(QStringLiteral("BEGIN"));
    for (int i = 1; i <= count; ++i)
        raw.exec(QStringLiteral("INSERT INTO data (\"Text 80\", \"Castka\", \"Text 2 100\", "
                                "\"Kratky - Short\", _order) VALUES ('Řádek %1', %2, %3, %1, %4)")
                     .arg(i)
                     .arg(i * 10000)
                     .arg(i == 2 ? QStringLiteral("'doplněk'") : QStringLiteral("NULL"))
                     .arg(i * 1024));
    raw.exec(QStringLiteral("COMMIT"));
}

void TestChangeHistory::undoRedoEachChange_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("typed cell") << int(Change::TypedCell);
    QTest::newRow("row inserted above") << int(Change::InsertAbove);
    QTest::newRow("row appended") << int(Change::Append);
    QTest::newRow("middle row deleted") << int(Change::DeleteMiddle);
    QTest::newRow("last row deleted") << int(Change::DeleteLast);
    QTest::newRow("row colour") << int(Change::Colour);
    QTest::newRow("cells of many rows") << int(Change::CellWrites);
    QTest::newRow("long runs of one value") << int(Change::LongCellRuns);
    QTest::newRow("bulk walk is one step") << int(Change::BulkWalk);
    QTest::newRow("inserts that renumber the rows") << int(Change::InsertWithRenumber);
}

void TestChangeHistory::undoRedoEachChange() {
    QFETCH(int, change);
    fill(rowsFor(Change(change)));
    Table table;
    openLedger(table);
    const QVector<QVariantList> fileBefore = fileRows(ledgerPath());
    const QVector<QVariantList> memoryBefore = memoryRows(table);
    apply(Change(change), table);
    const QVector<QVariantList> fileAfter = fileRows(ledgerPath());
    const QVector<QVariantList> memoryAfter = memoryRows(table);
    QVERIFY(fileAfter != fileBefore);

    const int steps = stepsOf(Change(change));
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < steps; ++i)
            QVERIFY(table.undo());
        QVERIFY(!table.canUndo());
        QCOMPARE(fileRows(ledgerPath()), fileBefore);
        QCOMPARE(memoryRows(table), memoryBefore);
        for (int i = 0; i < steps; ++i)
            QVERIFY(table.redo());
        QVERIFY(!table.canRedo());
        QCOMPARE(fileRows(ledgerPath()), fileAfter);
        QCOMPARE(memoryRows(table), memoryAfter);
    }

    // What the file holds is whole after reopening, with nothing half taken back.
    QVERIFY(table.undo() || steps > 1);
    while (table.canUndo())
        table.undo();
    table.close();
    Table reopened;
    reopened.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    QCOMPARE(memoryRows(reopened), memoryBefore);
}

void TestChangeHistory::nothingRecordedWhileDisabledOrPaused() {
    fill(2);
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.edit();
    table.setText(ledgerField::Text, QStringLiteral("a"));
    table.post();
    QVERIFY(!table.canUndo());
    QVERIFY(!table.undo());

    table.setHistoryEnabled(true);
    {
        HistoryPause pause(table);
        activationWalk(table, QStringLiteral("Auto"));
    }
    QVERIFY(!table.canUndo());
    table.edit();
    table.setText(ledgerField::Text, QStringLiteral("b"));
    table.post();
    QVERIFY(table.canUndo());
    table.setHistoryEnabled(false);
    QVERIFY(!table.canUndo());
}

void TestChangeHistory::newChangeForgetsRedo() {
    fill(2);
    Table table;
    openLedger(table);
    QSignalSpy changed(&table, &Table::historyChanged);
    table.edit();
    table.setText(ledgerField::Text, QStringLiteral("a"));
    table.post();
    QVERIFY(table.undo());
    QVERIFY(table.canRedo());
    table.edit();
    table.setText(ledgerField::Text, QStringLiteral("b"));
    table.post();
    QVERIFY(!table.canRedo());
    QVERIFY(!table.redo());
    QCOMPARE(changed.count(), 3);
}

void TestChangeHistory::undoPostsPendingRowFirst() {
    fill(3);
    Table table;
    openLedger(table);
    table.setRecNo(3);
    table.edit();
    table.setText(ledgerField::Text, QStringLiteral("rozepsáno"));
    QVERIFY(table.undo()); // the pending edit is written, then taken back
    QCOMPARE(table.state(), Table::State::Browse);
    QCOMPARE(table.asString(ledgerField::Text), QStringLiteral("Řádek 3"));
    table.insert(); // a new row nobody filled in is dropped, not recorded
    QVERIFY(!table.undo());
    QCOMPARE(table.recordCount(), 3);
}

void TestChangeHistory::failedUndoChangesNothing() {
    fill(3);
    Table table;
    openLedger(table);
    table.setRecNo(2);
    table.remove();
    const QVector<QVariantList> file = fileRows(ledgerPath());
    const QVector<QVariantList> memory = memoryRows(table);
    test::refuseWrites(ledgerPath(), "INSERT");
    QVERIFY_THROWS_EXCEPTION(StorageError, table.undo());
    QCOMPARE(fileRows(ledgerPath()), file);
    QCOMPARE(memoryRows(table), memory);
    QVERIFY(table.canUndo()); // still there to be tried again
}

void TestChangeHistory::historyFollowsTheFile() {
    fill(2);
    Table table;
    openLedger(table);
    table.remove();
    table.close();
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    QVERIFY(table.canUndo()); // the same file again: a chart switched away and back
    QVERIFY(table.undo());
    QCOMPARE(table.recordCount(), 2);
    table.open(QStringLiteral("Data"), QStringLiteral("Unor.db"));
    QVERIFY(!table.canUndo() && !table.canRedo());
}

void TestChangeHistory::marksAreStepsAndGoWithTheirDelete() {
    fill(3);
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    Table& table = module.table();
    table.setHistoryEnabled(true);
    // As the grid does: a deleted row loses its mark.
    connect(&table, &Table::rowAboutToBeRemoved, &module, [&](int) {
        QSet<Bookmark> marks = module.marks();
        marks.remove(table.bookmark());
        module.setMarks(marks);
    });
    QSignalSpy restored(&module, &TDataModule2::marksRestored);
    const Bookmark second = table.bookmarkAt(1);
    module.setMarks({second});
    table.setRecNo(2);
    table.remove();
    QVERIFY(module.marks().isEmpty());

    QVERIFY(module.undo()); // row and mark together
    QCOMPARE(table.recordCount(), 3);
    QCOMPARE(table.bookmarkAt(1), second);
    QCOMPARE(module.marks(), QSet<Bookmark>{second});
    QCOMPARE(restored.count(), 1);
    QVERIFY(module.undo()); // the mark itself
    QVERIFY(module.marks().isEmpty());
    QVERIFY(!table.canUndo());
    QVERIFY(module.redo());
    QCOMPARE(module.marks(), QSet<Bookmark>{second});
}

void TestChangeHistory::totalFollowsUndo() {
    fill(3); // 1 + 2 + 3 Kč
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    module.table().setHistoryEnabled(true);
    module.ReCalc();
    QSignalSpy totals(&module, &TDataModule2::totalChanged);
    module.table().edit();
    module.table().setMoney(ledgerField::HiddenAmount, Money::fromUnits(1505000));
    module.postRow();
    QCOMPARE(module.total(), MoneySum(Money::fromUnits(60000 + 1505000)));
    QVERIFY(module.undo());
    QCOMPARE(module.total(), MoneySum(Money::fromKoruny(6)));
    QVERIFY(module.redo());
    QCOMPARE(module.total(), MoneySum(Money::fromUnits(1565000)));
    QCOMPARE(totals.count(), 3);
}

void TestChangeHistory::rowHiddenByFilterComesBackHidden() {
    fill(4);
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    Table& table = module.table();
    table.setHistoryEnabled(true);
    module.setMarks({table.bookmarkAt(0), table.bookmarkAt(3)});
    module.setFilterOn(true);
    table.last();
    table.remove();
    QCOMPARE(table.recordCount(), 1);
    QVERIFY(module.undo());
    QCOMPARE(table.recordCount(), 2);
    QCOMPARE(table.storedRowCount(), 4);
    QCOMPARE(table.storedRowOfVisible(1), 3);
}

QTEST_GUILESS_MAIN(TestChangeHistory)
#include "tst_change_history.moc"
