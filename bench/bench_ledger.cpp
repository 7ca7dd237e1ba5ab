// The current ledger against plain SQLite doing the same work: Soubor with the activation walk
// (numbers scrambled, shifted by one row put on top, and unchanged), ReCalc, insert above the
// first row with its post, delete (alone, and with the activation that follows the delete
// question), the activation of a month with 500 regular payments to check; 10 000 and 32 000
// rows.
#include "bench/plain_sqlite.h"
#include "storage/data_folders.h"
#include "storage/due_payments.h"
#include "storage/layouts.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"
#include "tests/support/payment_rows.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace zlatkor;
using zlatkor::bench::PlainDb;
using zlatkor::bench::PlainInsertAboveFirst;

namespace {

const QString LedgerName = monthFileName(1);

// A program folder of its own holding Data/Leden.db, made the current directory.
class LedgerFolder {
public:
    explicit LedgerFolder(int rows) : m_folder(true), m_rows(rows) {
        QDir(m_folder.path()).mkpath(dataFolder());
        refill();
    }
    QString path() const { return m_folder.filePath(dataFolder() + QLatin1Char('/') + LedgerName); }
    int rows() const { return m_rows; }
    void refill() const {
        QFile::remove(path());
        test::createLedgerFile(path(), m_rows, 40);
    }
    // Running numbers out of order, as after rows were moved about in another program.
    void scramble() const {
        test::RawTableFile(path()).exec(
            QStringLiteral("UPDATE data SET \"Kratky - Short\" = (rowid * 7919) % %1 + 1")
                .arg(m_rows));
    }
    // A new row above the first one, so every running number after it moves by one.
    void insertAboveFirst() const {
        test::RawTableFile(path()).exec(
            QStringLiteral("INSERT INTO data (\"Text 80\", \"Text 2 100\", _order) "
                           "SELECT 'Nový řádek', 'Doplněk', MIN(_order) - 1024 FROM data"));
    }

private:
    test::TempProgramFolder m_folder;
    int m_rows;
};

struct PlainRow {
    sqlite3_int64 rowid;
    sqlite3_int64 number;
};

// Every column of every row in row order, as an open reads them; keeps what the walk needs.
std::vector<PlainRow> readAll(PlainDb& db) {
    std::vector<PlainRow> rows;
    sqlite3_stmt* select =
        db.prepare("SELECT rowid, \"Kratky - Short\", * FROM data ORDER BY _order");
    const int columns = sqlite3_column_count(select);
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int i = 2; i < columns; ++i) {
            if (sqlite3_column_type(select, i) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(select, i));
        }
        rows.push_back({sqlite3_column_int64(select, 0), sqlite3_column_int64(select, 1)});
    }
    return rows;
}

// Writes the running numbers 1..N that differ, in one transaction.
void plainRenumber(PlainDb& db, const std::vector<PlainRow>& rows) {
    sqlite3_stmt* update = db.prepare("UPDATE data SET \"Kratky - Short\" = ? WHERE rowid = ?");
    bool writing = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const sqlite3_int64 number = sqlite3_int64(i + 1);
        if (rows[i].number == number)
            continue;
        if (!writing) {
            db.exec("BEGIN IMMEDIATE");
            writing = true;
        }
        sqlite3_bind_int64(update, 1, number);
        sqlite3_bind_int64(update, 2, rows[i].rowid);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    if (writing)
        db.exec("COMMIT");
    db.finalize(update);
}

// The activation floor: read the table, then write the changed running numbers in one
// transaction (the fixture's supplements are all filled, so only numbers change).
void plainActivation(const QString& path) {
    PlainDb db(path);
    db.exec("BEGIN");
    const std::vector<PlainRow> rows = readAll(db);
    db.exec("COMMIT");
    plainRenumber(db, rows);
}

qint64 plainTotal(sqlite3_stmt* select, PlainDb& db) {
    db.exec("BEGIN");
    qint64 total = 0;
    while (sqlite3_step(select) == SQLITE_ROW)
        total += sqlite3_column_int64(select, 0) + sqlite3_column_int64(select, 1);
    sqlite3_reset(select);
    db.exec("COMMIT");
    return total;
}

const char* TotalSql = "SELECT \"Castka\", \"Cena\" FROM data ORDER BY _order";

// Soubor with the activation walk, after `change` altered the file while the table was closed.
void moduleActivationAfter(benchmark::State& state, void (LedgerFolder::*change)() const) {
    LedgerFolder folder(int(state.range(0)));
    TDataModule2 module;
    for (auto _ : state) {
        state.PauseTiming();
        module.table().close();
        (folder.*change)();
        state.ResumeTiming();
        module.Soubor(LedgerName);
        activationWalk(module.table(), QString());
    }
}

// The same work in plain SQLite.
void plainActivationAfter(benchmark::State& state, void (LedgerFolder::*change)() const) {
    LedgerFolder folder(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        (folder.*change)();
        state.ResumeTiming();
        plainActivation(folder.path());
    }
}

