// Hidden amounts: the two result texts of the hidden-amount dialog and its "OK".
#pragma once

#include "storage/money.h"

#include <QLocale>
#include <QString>

namespace zlatkor {

class TDataModule2;

// The hidden amount typed and the row's amount plus it, each in the shortest decimal form
// followed by " Kč" ("150,5 Kč", "1150,5 Kč").
struct HiddenAmountTexts {
    QString hidden;
    QString total;
};
HiddenAmountTexts hiddenAmountTexts(Money rowAmount, Money hidden,
                                    const QLocale& locale = QLocale());

// What was typed into the hidden-amount field: empty is zero; anything that does not read as
// an amount gives the grid's message.
struct HiddenAmountReading {
    Money amount;
    QString error;
};
HiddenAmountReading readHiddenAmount(const QString& typed, const QLocale& locale = QLocale());

// "OK": the current row's `Cena` becomes `amount` and the row is written with whatever else is
// pending on it (the hidden note); an empty table gets a new row holding only these. Writing
// recomputes the total. A failure is announced by the module and thrown.
void writeHiddenAmount(TDataModule2& ledger, Money amount);

} // namespace zlatkor
