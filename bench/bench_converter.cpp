// The import of an old Paradox ledger with memos (read and written as our table file) beside
// plain SQLite writing the same rows, already decoded, into the same table in one transaction.
#include "bench/plain_sqlite.h"
#include "converter/module/paradox_import.h"
#include "converter/module/paradox_table.h"
#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/converter/conversion_fixture.h"
#include "tests/converter/paradox_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zlatkor;

namespace {

QTemporaryDir& benchDir() {
    static QTemporaryDir dir;
    return dir;
}

// The old ledger of `rows` rows with a memo in every row, written once.
QString paradoxLedger(int rows) {
    const QString path = benchDir().filePath(QStringLiteral("LEDEN-%1.DB").arg(rows));
    if (!QFile::exists(path))
        test::saveParadoxTable(path, test::writeParadoxTable(test::ledgerParadoxFields(),
                                                             test::fixtureLedgerRows(rows)));
    return path;
}

QString freshTarget(const char* purpose) {
    const QString path = benchDir().filePath(QStringLiteral("%1.db").arg(QLatin1String(purpose)));
    QFile::remove(path);
    return path;
}

void BM_ParadoxImport_Ours(benchmark::State& state) {
    const QString source = paradoxLedger(int(state.range(0)));
    for (auto _ : state) {
        const QString target = freshTarget("ours");
        const paradox::TableData data = paradox::readTable(source);
        benchmark::DoNotOptimize(importParadoxTable(data, ledgerLayout(), target).rows);
    }
}

// The same rows, text, date, amount, running number and memo, bound and inserted.
void BM_ParadoxImport_Sqlite(benchmark::State& state) {
    const QVector<QVector<QVariant>> rows = test::fixtureLedgerRows(int(state.range(0)));
    for (auto _ : state) {
        const QString target = freshTarget("plain");
        createTableFile(target, ledgerLayout());
        bench::PlainDb db(target);
        db.exec("BEGIN");
        sqlite3_stmt* insert =
            db.prepare("INSERT INTO data (\"Text 80\", \"Datum\", \"Castka\", \"Kratky - Short\", "
                       "\"Memo Polozka 10\", _order) VALUES (?, ?, ?, ?, ?, ?)");
        qint64 order = 0;
        for (const QVector<QVariant>& row : rows) {
            const QByteArray text = row[0].toString().toUtf8();
            const QByteArray date = row[1].toDate().toString(Qt::ISODate).toUtf8();
            const QByteArray memo = row[15].toString().toUtf8();
            sqlite3_bind_text(insert, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, date.constData(), int(date.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 3, std::llround(row[2].toDouble() * 10000));
            sqlite3_bind_int64(insert, 4, row[6].toLongLong());
            sqlite3_bind_text(insert, 5, memo.constData(), int(memo.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 6, order += 1024);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        db.exec("COMMIT");
    }
}

} // namespace

BENCHMARK(BM_ParadoxImport_Ours)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParadoxImport_Sqlite)->Arg(32000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