void BM_FirstActivation_Module(benchmark::State& state) {
    moduleActivationAfter(state, &LedgerFolder::scramble);
}

// The walk alone on an open table, to tell its share from the open's.
void BM_FirstActivationWalkOnly_Module(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    TDataModule2 module;
    module.Soubor(LedgerName);
    for (auto _ : state) {
        state.PauseTiming();
        folder.scramble();
        module.table().refresh();
        state.ResumeTiming();
        activationWalk(module.table(), QString());
    }
}

void BM_FirstActivation_Sqlite(benchmark::State& state) {
    plainActivationAfter(state, &LedgerFolder::scramble);
}

// The walk's writes alone: every running number changed, the rows already read.
void BM_FirstActivationWalkOnly_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    PlainDb db(folder.path());
    for (auto _ : state) {
        state.PauseTiming();
        folder.scramble();
        db.exec("BEGIN");
        const std::vector<PlainRow> rows = readAll(db);
        db.exec("COMMIT");
        state.ResumeTiming();
        plainRenumber(db, rows);
    }
}

// Opening after one row was put above the first one: every running number moves by one.
void BM_ShiftedActivation_Module(benchmark::State& state) {
    moduleActivationAfter(state, &LedgerFolder::insertAboveFirst);
}

void BM_ShiftedActivation_Sqlite(benchmark::State& state) {
    plainActivationAfter(state, &LedgerFolder::insertAboveFirst);
}

void BM_RepeatActivation_Module(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    TDataModule2 module;
    for (auto _ : state) {
        module.Soubor(LedgerName);
        activationWalk(module.table(), QString());
    }
}

// The window coming back from a dialog: the walk alone, the table already open.
void BM_RepeatActivationWalkOnly_Module(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    TDataModule2 module;
    module.Soubor(LedgerName);
    for (auto _ : state)
        activationWalk(module.table(), QString());
}

void BM_RepeatActivation_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    for (auto _ : state)
        plainActivation(folder.path());
}

void BM_ReCalc_Module(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    TDataModule2 module;
    module.Soubor(LedgerName);
    for (auto _ : state) {
        module.ReCalc();
        benchmark::DoNotOptimize(module.total());
    }
}

void BM_ReCalc_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    PlainDb db(folder.path());
    sqlite3_stmt* select = db.prepare(TotalSql);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainTotal(select, db));
}

// The post recomputes the total, as every written row does.
void BM_InsertAboveFirst_Module(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    TDataModule2 module;
    module.Soubor(LedgerName);
    Table& table = module.table();
    for (auto _ : state) {
        table.first();
        table.insert();
        table.setText(ledgerField::Text, QStringLiteral("Nový řádek"));
        table.setMoney(ledgerField::Amount, Money::fromKoruny(-100));
        module.postRow();
    }
}

void BM_InsertAboveFirst_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    PlainDb db(folder.path());
    PlainInsertAboveFirst insert(db, state.range(0));
    sqlite3_stmt* select = db.prepare(TotalSql);
    for (auto _ : state) {
        insert.run();
        benchmark::DoNotOptimize(plainTotal(select, db));
    }
}

// Deleting empties the table: past half of it, a full one comes back, untimed.
void refillWhenHalfGone(benchmark::State& state, const LedgerFolder& folder, TDataModule2& module) {
    if (module.table().recordCount() >= folder.rows() / 2)
        return;
    state.PauseTiming();
    module.table().close();
    folder.refill();
    module.Soubor(LedgerName);
    state.ResumeTiming();
}

void BM_DeleteRow_Module(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    TDataModule2 module;
    module.Soubor(LedgerName);
    for (auto _ : state) {
        refillWhenHalfGone(state, folder, module);
        module.table().setRecNo(module.table().recordCount() / 2);
        module.deleteRow();
    }
}

void BM_DeleteRow_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    auto db = std::make_unique<PlainDb>(folder.path());
    sqlite3_stmt* remove = db->prepare("DELETE FROM data WHERE rowid = ?");
    sqlite3_int64 rowid = folder.rows() / 2;
    for (auto _ : state) {
        if (rowid > folder.rows()) {
            state.PauseTiming();
            db.reset();
            folder.refill();
            db = std::make_unique<PlainDb>(folder.path());
            remove = db->prepare("DELETE FROM data WHERE rowid = ?");
            rowid = folder.rows() / 2;
            state.ResumeTiming();
        }
        db->exec("BEGIN IMMEDIATE");
        sqlite3_bind_int64(remove, 1, rowid++);
        sqlite3_step(remove);
        sqlite3_reset(remove);
        db->exec("COMMIT");
    }
}

// The delete as the user waits on it: the row goes, the window comes back from the question
// and renumbers the rows below it.
void BM_DeleteThenActivation_Module(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    TDataModule2 module;
    module.Soubor(LedgerName);
    for (auto _ : state) {
        refillWhenHalfGone(state, folder, module);
        module.table().setRecNo(module.table().recordCount() / 2);
        module.deleteRow();
        module.ReCalc();
        activationWalk(module.table(), QString());
    }
}

