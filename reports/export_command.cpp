/*
 * Returns false both when the chooser gives an empty path, before the ledger is touched, and when
 * the export throws an Error, which is reported here and not passed on.
 */
#include "reports/export_command.h"

#include "platform/error_report.h"

namespace zlatkor {

bool runExport(TDataModule2& ledger, ExportFormat format, const QString& caption,
               const SaveFileChooser& chooseFile, QWidget* parent) {
    const QString path = chooseFile(parent, exportFileRequest(format));
    if (path.isEmpty())
        return false;
    try {
        exportLedger(ledger, format, path, caption);
    } catch (const Error& error) {
        reportError(error);
        return false;
    }
    return true;
}

} // namespace zlatkor
