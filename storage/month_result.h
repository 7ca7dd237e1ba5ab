// Month results: the total of one month of the current year inserted as a row of the shown ledger.
#pragma once

#include <QDate>
#include <QString>

namespace zlatkor {

class TDataModule2;
class TDataModule23;

// The date a month result carries: the last day of the month in `fileName` ("Leden.db" …
// "Prosinec.db", any letter case) in the ledger year 2009; invalid for any other file.
QDate monthResultDate(const QString& fileName);

// `VlozitMesic`: opens `fileName` on the second ledger handle (it stays open there), sums its
// amounts (hidden amounts not included) to two decimals and inserts above the first row of
// the shown ledger the row "Celková čátka z měsíce <monthName>" with that sum, the supplement
// "Za <monthName>" and the date above; writing it recomputes the total. Throws StorageError
// when the month cannot be opened or the row not written: then nothing is inserted.
void VlozitMesic(TDataModule2& ledger, TDataModule23& source, const QString& monthName,
                 const QString& fileName);

} // namespace zlatkor
