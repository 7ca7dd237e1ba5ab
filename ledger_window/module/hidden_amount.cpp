#include "ledger_window/module/hidden_amount.h"

#include "storage/formatting.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"

namespace zlatkor {

HiddenAmountTexts hiddenAmountTexts(Money rowAmount, Money hidden, const QLocale& locale) {
    const QString unit = QStringLiteral(" Kč");
    MoneySum total(rowAmount);
    total += hidden;
    return {formatPlain(hidden, locale) + unit, formatPlain(total, locale) + unit};
}

HiddenAmountReading readHiddenAmount(const QString& typed, const QLocale& locale) {
    const CellReading reading = readAmountCell(typed, locale);
    if (!reading.error.isEmpty())
        return {Money(), reading.error};
    return {Money::fromUnits(reading.value.toLongLong()), QString()};
}

void writeHiddenAmount(TDataModule2& ledger, Money amount) {
    Table& table = ledger.table();
    ledger.editRow();
    table.setMoney(ledgerField::HiddenAmount, amount);
    ledger.postRow();
}

} // namespace zlatkor
