// Writing the ticked rows of an import plan into the month ledgers.
#pragma once

#include "bank_import/module/import_plan.h"

namespace zlatkor {

class Table;

struct ImportOutcome {
    QVector<MonthImport> written; // months written whole, in month order
    QString error;                // why the month after them was not written; empty when all were
};

// Appends each month's ticked rows after its last row, in statement order: `Datum`, `Text 80`,
// `Castka` and `Text 2 100`. One transaction per month table, so a crash or a failure leaves
// each month whole with all of its rows or none; the months before a failure stay written.
// `open` is the open database window's table: when it shows one of the months (of "Data"),
// that month is written through it, so the window shows the rows at once and its history
// holds the whole month's import as one step.
// The month 1..12 of a table name of "Data" ("Leden.db" in any letter case); 0 for record
// databases, last year's tables ("Data01\Leden.db") and any other name.
int monthOfTable(const QString& tableName);

ImportOutcome writeImport(const ImportPlan& plan, const QString& dataFolder, Table* open = nullptr);

} // namespace zlatkor
