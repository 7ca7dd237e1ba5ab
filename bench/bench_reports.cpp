// Exports and the printed report against plain SQLite: the text, HTML and CSV exports of the
// open ledger beside reading the same rows and writing a file of the same size (temporary file,
// sync, rename, as the exports write); the report's first page on screen and the whole report
// as PDF beside reading the rows and writing a file as large as the PDF; 10 000 and 32 000 rows.
#include "bench/plain_sqlite.h"
#include "platform/czech_locale.h"
#include "reports/module/ledger_export.h"
#include "reports/module/report_document.h"
#include "reports/module/report_form.h"
#include "reports/module/report_output.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

using namespace zlatkor;
using zlatkor::bench::PlainDb;

namespace {

const QString LedgerName = monthFileName(1);

// A program folder of its own holding Data/Leden.db with `rows` rows, made the current
// directory.
class LedgerFolder {
public:
    explicit LedgerFolder(int rows) : m_folder(true) {
        QDir(m_folder.path()).mkpath(dataFolder());
        test::createLedgerFile(path(), rows, 40);
    }
    QString path() const { return m_folder.filePath(dataFolder() + QLatin1Char('/') + LedgerName); }
    QString output(const QString& name) const { return m_folder.filePath(name); }

private:
    test::TempProgramFolder m_folder;
};

// The floor: every row's four fields read in table order, then `size` bytes written through
// a temporary file that is synced and renamed over `path`.
void plainReadAndWrite(PlainDb& db, const QString& path, qint64 size) {
    QByteArray bytes;
    bytes.reserve(size);
    sqlite3_stmt* select = db.prepare("SELECT \"Datum\", \"Text 80\", \"Castka\", \"Text 2 100\" "
                                      "FROM data ORDER BY _order");
    db.exec("BEGIN");
    while (sqlite3_step(select) == SQLITE_ROW) {
        bytes += reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        bytes += reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        bytes += QByteArray::number(sqlite3_column_int64(select, 2));
        bytes += reinterpret_cast<const char*>(sqlite3_column_text(select, 3));
        bytes += "\r\n";
    }
    db.exec("COMMIT");
    db.finalize(select);
    if (bytes.size() < size)
        bytes.append(QByteArray(size - bytes.size(), ' '));
    const QByteArray temporary = (path + QStringLiteral(".tmp")).toLocal8Bit();
    FILE* file = std::fopen(temporary.constData(), "wb");
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
    std::fflush(file);
    fdatasync(fileno(file));
    std::fclose(file);
    std::rename(temporary.constData(), path.toLocal8Bit().constData());
}

void exportOurs(benchmark::State& state, ExportFormat format) {
    LedgerFolder folder(int(state.range(0)));
    TDataModule2 ledger;
    ledger.Soubor(LedgerName);
    const QString path = folder.output(QStringLiteral("vystup"));
    for (auto _ : state)
        exportLedger(ledger, format, path, QStringLiteral("Měsíc Leden"));
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// The same rows into a file as large as our export of them.
void exportSqlite(benchmark::State& state, ExportFormat format) {
    LedgerFolder folder(int(state.range(0)));
    const QString path = folder.output(QStringLiteral("vystup"));
    qint64 size = 0;
    {
        TDataModule2 ledger;
        ledger.Soubor(LedgerName);
        exportLedger(ledger, format, path, QStringLiteral("Měsíc Leden"));
        size = QFileInfo(path).size();
    }
    PlainDb db(folder.path());
    for (auto _ : state)
        plainReadAndWrite(db, path, size);
    state.counters["bytes"] = double(size);
}

void BM_TextExport_Ours(benchmark::State& state) {
    exportOurs(state, ExportFormat::Text);
}
void BM_TextExport_Sqlite(benchmark::State& state) {
    exportSqlite(state, ExportFormat::Text);
}
void BM_HtmlExport_Ours(benchmark::State& state) {
    exportOurs(state, ExportFormat::Html);
}
void BM_HtmlExport_Sqlite(benchmark::State& state) {
    exportSqlite(state, ExportFormat::Html);
}
void BM_CsvExport_Ours(benchmark::State& state) {
    exportOurs(state, ExportFormat::Csv);
}
void BM_CsvExport_Sqlite(benchmark::State& state) {
    exportSqlite(state, ExportFormat::Csv);
}

// What the print command does before the preview shows page 1: the report's table opened,
// its pages laid out, page 1 painted at 100 % on a 96 dpi screen.
void BM_ReportFirstPage_Ours(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    const double scale = 96 / ReportDocument::UnitsPerInch;
    QImage screen((ReportDocument::paperSize() * scale).toSize(),
                  QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        TForm24 report(QDate(2009, 2, 3));
        report.PrMesic(QStringLiteral("1"), QString());
        const ReportDocument& document = report.document();
        screen.fill(Qt::white);
        QPainter painter(&screen);
        painter.scale(scale, scale);
        painter.translate(ReportDocument::contentRect().topLeft());
        document.paintPage(painter, 0);
    }
}

void BM_ReportFirstPage_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    for (auto _ : state) {
        PlainDb db(folder.path());
        sqlite3_stmt* select = db.prepare("SELECT \"Datum\", \"Text 80\", \"Castka\" "
                                          "FROM data ORDER BY _order");
        db.exec("BEGIN");
        while (sqlite3_step(select) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(select, 1));
        db.exec("COMMIT");
    }
}

// The whole report as a PDF file, from opening its table.
void BM_ReportPdf_Ours(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    const QString path = folder.output(QStringLiteral("Leden.pdf"));
    for (auto _ : state) {
        TForm24 report(QDate(2009, 2, 3));
        report.PrMesic(QStringLiteral("1"), QString());
        writeReportPdf(report.document(), path);
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_ReportPdf_Sqlite(benchmark::State& state) {
    LedgerFolder folder(int(state.range(0)));
    const QString path = folder.output(QStringLiteral("Leden.pdf"));
    {
        TForm24 report(QDate(2009, 2, 3));
        report.PrMesic(QStringLiteral("1"), QString());
        writeReportPdf(report.document(), path);
    }
    const qint64 size = QFileInfo(path).size();
    for (auto _ : state) {
        PlainDb db(folder.path());
        plainReadAndWrite(db, path, size);
    }
    state.counters["bytes"] = double(size);
}

} // namespace

BENCHMARK(BM_TextExport_Ours)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextExport_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlExport_Ours)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlExport_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvExport_Ours)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvExport_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportFirstPage_Ours)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportFirstPage_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPdf_Ours)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPdf_Sqlite)->Arg(10000)->Arg(32000)->Unit(benchmark::kMillisecond);

// Fonts need a GUI application; the offscreen platform needs no display. The locale is the
// program's: Czech where none is configured.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installCzechLocale(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
