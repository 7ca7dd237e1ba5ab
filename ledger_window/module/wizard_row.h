// The add-item wizard's row: what was typed on its pages, read and written at the chosen place.
#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace zlatkor {

class TDataModule2;

// The three options of page 1.
enum class WizardPosition { Overwrite, Above, AfterLast };

// The fields of page 2 as typed, and the chosen colour of page 3.
struct WizardEntry {
    QString date;
    QString text;
    QString supplement;
    QString amount;
    int colour = 0;
};

// Date and amount read as the grid reads them (empty is no value); `error` is the grid's
// message for the first field that does not read.
struct WizardRow {
    QVariant date;   // QDate or null
    QVariant amount; // money units or null
    QString text;
    QString supplement;
    int colour = 0;
    QString error;
};
WizardRow readWizardEntry(const WizardEntry& entry, int ledgerYear,
                          const QLocale& locale = QLocale());

// Writes `Datum`, `Text 80`, `Text 2 100`, `Castka` and `Cislo` into a new row above the
// current one, a new row after the last one, or over the current row (a new row on an empty
// table). One write, one step of the history; the total is recomputed. A failure is
// announced by the module and thrown, and no row is left half-made.
void writeWizardRow(TDataModule2& ledger, WizardPosition position, const WizardRow& row);

} // namespace zlatkor
