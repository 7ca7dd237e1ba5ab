// The database window's tools against plain SQLite doing the same work, 10 000 and 32 000 rows:
// a search through every row without a match, the marked-rows filter on and off with 100 marks
// and the total each time, a replacement of every row's supplement with the total, one undo of
// that replacement, and the count of rows with hidden data.
#include "bench/plain_sqlite.h"
#include "ledger_window/module/ledger_search.h"
#include "ledger_window/module/supplement_replace.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QLocale>
#include <QSet>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace zlatkor;
using zlatkor::bench::PlainDb;

namespace {

// Each pair of benchmarks measures one tool twice: the _Ours half drives it through an OpenLedger,
// the _Sqlite half does equivalent work with prepared statements on a PlainDb. Both halves build
// their own ToolFolder from the row count in state.range(0), so they start from equal files and
// leave nothing to each other. Building, opening and preparing come before the timed loop. What a
// pass changes is turned round or put back by the next pass or the same one, so that the passes do
// comparable work.
const QString LedgerName = monthFileName(1);
const QString Searched = QStringLiteral("nenalezeno");
// Marks are spread evenly over the ledger: one row in 100 with 10 000 rows, one in 320 with 32
// 000.
constexpr int MarkCount = 100;

// A program folder holding Data/Leden.db: every supplement "Byt", every 50th row with a hidden
// amount, made the current directory.
class ToolFolder {
public:
    // The order matters: the data folder must exist before the ledger file can be created in it,
    // and the file before its rows can be changed. The default locale is set for the whole
    // process, before a ledger is opened.
    explicit ToolFolder(int rows) : m_folder(true) {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        QDir(m_folder.path()).mkpath(dataFolder());
        test::createLedgerFile(path(), rows, 40);
        test::RawTableFile raw(path());
        // Without a WHERE clause this reaches every row, so a replacement of "Byt" later has every
        // row to change.
        raw.exec(QStringLiteral("UPDATE data SET \"Text 2 100\" = 'Byt'"));
        // With rowids from 1 to 10 000 this picks 50, 100, ... 10 000, which is 200 rows; with 32
        // 000 rows it picks 640.
        raw.exec(QStringLiteral("UPDATE data SET \"Cena\" = 150000 WHERE rowid % 50 = 0"));
    }
    QString path() const { return m_folder.filePath(dataFolder() + QLatin1Char('/') + LedgerName); }

private:
    test::TempProgramFolder m_folder;
};

// The ledger as the database window holds it: open, its history on.
struct OpenLedger {
    // Soubor() gets a bare file name without a folder, so the ToolFolder has to be built, and be
    // the current directory, before this body runs.
    explicit OpenLedger(int rows) : folder(rows) {
        module.Soubor(LedgerName);
        module.table().setHistoryEnabled(true);
    }
    // Declared before the module on purpose: members are built in this order and destroyed in
    // reverse, so the module is gone before the folder that holds its file.
    ToolFolder folder;
    TDataModule2 module;
};

// Expects a statement whose first two columns are amounts; a NULL amount reads as 0. The reset at
// the end lets the next pass run the same statement from its first row.
qint64 plainTotal(PlainDb& db, sqlite3_stmt* select) {
    qint64 total = 0;
    while (sqlite3_step(select) == SQLITE_ROW)
        total += sqlite3_column_int64(select, 0) + sqlite3_column_int64(select, 1);
    sqlite3_reset(select);
    benchmark::DoNotOptimize(db.handle());
    return total;
}

// --- search --------------------------------------------------------------------

void BM_SearchNoMatch_Ours(benchmark::State& state) {
    OpenLedger ledger(int(state.range(0)));
    for (auto _ : state) {
        // A new search object for each pass, so no position or result of the former pass carries
        // over; its construction is timed too.
        LedgerSearch search(ledger.module.table());
        benchmark::DoNotOptimize(search.start(SearchField::Text, Searched));
    }
}

// Every text read in row order, upper-cased and compared the same way.
void BM_SearchNoMatch_Sqlite(benchmark::State& state) {
    ToolFolder folder(int(state.range(0)));
    PlainDb db(folder.path());
    sqlite3_stmt* select = db.prepare("SELECT \"Text 80\" FROM data ORDER BY _order");
    // The wanted text is upper-cased once, outside the loop; only the rows' texts are converted in
    // each pass.
    const QString wanted = Searched.toUpper();
    for (auto _ : state) {
        db.exec("BEGIN");
        bool found = false;
        while (!found && sqlite3_step(select) == SQLITE_ROW) {
            // The pointer belongs to SQLite and holds only until the next step or reset, so the
            // text is turned into a QString at once. A NULL text gives a null pointer and 0 bytes,
            // hence a null string that matches nothing.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            found =
                QString::fromUtf8(text, sqlite3_column_bytes(select, 0)).toUpper().contains(wanted);
        }
        // The loop may end early on a match, with the SELECT still active; the reset ends the read
        // before COMMIT and rewinds it for the next pass.
        sqlite3_reset(select);
        db.exec("COMMIT");
        benchmark::DoNotOptimize(found);
    }
}

// --- filter --------------------------------------------------------------------

void BM_FilterOnOff_Ours(benchmark::State& state) {
    OpenLedger ledger(int(state.range(0)));
    Table& table = ledger.module.table();
    QSet<Bookmark> marks;
    // Positions are i * rows / 100: 0, 100, ... 9900 for 10 000 rows. The bookmarks are taken
    // while the filter is still off.
    for (int i = 0; i < MarkCount; ++i)
        marks.insert(table.bookmarkAt(i * table.storedRowCount() / MarkCount));
    ledger.module.setMarks(marks);
    for (auto _ : state) {
        // A pass goes on, total, off, total, and so ends in the state in which it began; the next
        // pass again has a real switch to make.
        ledger.module.setFilterOn(true);
        ledger.module.ReCalc();
        ledger.module.setFilterOn(false);
        ledger.module.ReCalc();
        benchmark::DoNotOptimize(ledger.module.total());
    }
}

void BM_FilterOnOff_Sqlite(benchmark::State& state) {
    const int rows = int(state.range(0));
    ToolFolder folder(rows);
    PlainDb db(folder.path());
    // A TEMP table belongs to the connection and leaves the ledger file as it is. Its INTEGER
    // PRIMARY KEY is the rowid itself, so testing a mark is a direct key lookup.
    db.exec("CREATE TEMP TABLE marks (id INTEGER PRIMARY KEY)");
    sqlite3_stmt* mark = db.prepare("INSERT INTO marks VALUES (?)");
    for (int i = 0; i < MarkCount; ++i) {
        // Rowids start at 1 where positions start at 0, hence the + 1: 1, 101, ... 9901 for 10 000
        // rows.
        sqlite3_bind_int64(mark, 1, i * rows / MarkCount + 1);
        sqlite3_step(mark);
        sqlite3_reset(mark);
    }
    sqlite3_stmt* marked = db.prepare("SELECT \"Castka\", \"Cena\" FROM data WHERE rowid IN "
                                      "(SELECT id FROM marks) ORDER BY _order");
    sqlite3_stmt* all = db.prepare("SELECT \"Castka\", \"Cena\" FROM data ORDER BY _order");
    for (auto _ : state) {
        db.exec("BEGIN");
        benchmark::DoNotOptimize(plainTotal(db, marked));
        benchmark::DoNotOptimize(plainTotal(db, all));
        db.exec("COMMIT");
    }
}

// --- replacement and its undo ----------------------------------------------------

// Every supplement changes; the history is emptied between runs, untimed, so it does not grow.
void BM_Replace_Ours(benchmark::State& state) {
    OpenLedger ledger(int(state.range(0)));
    Table& table = ledger.module.table();
    // The two texts change places after each pass: "Byt" to "Dům", then "Dům" to "Byt". Without
    // the swap the second pass would find nothing to replace.
    QString from = QStringLiteral("Byt"), to = QStringLiteral("Dům");
    for (auto _ : state) {
        benchmark::DoNotOptimize(replaceSupplements(table, from, to));
        state.PauseTiming();
        table.history().clear();
        std::swap(from, to);
        state.ResumeTiming();
    }
}

// One UPDATE of the matching rows and the total, in one transaction.
void BM_Replace_Sqlite(benchmark::State& state) {
    ToolFolder folder(int(state.range(0)));
    PlainDb db(folder.path());
    sqlite3_stmt* update =
        db.prepare("UPDATE data SET \"Text 2 100\" = ? WHERE \"Text 2 100\" = ?");
    sqlite3_stmt* total = db.prepare("SELECT \"Castka\", \"Cena\" FROM data ORDER BY _order");
    QByteArray from = QStringLiteral("Byt").toUtf8(), to = QStringLiteral("Dům").toUtf8();
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        // The length is in bytes, not characters: "Dům" is 4 bytes in UTF-8. SQLITE_STATIC means
        // SQLite keeps the pointer without copying, so both arrays must stay alive and unchanged
        // until the step is done; the swap therefore comes after it.
        sqlite3_bind_text(update, 1, to.constData(), int(to.size()), SQLITE_STATIC);
        sqlite3_bind_text(update, 2, from.constData(), int(from.size()), SQLITE_STATIC);
        sqlite3_step(update);
        sqlite3_reset(update);
        db.exec("COMMIT");
        // The total is read after COMMIT, once the new supplements are stored.
        benchmark::DoNotOptimize(plainTotal(db, total));
        std::swap(from, to);
    }
}

