// Replacing supplements: "Nahradit" of the replace dialog.
#pragma once

#include <QString>

namespace zlatkor {

class Table;

// Every row the table shows whose supplement is exactly `from` (same letters, same case, the
// whole text; an empty `from` is an empty supplement) gets `to`. One transaction, one step of
// the table's history; the table ends on its first row. Returns how many rows changed.
// Throws StorageError (nothing written).
int replaceSupplements(Table& table, const QString& from, const QString& to);

} // namespace zlatkor
