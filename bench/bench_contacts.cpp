// The phone list against plain SQLite: opening a list of 10 000 people, and a search by the
// beginning of the name shown as the list of names it keeps.
#include "bench/plain_sqlite.h"
#include "contacts/module/contact_tables.h"
#include "contacts/module/prefix_search.h"
#include "storage/layouts.h"
#include "storage/table.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace zlatkor;
using zlatkor::bench::PlainDb;

namespace {

QTemporaryDir& benchDir() {
    static QTemporaryDir dir;
    return dir;
}

// Surnames of which about one in twelve begins with "Nov", first names, numbers and notes.
QString personName(int n) {
    static const QStringList surnames = {"Novák",     "Svoboda", "Novotný",  "Dvořák",  "Černý",
                                         "Procházka", "Kučera",  "Veselý",   "Horák",   "Němec",
                                         "Marek",     "Pokorný", "Pospíšil", "Hájek",   "Jelínek",
                                         "Král",      "Růžička", "Beneš",    "Fiala",   "Sedláček",
                                         "Doležal",   "Zeman",   "Kolář",    "Navrátil"};
    static const QStringList firstNames = {"Jan",   "Petr", "Eva",    "Jana",  "Tomáš", "Marie",
                                           "Pavel", "Hana", "Martin", "Lucie", "Jiří",  "Kateřina"};
    return surnames.at(n % surnames.size()) + QLatin1Char(' ') +
           firstNames.at((n / surnames.size()) % firstNames.size()) + QLatin1Char(' ') +
           QString::number(n);
}

QString phoneList(int rows) {
    const QString path = benchDir().filePath(QStringLiteral("TelSez-%1.DB").arg(rows));
    if (QFile::exists(path))
        return path;
    createTableFile(path, phoneLayout());
    PlainDb db(path);
    db.exec("BEGIN");
    sqlite3_stmt* insert = db.prepare(
        "INSERT INTO data (\"Prijmeni\", \"Telefon\", \"Poznamka\", _order) VALUES (?, ?, ?, ?)");
    for (int n = 1; n <= rows; ++n) {
        const QByteArray name = personName(n).toUtf8();
        const QByteArray number =
            QStringLiteral("60%1 %2").arg(n % 10).arg(n, 6, 10, QLatin1Char('0')).toUtf8();
        const QByteArray note = QStringLiteral("Poznámka k záznamu číslo %1").arg(n).toUtf8();
        sqlite3_bind_text(insert, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, number.constData(), int(number.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, note.constData(), int(note.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 4, sqlite3_int64(n) * 1024);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    db.exec("COMMIT");
    return path;
}

// The window's opening: the table opened and the first record read.
void BM_PhoneListOpen_Table(benchmark::State& state) {
    const QFileInfo file(phoneList(int(state.range(0))));
    for (auto _ : state) {
        Table table;
        table.open(file.absolutePath(), file.fileName(), &phoneLayout());
        table.first();
        benchmark::DoNotOptimize(table.asString(QStringLiteral("Prijmeni")));
        benchmark::DoNotOptimize(table.recordCount());
    }
}

// Every row and column read in order, which is what opening the list needs.
void BM_PhoneListOpen_Sqlite(benchmark::State& state) {
    const QString path = phoneList(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(zlatkor::bench::readEveryRow(path));
}

// "nov" by name on the open list, and the names it keeps read as the list shows them.
void BM_PhoneListSearch_Table(benchmark::State& state) {
    const QFileInfo file(phoneList(int(state.range(0))));
    Table table;
    table.open(file.absolutePath(), file.fileName(), &phoneLayout());
    PrefixSearch search(table);
    const int name = table.fieldIndex(ContactField::Prijmeni);
    for (auto _ : state) {
        search.search(ContactField::Prijmeni, QStringLiteral("nov"));
        qint64 length = 0;
        for (int row = 0; row < table.recordCount(); ++row)
            length += table.valueAt(table.storedRowOfVisible(row), name).toString().size();
        benchmark::DoNotOptimize(length);
        search.setOn(false);
    }
}

// The same by a LIKE with a bound pattern (which folds the case of ASCII letters only).
void BM_PhoneListSearch_Sqlite(benchmark::State& state) {
    const QString path = phoneList(int(state.range(0)));
    PlainDb db(path);
    for (auto _ : state) {
        db.exec("BEGIN");
        sqlite3_stmt* select = db.prepare(
            "SELECT \"Prijmeni\" FROM data WHERE \"Prijmeni\" LIKE ? ESCAPE '\\' ORDER BY _order");
        sqlite3_bind_text(select, 1, "nov%", -1, SQLITE_STATIC);
        qint64 length = 0;
        while (sqlite3_step(select) == SQLITE_ROW)
            length +=
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                                  sqlite3_column_bytes(select, 0))
                    .size();
        db.finalize(select);
        db.exec("COMMIT");
        benchmark::DoNotOptimize(length);
    }
}

} // namespace

BENCHMARK(BM_PhoneListOpen_Table)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhoneListOpen_Sqlite)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhoneListSearch_Table)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhoneListSearch_Sqlite)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
