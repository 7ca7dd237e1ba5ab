// LedgerRow: one ledger row as the exports and the printed report read it.
#pragma once

#include "storage/money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace zlatkor {

class Table;

struct LedgerRow {
    QDate date; // invalid when the row has no date
    QString text;
    Money amount;
    QString supplement;
};

// The rows `table` shows, in table order: with the marked-rows filter on, the marked ones.
// Read from memory, so the current row stays where it is. Empty when the table is closed.
QVector<LedgerRow> shownRows(const Table& table);

} // namespace zlatkor
