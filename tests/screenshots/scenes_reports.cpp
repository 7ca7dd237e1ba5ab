// Screenshot scenes of exports and printing: the preview of a month of 80 rows (page 1, and
// the turn to page 2), of an empty record database, the HTML export in a browser view and the
// CSV export as a table.
#include "tests/screenshots/scene_registry.h"

#include "command/app_state.h"
#include "reports/module/csv_export.h"
#include "reports/module/html_export.h"
#include "reports/module/report_form.h"
#include "reports/page_view.h"
#include "reports/preview_window.h"
#include "settings/program_settings.h"
#include "storage/cp1250.h"
#include "tests/reports/ledger_rows_fixture.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>

namespace {

using namespace zlatkor;

// What the preview works on, kept until the window is deleted.
struct PreviewSetup : QObject {
    PreviewSetup() : settings(folder.path()) {
        context.services = fakes.services();
        context.settings = &settings;
        context.state = &state;
    }
    test::TempProgramFolder folder;
    test::FakeServices fakes;
    ProgramSettings settings;
    AppState state;
    WindowContext context;
};

TFrmPrw* preview(const QString& file, const QString& code, const QString& name, int rows) {
    auto* setup = new PreviewSetup;
    test::writeRows(file, test::householdRows(rows));
    auto report = std::make_unique<TForm24>(QDate(2009, 2, 3));
    report->PrMesic(code, name);
    auto* window = new TFrmPrw(std::move(report), setup->context,
                               [](QWidget*, const SaveFileRequest&) { return QString(); });
    setup->setParent(window);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1280, 800);
    screenshots::showActive(window);
    return window;
}

QWidget* monthPreview(bool turnOfPage) {
    TFrmPrw* window = preview(QStringLiteral("Leden.db"), QStringLiteral("1"), QString(), 80);
    if (turnOfPage) {
        const QRect second = window->pageView()->pageRect(1);
        window->scrollArea()->verticalScrollBar()->setValue(second.top() - 360);
    }
    return window;
}

// The page as Qt's rich text shows it; unlike a browser it prints the bare "&nbsp" of an empty
// cell as it stands.
QWidget* htmlExport() {
    const QStringList lines =
        htmlExportLines(QStringLiteral("Měsíc Leden"), test::householdRows(24));
    auto* view = new QTextBrowser;
    // Qt's rich text ignores the body's text colour, which a browser applies.
    view->document()->setDefaultStyleSheet(QStringLiteral("body { color: #ffffff; }"));
    view->setHtml(fromCp1250(toCp1250(lines.join(QStringLiteral("\r\n")))));
    view->resize(900, 640);
    screenshots::showActive(view);
    return view;
}

// The CSV as a spreadsheet shows it: split at ';', quotes taken off.
QWidget* csvTable() {
    const QString text = QString::fromUtf8(csvExport(test::householdRows(24)).mid(3));
    QList<QStringList> records;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList fields = line.split(QLatin1Char(';'));
        for (QString& field : fields)
            if (field.startsWith(QLatin1Char('"')))
                field = field.mid(1).chopped(1).replace(QLatin1String("\"\""), QLatin1String("\""));
        records << fields;
    }
    auto* table = new QTableWidget(records.size() - 1, 4);
    table->setHorizontalHeaderLabels(records.first());
    for (int row = 1; row < records.size(); ++row)
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(records[row].value(column));
            if (column == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row - 1, column, item);
        }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->resize(900, 640);
    screenshots::showActive(table);
    return table;
}

} // namespace

ZLATKOR_SCENE(reports_preview_month, [] { return monthPreview(false); });
ZLATKOR_SCENE(reports_preview_month_page_turn, [] { return monthPreview(true); });
ZLATKOR_SCENE(reports_preview_empty, [] {
    return preview(QStringLiteral("Zaznam4.db"), QStringLiteral("S4"), QStringLiteral("Auto"), 0);
});
ZLATKOR_SCENE(reports_html_export, htmlExport);
ZLATKOR_SCENE(reports_csv_table, csvTable);
