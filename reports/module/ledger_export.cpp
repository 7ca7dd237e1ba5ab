/*
 * Reads the shown rows, writes them in the chosen format and then moves the table's current row
 * where the format calls for it. The rows are copied before writing, so the writers work without
 * the table.
 */
#include "reports/module/ledger_export.h"

#include "reports/module/csv_export.h"
#include "reports/module/html_export.h"
#include "reports/module/ledger_rows.h"
#include "reports/module/text_export.h"
#include "storage/busy_scope.h"
#include "storage/ledger_module.h"

namespace zlatkor {

void exportLedger(TDataModule2& ledger, ExportFormat format, const QString& path,
                  const QString& caption, const QLocale& locale) {
    BusyScope busy(ledger);
    Table& table = ledger.table();
    const QVector<LedgerRow> rows = shownRows(table);
    switch (format) {
    case ExportFormat::Text:
        writeTextExport(path, rows, locale);
        // Not reached when writing throws, so the current row then stays put; a closed table has
        // no row to move to.
        if (table.isOpen())
            table.first();
        break;
    case ExportFormat::Html:
        writeHtmlExport(path, caption, rows, locale);
        if (table.isOpen())
            table.last();
        break;
    case ExportFormat::Csv:
        writeCsvExport(path, rows);
        break;
    }
}

} // namespace zlatkor