void BM_DeleteThenActivation_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    auto db = std::make_unique<PlainDb>(folder.path());
    std::vector<PlainRow> rows = readAll(*db);
    sqlite3_stmt* remove = db->prepare("DELETE FROM data WHERE rowid = ?");
    sqlite3_stmt* select = db->prepare(TotalSql);
    for (auto _ : state) {
        if (rows.size() < size_t(folder.rows() / 2)) {
            state.PauseTiming();
            db.reset();
            folder.refill();
            db = std::make_unique<PlainDb>(folder.path());
            rows = readAll(*db);
            remove = db->prepare("DELETE FROM data WHERE rowid = ?");
            select = db->prepare(TotalSql);
            state.ResumeTiming();
        }
        const auto middle = rows.begin() + std::ptrdiff_t(rows.size() / 2 - 1);
        db->exec("BEGIN IMMEDIATE");
        sqlite3_bind_int64(remove, 1, middle->rowid);
        sqlite3_step(remove);
        sqlite3_reset(remove);
        db->exec("COMMIT");
        rows.erase(middle);
        benchmark::DoNotOptimize(plainTotal(select, *db));
        plainRenumber(*db, rows);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].number = sqlite3_int64(i + 1);
    }
}

// 500 regular payments of the month list, all within their time and all already written into
// January: each is checked, none is asked about (the questions are the user's time).
constexpr int PaymentCount = 500;
const QDate PaymentsToday(2026, 5, 20);

void addPaymentList(const LedgerFolder& folder) {
    const QString path = QFileInfo(folder.path()).dir().filePath(paymentFileName(1));
    createTableFile(path, paymentLayout());
    QList<test::PaymentRow> rows;
    for (int i = 0; i < PaymentCount; ++i)
        rows.append({QStringLiteral("Platba %1").arg(i + 1),
                     PaymentsToday.addDays(30 + i),
                     PaymentsToday.addYears(-1),
                     -100000 - i,
                     {1}});
    test::addPayments(path, rows);
}

// Opening January as the window does it: Soubor, the activation walk, the due-payment check.
void BM_PaymentsActivation_Module(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    addPaymentList(folder);
    TDataModule2 module;
    Table payments;
    const AskQuestion never = [](const QString&, const QString&, int) { return false; };
    for (auto _ : state) {
        state.PauseTiming();
        module.table().close();
        folder.scramble();
        state.ResumeTiming();
        module.Soubor(LedgerName);
        activationWalk(module.table(), QString());
        benchmark::DoNotOptimize(offerDuePayments(module, payments, 1, PaymentsToday, never));
    }
}

// Every payment of the list read and checked for January, in plain SQLite.
int plainDueCheck(const LedgerFolder& folder) {
    static const QByteArray today = PaymentsToday.toString(Qt::ISODate).toUtf8();
    PlainDb db(QFileInfo(folder.path()).dir().filePath(paymentFileName(1)));
    sqlite3_stmt* select = db.prepare("SELECT rowid, * FROM data ORDER BY _order");
    const int columns = sqlite3_column_count(select);
    int due = 0;
    db.exec("BEGIN");
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int i = 1; i < columns; ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(select, i));
        const char* end = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        if (end && today < QByteArray(end) && sqlite3_column_int(select, 5) == 0)
            ++due;
    }
    db.exec("COMMIT");
    return due;
}

// The same in plain SQLite: the activation floor, then every payment read and checked.
void BM_PaymentsActivation_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    addPaymentList(folder);
    for (auto _ : state) {
        state.PauseTiming();
        folder.scramble();
        state.ResumeTiming();
        plainActivation(folder.path());
        benchmark::DoNotOptimize(plainDueCheck(folder));
    }
}

// The due-payment check alone, the ledger already open and numbered.
void BM_PaymentsCheckOnly_Module(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    addPaymentList(folder);
    TDataModule2 module;
    module.Soubor(LedgerName);
    Table payments;
    const AskQuestion never = [](const QString&, const QString&, int) { return false; };
    for (auto _ : state)
        benchmark::DoNotOptimize(offerDuePayments(module, payments, 1, PaymentsToday, never));
}

void BM_PaymentsCheckOnly_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    addPaymentList(folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainDueCheck(folder));
}

} // namespace

BENCHMARK(BM_FirstActivation_Module)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstActivationWalkOnly_Module)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstActivationWalkOnly_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstActivation_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftedActivation_Module)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftedActivation_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatActivation_Module)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatActivationWalkOnly_Module)
    ->Arg(10000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatActivation_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReCalc_Module)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReCalc_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertAboveFirst_Module)->Arg(10000)->Arg(32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertAboveFirst_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteRow_Module)->Arg(10000)->Arg(32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteRow_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteThenActivation_Module)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteThenActivation_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PaymentsActivation_Module)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaymentsActivation_Sqlite)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaymentsCheckOnly_Module)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaymentsCheckOnly_Sqlite)->Arg(32000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
