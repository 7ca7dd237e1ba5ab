// The table of our installation an old table file becomes: its canonical name and layout.
#pragma once

#include "storage/layouts.h"

#include <QString>

namespace zlatkor {

struct TargetTable {
    QString fileName;                    // canonical spelling, or the old name when unknown
    const TableLayout* layout = nullptr; // null for a table the installation does not know
};

// Names match without regard to letter case and accents, as old copies spell them
// ("LEDEN.DB", "POLOZKY1.DB" for "Položky1.db").
TargetTable targetTableFor(const QString& oldFileName);

} // namespace zlatkor
