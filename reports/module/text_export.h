// Text export: one line per ledger row in fixed-width parts, for a text editor.
#pragma once

#include "reports/module/ledger_rows.h"

#include <QLocale>
#include <QStringList>

namespace zlatkor {

// The line of one row, with no separator between its parts: the date padded to 11
// characters, the text padded to 60 (59 when the amount rounded to whole koruny is below
// zero), the amount in its plain form, "Kč", blanks up to 30 characters from the amount's
// start, the supplement. A part longer than its width is written whole.
QString textExportLine(const LedgerRow& row, const QLocale& locale = QLocale());

// Written in Windows-1250 with CR LF line ends; no heading and no total line.
void writeTextExport(const QString& path, const QVector<LedgerRow>& rows,
                     const QLocale& locale = QLocale());

} // namespace zlatkor
