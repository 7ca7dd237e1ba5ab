#include "ledger_window/module/wizard_row.h"

#include "storage/formatting.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"

namespace zlatkor {

WizardRow readWizardEntry(const WizardEntry& entry, int ledgerYear, const QLocale& locale) {
    WizardRow row;
    row.text = entry.text;
    row.supplement = entry.supplement;
    row.colour = entry.colour;
    const CellReading date = readDateCell(entry.date, ledgerYear);
    const CellReading amount = readAmountCell(entry.amount, locale);
    row.error = !date.error.isEmpty() ? date.error : amount.error;
    if (row.error.isEmpty()) {
        row.date = date.value;
        row.amount = amount.value;
    }
    return row;
}

void writeWizardRow(TDataModule2& ledger, WizardPosition position, const WizardRow& row) {
    Table& table = ledger.table();
    table.post();
    switch (position) {
    case WizardPosition::Above:
        table.insert();
        break;
    case WizardPosition::AfterLast:
        table.last();
        table.append();
        break;
    case WizardPosition::Overwrite:
        ledger.editRow();
        break;
    }
    try {
        table.setValue(ledgerField::Date, row.date);
        table.setText(ledgerField::Text, row.text);
        table.setText(ledgerField::Supplement, row.supplement);
        table.setValue(ledgerField::Amount, row.amount);
        table.setInteger(ledgerField::Colour, row.colour);
        ledger.postRow();
    } catch (...) {
        table.cancel();
        throw;
    }
    ledger.ReCalc();
}

} // namespace zlatkor
