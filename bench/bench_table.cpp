// The table engine against plain SQLite doing the same work: open and walk, renumber,
// insert above the first row, sum of amounts; ledgers of 10 000 and 32 000 rows.
#include "bench/plain_sqlite.h"
#include "storage/layouts.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

using namespace zlatkor;
using zlatkor::bench::PlainDb;
using zlatkor::bench::PlainInsertAboveFirst;

namespace {

// Every benchmark works on a ledger file of its own, named after its purpose and row count, in one
// temporary folder that is created at first use and removed at exit. The _Table halves open it
// through Table by folder and file name and move a cursor over it; the _Sqlite halves go to the
// same kind of file by its full path, mostly with prepared statements on a PlainDb. Files are
// always made before the timed loop. Opening is timed only in the open-and-walk pair; the others
// open once and repeat their work on the open ledger.
QTemporaryDir& benchDir() {
    static QTemporaryDir dir;
    return dir;
}

// A fresh ledger of `rows` rows under its own name.
QString freshLedger(int rows, const char* purpose) {
    // For example "renumber-plain-10000.db".
    const QString path =
        benchDir().filePath(QStringLiteral("%1-%2.db").arg(QLatin1String(purpose)).arg(rows));
    // The library may run a benchmark function more than once for one row count, and the file of
    // the former run would still be there with its changes. When there is none, remove() merely
    // returns false.
    QFile::remove(path);
    test::createLedgerFile(path, rows, 40);
    return path;
}

// Row ids in row order, as the plain walks need them.
std::vector<sqlite3_int64> rowidsInOrder(PlainDb& db) {
    std::vector<sqlite3_int64> rowids;
    // Sorted by _order, because that column, not the rowid, gives a row its place: a row inserted
    // at the top gets a place before older rowids.
    sqlite3_stmt* select = db.prepare("SELECT rowid FROM data ORDER BY _order");
    while (sqlite3_step(select) == SQLITE_ROW)
        rowids.push_back(sqlite3_column_int64(select, 0));
    db.finalize(select);
    return rowids;
}

void BM_OpenWalk_Table(benchmark::State& state) {
    const QString path = freshLedger(int(state.range(0)), "open");
    const QString folder = benchDir().path();
    const QString name = QFileInfo(path).fileName();
    for (auto _ : state) {
        // Declared inside the loop, so each pass opens the ledger anew and also pays for closing
        // it.
        Table table;
        table.open(folder, name, &ledgerLayout());
        qint64 rows = 0;
        for (table.first(); !table.eof(); table.next())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}

// Every column of every row, in row order, read with the accessor of its kind.
void BM_OpenWalk_Sqlite(benchmark::State& state) {
    const QString path = freshLedger(int(state.range(0)), "open-plain");
    for (auto _ : state)
        benchmark::DoNotOptimize(zlatkor::bench::readEveryRow(path));
}

void BM_Renumber_Table(benchmark::State& state) {
    const QString path = freshLedger(int(state.range(0)), "renumber");
    Table table;
    table.open(benchDir().path(), QFileInfo(path).fileName(), &ledgerLayout());
    int shift = 0;
    for (auto _ : state) {
        ++shift; // every pass changes every row
        // Taken before the walk starts. With an empty table the loop below is never entered, so
        // the remainder is never taken by 0.
        const int count = table.recordCount();
        int number = 0;
        BulkWalk walk(table);
        for (table.first(); !table.eof(); table.next()) {
            table.edit();
            // With 10 000 rows and shift 1 the first row gets (0 + 1) % 10000 + 1 = 2 and the last
            // (9999 + 1) % 10000 + 1 = 1; with shift 2 the first gets 3. The numbers are always 1
            // to count, each used once.
            table.setInteger(ledgerField::Number, (number++ + shift) % count + 1);
        }
        walk.commit();
    }
}

void BM_Renumber_Sqlite(benchmark::State& state) {
    const QString path = freshLedger(int(state.range(0)), "renumber-plain");
    PlainDb db(path);
    // Read once, untimed. The updates change neither rowid nor _order, so the list holds for all
    // passes.
    const std::vector<sqlite3_int64> rowids = rowidsInOrder(db);
    sqlite3_stmt* update = db.prepare("UPDATE data SET \"Kratky - Short\" = ? WHERE rowid = ?");
    int shift = 0;
    for (auto _ : state) {
        ++shift;
        const int count = int(rowids.size());
        // The write lock is taken at the start and all updates share one commit; otherwise each
        // row would be committed separately.
        db.exec("BEGIN IMMEDIATE");
        for (int i = 0; i < count; ++i) {
            // The same formula as in the Table half, with i as the row's position, so both write
            // the same numbers.
            sqlite3_bind_int(update, 1, (i + shift) % count + 1);
            sqlite3_bind_int64(update, 2, rowids[size_t(i)]);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        db.exec("COMMIT");
    }
    // Finalized while the connection is still open, as SQLite will not fully close one that has
    // live statements.
    db.finalize(update);
}

void BM_InsertAboveFirst_Table(benchmark::State& state) {
    const QString path = freshLedger(int(state.range(0)), "insert");
    Table table;
    table.open(benchDir().path(), QFileInfo(path).fileName(), &ledgerLayout());
    for (auto _ : state) {
        // Goes back to the top in each pass, so that insert() works above the first row. The
        // ledger grows by one row a pass and is not cut back between passes.
        table.first();
        table.insert();
        table.setText(ledgerField::Text, QStringLiteral("Nový řádek"));
        table.setMoney(ledgerField::Amount, Money::fromKoruny(-100));
        table.post();
    }
}

// The floor: one INSERT per row in its own transaction, order key and number known.
void BM_InsertAboveFirst_Sqlite(benchmark::State& state) {
    const QString path = freshLedger(int(state.range(0)), "insert-plain");
    PlainDb db(path);
    // Made once from the open connection and the starting row count; only run() is timed.
    PlainInsertAboveFirst insert(db, state.range(0));
    for (auto _ : state)
        insert.run();
}

void BM_SumAmounts_Table(benchmark::State& state) {
    const QString path = freshLedger(int(state.range(0)), "sum");
    Table table;
    table.open(benchDir().path(), QFileInfo(path).fileName(), &ledgerLayout());
    for (auto _ : state) {
        Money total;
        // Switched off for the walk and on again after it, in every pass, so the calls stay paired
        // and their cost is part of the measurement.
        table.disableControls();
        for (table.first(); !table.eof(); table.next())
            total += table.asMoney(ledgerField::Amount);
        table.enableControls();
        benchmark::DoNotOptimize(total);
    }
}

void BM_SumAmounts_Sqlite(benchmark::State& state) {
    const QString path = freshLedger(int(state.range(0)), "sum-plain");
    PlainDb db(path);
    sqlite3_stmt* select = db.prepare("SELECT \"Castka\" FROM data ORDER BY _order");
    for (auto _ : state) {
        db.exec("BEGIN");
        qint64 total = 0;
        while (sqlite3_step(select) == SQLITE_ROW)
            total += sqlite3_column_int64(select, 0);
        // Ends the read before COMMIT and makes the statement ready for the next pass.
        sqlite3_reset(select);
        db.exec("COMMIT");
        benchmark::DoNotOptimize(total);
    }
    db.finalize(select);
}

} // namespace

BENCHMARK(BM_OpenWalk_Table)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWalk_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Renumber_Table)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Renumber_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
// One pass inserts a single row, so this pair is shown in microseconds; the others go through the
// whole ledger and are shown in milliseconds.
BENCHMARK(BM_InsertAboveFirst_Table)->Arg(10000)->Arg(32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertAboveFirst_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SumAmounts_Table)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumAmounts_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