void BM_ReplaceUndo_Ours(benchmark::State& state) {
    OpenLedger ledger(int(state.range(0)));
    Table& table = ledger.module.table();
    for (auto _ : state) {
        state.PauseTiming();
        // Only the undo is timed, so the replacement it takes back is made while the clock is
        // paused. The undo restores "Byt", which gives the next pass the same rows to replace.
        replaceSupplements(table, QStringLiteral("Byt"), QStringLiteral("Dům"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(ledger.module.undo());
    }
}

// What an undo must do at the least: each changed row's former supplement written back by its
// rowid, in one transaction, and the total.
void BM_ReplaceUndo_Sqlite(benchmark::State& state) {
    ToolFolder folder(int(state.range(0)));
    PlainDb db(folder.path());
    sqlite3_stmt* replace =
        db.prepare("UPDATE data SET \"Text 2 100\" = 'Dům' WHERE \"Text 2 100\" = 'Byt'");
    sqlite3_stmt* restore = db.prepare("UPDATE data SET \"Text 2 100\" = ? WHERE rowid = ?");
    sqlite3_stmt* rowids = db.prepare("SELECT rowid FROM data ORDER BY _order");
    sqlite3_stmt* total = db.prepare("SELECT \"Castka\", \"Cena\" FROM data ORDER BY _order");
    std::vector<sqlite3_int64> changed;
    // Every supplement starts as "Byt", so the rows to restore are all rows; their ids are
    // gathered once, in row order, and stay valid because no pass adds or deletes a row.
    while (sqlite3_step(rowids) == SQLITE_ROW)
        changed.push_back(sqlite3_column_int64(rowids, 0));
    const QByteArray before = QStringLiteral("Byt").toUtf8();
    for (auto _ : state) {
        state.PauseTiming();
        // Runs outside a BEGIN, so SQLite commits it by itself before the timed transaction
        // starts.
        sqlite3_step(replace);
        sqlite3_reset(replace);
        state.ResumeTiming();
        // One transaction for all the restoring updates; without it each of the 10 000 or 32 000
        // would be a commit of its own.
        db.exec("BEGIN IMMEDIATE");
        // Goes backwards, the last changed row first, as an undo retraces its steps.
        for (auto it = changed.rbegin(); it != changed.rend(); ++it) {
            sqlite3_bind_text(restore, 1, before.constData(), int(before.size()), SQLITE_STATIC);
            sqlite3_bind_int64(restore, 2, *it);
            sqlite3_step(restore);
            sqlite3_reset(restore);
        }
        db.exec("COMMIT");
        benchmark::DoNotOptimize(plainTotal(db, total));
    }
}

// --- rows with hidden data ---------------------------------------------------------

void BM_HiddenCount_Ours(benchmark::State& state) {
    OpenLedger ledger(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(countHiddenRows(ledger.module.table()));
}

void BM_HiddenCount_Sqlite(benchmark::State& state) {
    ToolFolder folder(int(state.range(0)));
    PlainDb db(folder.path());
    // IFNULL treats a missing amount as 0 and a missing memo as empty, so neither counts as hidden
    // data. A row that has both counts once.
    sqlite3_stmt* count = db.prepare("SELECT COUNT(*) FROM data WHERE IFNULL(\"Cena\", 0) <> 0 "
                                     "OR IFNULL(\"Memo Polozka 10\", '') <> ''");
    for (auto _ : state) {
        sqlite3_step(count);
        benchmark::DoNotOptimize(sqlite3_column_int(count, 0));
        // COUNT(*) gives a single row and the statement is stepped just once, so it is still
        // active here; the column must be read before this reset, and the reset must come before
        // the next step.
        sqlite3_reset(count);
    }
}

} // namespace

// The name is pasted into both functions: ZLATKOR_PAIR(Replace) registers BM_Replace_Ours and then
// BM_Replace_Sqlite, each with both row counts. The last statement has no semicolon, as the line
// that uses the macro supplies it.
#define ZLATKOR_PAIR(work)                                                                         \
    BENCHMARK(BM_##work##_Ours)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);            \
    BENCHMARK(BM_##work##_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond)

ZLATKOR_PAIR(SearchNoMatch);
ZLATKOR_PAIR(FilterOnOff);
ZLATKOR_PAIR(Replace);
ZLATKOR_PAIR(ReplaceUndo);
ZLATKOR_PAIR(HiddenCount);

// This main() creates no Qt application object, so code measured here must do without an event
// loop and fonts.
BENCHMARK_MAIN();
