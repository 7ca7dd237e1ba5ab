// Exports of the current ledger table: what the database window's grid menus write.
#pragma once

#include <QLocale>
#include <QString>

namespace zlatkor {

class TDataModule2;

enum class ExportFormat { Text, Html, Csv };

// Writes the rows the ledger's table shows (only the marked rows while the filter is on) to
// `path`; `caption` is the database window's caption, the title of the HTML page. Afterwards
// the text export leaves the table on its first row, the HTML export on its last; the CSV
// export does not move it. The ledger is busy meanwhile. Throws zlatkor::Error when the file
// cannot be written; an existing file is then left as it was.
void exportLedger(TDataModule2& ledger, ExportFormat format, const QString& path,
                  const QString& caption, const QLocale& locale = QLocale());

} // namespace zlatkor
