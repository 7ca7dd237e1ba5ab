/*
 * Copies the visible ledger rows into plain values, so that callers can use them without the
 * table's cursor.
 */
#include "reports/module/ledger_rows.h"

#include "storage/ledger_walks.h"
#include "storage/table.h"

namespace zlatkor {

QVector<LedgerRow> shownRows(const Table& table) {
    QVector<LedgerRow> rows;
    if (!table.isOpen())
        return rows;
    // Field positions are looked up once here instead of again for every row.
    const int dateField = table.fieldIndex(ledgerField::Date);
    const int textField = table.fieldIndex(ledgerField::Text);
    const int amountField = table.fieldIndex(ledgerField::Amount);
    const int supplementField = table.fieldIndex(ledgerField::Supplement);
    const int count = table.recordCount();
    rows.reserve(count);
    for (int visible = 0; visible < count; ++visible) {
        // Under a filter the two numberings differ: if stored rows 2 and 5 are shown, visible 1
        // maps to 5.
        const int row = table.storedRowOfVisible(visible);
        rows.append({table.valueAt(row, dateField).toDate(),
                     table.valueAt(row, textField).toString(),
                     Money::fromUnits(table.valueAt(row, amountField).toLongLong()),
                     table.valueAt(row, supplementField).toString()});
    }
    return rows;
}

} // namespace zlatkor
