#include "ledger_window/module/supplement_replace.h"

#include "storage/ledger_walks.h"
#include "storage/table.h"

namespace zlatkor {

int replaceSupplements(Table& table, const QString& from, const QString& to) {
    table.post();
    const int field = table.fieldIndex(ledgerField::Supplement);
    QVector<Table::CellWrite> cells;
    for (int row = 0; row < table.recordCount(); ++row) {
        const int stored = table.storedRowOfVisible(row);
        if (table.valueAt(stored, field).toString() == from)
            cells.append({stored, field, to});
    }
    if (!cells.isEmpty() && from != to)
        table.writeCells(cells);
    table.first();
    return from == to ? 0 : int(cells.size());
}

} // namespace zlatkor
