#include "storage/month_result.h"

#include "platform/error.h"
#include "storage/busy_scope.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/money_sum.h"
#include "storage/second_ledger_module.h"
#include "storage/table.h"

namespace zlatkor {

namespace {

// The ledgers belong to this year, whatever the calendar says.
constexpr int LedgerYear = 2009;

// The amounts of every row, to two decimals; the table goes back to its first row.
Money monthSum(Table& table) {
    MoneySum sum;
    const int amount = table.fieldIndex(ledgerField::Amount);
    for (int row = 0; row < table.storedRowCount(); ++row)
        sum += Money::fromUnits(table.valueAt(row, amount).toLongLong());
    table.first();
    const std::optional<Money> rounded = sum.rounded(2).toMoney();
    if (!rounded)
        throw Error(QStringLiteral("Součet měsíce se nevejde do jedné částky"));
    return *rounded;
}

} // namespace

QDate monthResultDate(const QString& fileName) {
    for (int month = 1; month <= 12; ++month) {
        if (fileName.compare(monthFileName(month), Qt::CaseInsensitive) == 0) {
            const QDate first(LedgerYear, month, 1);
            return first.addDays(first.daysInMonth() - 1);
        }
    }
    return {};
}

void VlozitMesic(TDataModule2& ledger, TDataModule23& source, const QString& monthName,
                 const QString& fileName) {
    BusyScope busy(ledger);
    source.Soubor(fileName);
    const Money sum = monthSum(source.table());
    Table& shown = ledger.table();
    shown.first();
    shown.insert();
    try {
        shown.setDate(ledgerField::Date, monthResultDate(fileName));
        shown.setText(ledgerField::Text, QStringLiteral("Celková čátka z měsíce ") + monthName);
        shown.setMoney(ledgerField::Amount, sum);
        shown.setText(ledgerField::Supplement, QStringLiteral("Za ") + monthName);
        ledger.postRow();
    } catch (const Error&) {
        shown.cancel();
        throw;
    }
}

} // namespace zlatkor
