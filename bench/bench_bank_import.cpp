// A GPC statement of many rows read, checked against the twelve months and written into them,
// beside plain SQLite inserting the same rows into the same empty month files.
#include "bank_import/module/gpc_reader.h"
#include "bank_import/module/import_plan.h"
#include "bank_import/module/import_writer.h"
#include "plain_sqlite.h"
#include "storage/data_folders.h"
#include "tests/bank_import/statement_fixtures.h"
#include "tests/support/raw_table_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zlatkor;

namespace {

constexpr int Year = 2026;

QTemporaryDir& benchDir() {
    static QTemporaryDir dir;
    return dir;
}

QString dataPath() {
    return benchDir().filePath(QStringLiteral("Data"));
}

QString pristinePath() {
    return benchDir().filePath(QStringLiteral("empty.db"));
}

// Every month empty again: the pristine empty ledger copied over each month file.
void emptyMonths() {
    if (!QFile::exists(pristinePath())) {
        QDir().mkpath(dataPath());
        test::createLedgerFile(pristinePath(), 0);
    }
    for (int month = 1; month <= 12; ++month) {
        const QString path = dataPath() + QLatin1Char('/') + monthFileName(month);
        QFile::remove(path);
        QFile::copy(pristinePath(), path);
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    }
}

// Rows spread over the months in turn, each with its own id, name and symbol.
QByteArray statementOf(int rows) {
    QVector<QByteArray> lines{test::gpcHeader()};
    for (int r = 0; r < rows; ++r) {
        test::GpcItem item;
        const QByteArray day = QByteArray::number(1 + r % 28).rightJustified(2, '0') +
                               QByteArray::number(1 + r % 12).rightJustified(2, '0') + "26";
        item.booked = item.valueDate = day;
        item.id = QByteArray::number(r + 1).rightJustified(13, '0');
        item.halere = 100 + r;
        item.code = r % 3 == 0 ? '2' : '1';
        item.variableSymbol = QByteArray::number(r).rightJustified(10, '0');
        item.name = QStringLiteral("Obchod č. %1").arg(r % 97);
        lines << test::gpcLine(item);
    }
    return test::gpcFile(lines);
}

void BM_BankImport_Ours(benchmark::State& state) {
    const QByteArray bytes = statementOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        emptyMonths();
        state.ResumeTiming();
        const ImportPlan plan = planImport(readGpc(bytes), dataPath(), Year);
        const ImportOutcome outcome = writeImport(plan, dataPath());
        benchmark::DoNotOptimize(outcome.written.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same rows, already in memory, inserted month by month, one transaction each.
void BM_BankImport_Sqlite(benchmark::State& state) {
    const ImportPlan plan = planImport(readGpc(statementOf(int(state.range(0)))), QString(), 0);
    for (auto _ : state) {
        state.PauseTiming();
        emptyMonths();
        state.ResumeTiming();
        for (int month = 1; month <= 12; ++month) {
            bench::PlainDb db(dataPath() + QLatin1Char('/') + monthFileName(month));
            db.exec("BEGIN");
            sqlite3_stmt* insert =
                db.prepare("INSERT INTO data (\"Datum\", \"Text 80\", \"Castka\", "
                           "\"Text 2 100\", _order) VALUES (?, ?, ?, ?, ?)");
            qint64 order = 0;
            for (const PlannedRow& row : plan.rows) {
                if (row.month != month)
                    continue;
                const QByteArray date = row.item.date.toString(Qt::ISODate).toUtf8();
                const QByteArray text = row.text.toUtf8();
                const QByteArray supplement = row.supplement.toUtf8();
                sqlite3_bind_text(insert, 1, date.constData(), int(date.size()), SQLITE_STATIC);
                sqlite3_bind_text(insert, 2, text.constData(), int(text.size()), SQLITE_STATIC);
                sqlite3_bind_int64(insert, 3, row.item.amount.units());
                sqlite3_bind_text(insert, 4, supplement.constData(), int(supplement.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_int64(insert, 5, order += 1024);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            db.exec("COMMIT");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_BankImport_Ours)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankImport_Sqlite)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
