// HTML export: the shown rows as one table of a page, in a fixed line layout.
#pragma once

#include "reports/module/ledger_rows.h"

#include <QLocale>
#include <QStringList>

namespace zlatkor {

// Text made safe for the page: '&', '<', '>' and '"' as entities, so that no text can break
// the file or add markup, and every character outside ASCII as a numeric reference (&#269;),
// so that the file reads right in any browser although it names no character set.
QString htmlText(const QString& text);

// The lines of the page: the head titled "Zlatkor : " + `caption`, the caption above the
// table, one heading cell per shown field ("Informační text", "Datum", "Částka") and one
// row per ledger row. `rows.size()` is the row count the table announces.
QStringList htmlExportLines(const QString& caption, const QVector<LedgerRow>& rows,
                            const QLocale& locale = QLocale());

// Written in Windows-1250 (all ASCII) with CR LF line ends.
void writeHtmlExport(const QString& path, const QString& caption, const QVector<LedgerRow>& rows,
                     const QLocale& locale = QLocale());

} // namespace zlatkor
