// Ledger walks: the database window's walks over a ledger table (numbers, supplements, dates,
// colours, hidden data, total, delete).
#pragma once

#include "storage/money_sum.h"

#include <QDate>
#include <QString>
#include <functional>

namespace zlatkor {

class Table;
class TDataModule2;

// Fields of the ledger layout that the window and its data module work with.
namespace ledgerField {
inline const QString Text = QStringLiteral("Text 80");
inline const QString Date = QStringLiteral("Datum");
inline const QString Amount = QStringLiteral("Castka");
inline const QString Supplement = QStringLiteral("Text 2 100");
inline const QString Colour = QStringLiteral("Cislo");
inline const QString HiddenAmount = QStringLiteral("Cena");
inline const QString Number = QStringLiteral("Kratky - Short");
inline const QString HiddenNote = QStringLiteral("Memo Polozka 10");
} // namespace ledgerField

// Amounts plus hidden amounts of the rows the table shows, read from memory; exact at any size.
MoneySum visibleTotal(const Table& table);

// A row has hidden data when its hidden amount is not zero or its hidden note is not empty
// (the lamp of the database window is red then).
bool hasHiddenData(const Table& table, int storedRow);

// Rows the table shows that have hidden data (`PocetSkrytych`).
// Read from memory: the current row stays where it is.
int countHiddenRows(const Table& table);

// The activation walk: every stored row (also rows hidden by the filter, so that the
// running numbers keep matching the marks) gets its running number 1..N; an empty
// supplement gets `automaticSupplement` ("ERROR" or empty means none); a supplement that
// reads exactly "ERROR" is cleared. Only changed rows are written, all in one transaction,
// with notifications suspended. Ends on the first row the table shows.
void activationWalk(Table& table, const QString& automaticSupplement);

// The missing-date check on close over every stored row: each dateless row is asked about
// (title "Chybí datum", icon 2); yes writes `today`, no is answered with `tell`. The walk
// repeats while its last question was answered yes. Returns true when a date was written.
using AskQuestion = std::function<bool(const QString& title, const QString& message, int icon)>;
using TellMessage = std::function<void(const QString& message)>;
bool askMissingDates(Table& table, QDate today, const AskQuestion& ask, const TellMessage& tell);

// Stores the colour in `Cislo` of the current row and writes the row (with any pending
// edit); an empty table gets a new row holding only the colour.
void setRowColour(Table& table, int colourValue);

// Deleting the current row of the current ledger.
struct DeleteResult {
    bool deleted = false;
    QString message; // to be shown when not deleted
};
QString emptyDatabaseMessage(); // "Pravděpodobně je prázdná databáze, nelze mazat"
// On an empty table only the message is returned; when the engine refuses, the module
// has announced "Chyba ve výmazu" first and the message follows.
DeleteResult deleteCurrentRow(TDataModule2& module);

} // namespace zlatkor
