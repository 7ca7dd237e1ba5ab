// ImportPlan: what importing a statement would do — each item's month, its state against the
// months' rows, and whether it is ticked for writing.
#pragma once

#include "bank_import/module/statement.h"
#include "storage/money_sum.h"

#include <QVector>

namespace zlatkor {

enum class RowStatus {
    New,           // "nový": ticked
    Duplicate,     // "už v databázi": already in its month
    OtherYear,     // "jiný rok": the ledgers hold the current year only
    OtherMonth,    // "jiný měsíc": an import into one month leaves the others alone
    OtherCurrency, // the currency itself ("EUR"): the ledgers count in koruny
    Bad,           // "chybný řádek"
};

struct PlannedRow {
    StatementItem item;
    int month = 0; // 1..12 of the booking date; 0 for a bad row
    RowStatus status = RowStatus::Bad;
    bool ticked = false;
    QString text;       // `Text 80`
    QString supplement; // `Text 2 100`

    // New and duplicate rows may be ticked; the others are never written.
    bool canTick() const { return status == RowStatus::New || status == RowStatus::Duplicate; }
};

struct ImportPlan {
    StatementFormat format = StatementFormat::Unknown;
    QString account;
    QVector<PlannedRow> rows;

    MoneySum tickedSum() const;
    int tickedCount() const;
};

// What the Stav column shows for a row.
QString statusText(const PlannedRow& row);

// "VS 123 KS 308 SS 9 19-2000145399/0800 id 4711" as far as the item gives them, at most 100
// characters; the id stays whole at the end (it is what finds the row again), the rest is cut.
QString supplementOf(const StatementItem& item);

// Each item against the rows of its month in `dataFolder` (the current year's "Data"): an item
// with a bank id is a duplicate when a supplement of that month ends with the same "id …", one
// without an id when a row of that month (or an earlier item of the statement) has the same
// date, amount and text — each row standing for one item. Items of another year than `year`,
// of another currency than CZK, and with `onlyMonth` 1..12 of another month are not ticked.
// Throws StorageError when a month cannot be read.
ImportPlan planImport(const Statement& statement, const QString& dataFolder, int year,
                      int onlyMonth = 0);

// The ticked rows by month, in month order: what writing adds.
struct MonthImport {
    int month = 0;
    int rows = 0;
    MoneySum sum;
};
QVector<MonthImport> tickedByMonth(const ImportPlan& plan);

} // namespace zlatkor
