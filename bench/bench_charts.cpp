// The charts against plain SQLite doing the same work: the year fill over twelve months (sums
// of every month's amounts), the per-row fill of one month into "NGraf.db" (the rows copied),
// and the line chart of a month opened until drawn; 32 000 rows a month.
#include "bench/plain_sqlite.h"
#include "charts/chart_view.h"
#include "charts/chart_window.h"
#include "charts/module/chart_data_module.h"
#include "command/app_state.h"
#include "settings/program_settings.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "storage/second_ledger_module.h"
#include "tests/support/fake_services.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

using namespace zlatkor;
using zlatkor::bench::PlainDb;

namespace {

// A program folder with twelve months of `rows` rows each (texts of 40 characters).
class YearFolder {
public:
    explicit YearFolder(int rows) : m_folder(false) {
        for (int m = 1; m <= 12; ++m) {
            const QString path = monthPath(m);
            QFile::remove(path);
            test::createLedgerFile(path, rows, 40);
        }
    }
    QString monthPath(int m) const { return dataPath(monthFileName(m)); }
    QString dataPath(const QString& file) const {
        return m_folder.filePath(dataFolder() + QLatin1Char('/') + file);
    }

private:
    test::TempProgramFolder m_folder;
};

struct PlainPoint {
    QByteArray date;
    sqlite3_int64 amount;
    QByteArray text;
};

// Twelve rows, or every row of a month, written into the chart table in one transaction.
void plainReplace(PlainDb& chart, const std::vector<PlainPoint>& points) {
    chart.exec("BEGIN IMMEDIATE");
    chart.exec("DELETE FROM data");
    sqlite3_stmt* insert = chart.prepare(
        "INSERT INTO data (\"Datum\", \"Castka\", \"Text\", _order) VALUES (?, ?, ?, ?)");
    sqlite3_int64 order = 0;
    for (const PlainPoint& p : points) {
        sqlite3_bind_text(insert, 1, p.date.constData(), int(p.date.size()), SQLITE_STATIC);
        sqlite3_bind_int64(insert, 2, p.amount);
        sqlite3_bind_text(insert, 3, p.text.constData(), int(p.text.size()), SQLITE_STATIC);
        sqlite3_bind_int64(insert, 4, order += 1024);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    chart.finalize(insert);
    chart.exec("COMMIT");
}

std::vector<PlainPoint> plainRows(const QString& path) {
    PlainDb db(path);
    std::vector<PlainPoint> points;
    sqlite3_stmt* select =
        db.prepare("SELECT \"Datum\", \"Castka\", \"Text 80\" FROM data ORDER BY _order");
    while (sqlite3_step(select) == SQLITE_ROW) {
        points.push_back(
            {reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
             sqlite3_column_int64(select, 1),
             QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(select, 2))).left(50)});
    }
    return points;
}

void BM_YearFill_Module(benchmark::State& state) {
    YearFolder folder(int(state.range(0)));
    TDataModule2 ledger;
    TDataModule23 second;
    ChartDataModule chart(ledger, second);
    chart.open();
    for (auto _ : state)
        chart.NaplnRocniGraf();
}

// Every month's amounts read and summed, then the twelve totals written.
void BM_YearFill_Sqlite(benchmark::State& state) {
    YearFolder folder(int(state.range(0)));
    PlainDb chart(folder.dataPath(QStringLiteral("NGraf.db")));
    for (auto _ : state) {
        std::vector<PlainPoint> totals;
        for (int m = 1; m <= 12; ++m) {
            PlainDb month(folder.monthPath(m));
            sqlite3_stmt* select = month.prepare("SELECT \"Castka\" FROM data ORDER BY _order");
            month.exec("BEGIN");
            sqlite3_int64 sum = 0;
            while (sqlite3_step(select) == SQLITE_ROW)
                sum += sqlite3_column_int64(select, 0);
            month.exec("COMMIT");
            totals.push_back({QDate(2009, m, 1).toString(Qt::ISODate).toUtf8(),
                              (sum + 50) / 100 * 100, monthName(m).toUtf8()});
        }
        plainReplace(chart, totals);
    }
}

void BM_RowFill_Module(benchmark::State& state) {
    YearFolder folder(int(state.range(0)));
    TDataModule2 ledger;
    TDataModule23 second;
    ChartDataModule chart(ledger, second);
    chart.open();
    ledger.Soubor(monthFileName(1)); // selected by the chart command before the window
    for (auto _ : state)
        chart.NaplnPolozkyGrafu();
}

// The month's rows, read once as the ledger holds them, copied into the chart table.
void BM_RowFill_Sqlite(benchmark::State& state) {
    YearFolder folder(int(state.range(0)));
    const std::vector<PlainPoint> rows = plainRows(folder.monthPath(1));
    PlainDb chart(folder.dataPath(QStringLiteral("NGraf.db")));
    for (auto _ : state)
        plainReplace(chart, rows);
}

// From the chart command's table selection to the drawn line of running totals.
void BM_LineChartOpen_Window(benchmark::State& state) {
    YearFolder folder(int(state.range(0)));
    test::FakeServices fakes;
    ProgramSettings settings(QDir::currentPath());
    AppState appState;
    WindowContext context;
    context.services = fakes.services();
    context.settings = &settings;
    context.state = &appState;
    TDataModule2 ledger;
    TDataModule23 second;
    SharedChartKind kind;
    for (auto _ : state) {
        appState.NazevGrafu = monthName(1);
        kind.Graf(chartKind::Line);
        ledger.Soubor(monthFileName(1));
        TForm4 window(ledger, second, kind, context);
        window.setWindowState(Qt::WindowNoState);
        window.resize(1280, 800);
        window.show();
        window.FormActivate();
        benchmark::DoNotOptimize(window.view()->viewport()->grab());
        window.close();
    }
}

// Its floor: the month read and its running totals written into the chart table.
void BM_LineChartOpen_Sqlite(benchmark::State& state) {
    YearFolder folder(int(state.range(0)));
    PlainDb chart(folder.dataPath(QStringLiteral("NGraf.db")));
    for (auto _ : state) {
        std::vector<PlainPoint> rows = plainRows(folder.monthPath(1));
        sqlite3_int64 sum = 0;
        for (PlainPoint& p : rows)
            p.amount = sum += p.amount;
        plainReplace(chart, rows);
    }
}

} // namespace

BENCHMARK(BM_YearFill_Module)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearFill_Sqlite)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowFill_Module)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowFill_Sqlite)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineChartOpen_Window)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineChartOpen_Sqlite)->Arg(32000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
