// CSV export: the shown rows for a spreadsheet, as a Czech spreadsheet opens them.
#pragma once

#include "reports/module/ledger_rows.h"

#include <QByteArray>

namespace zlatkor {

// UTF-8 with a byte-order mark, fields separated by ';', CR LF line ends, the header row
// "Datum;Informační text;Částka;Doplněk"; dates as d.M.yyyy, amounts with a decimal comma and
// neither grouping nor currency. A field holding ';', '"' or a line end is quoted, its
// quotes doubled.
QByteArray csvExport(const QVector<LedgerRow>& rows);

void writeCsvExport(const QString& path, const QVector<LedgerRow>& rows);

} // namespace zlatkor
