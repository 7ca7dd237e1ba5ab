// Writing one delivered table file: created from its layout and filled with seed rows.
#pragma once

#include "data/generator/seed_file.h"
#include "storage/layouts.h"

#include <QString>

namespace zlatkor::mkdata {

// Gap between the row-order values of consecutive rows, so rows can be put between.
constexpr qint64 OrderStep = 1024;

// Creates the table file at `path` with `layout` and writes the seed's rows in one
// transaction, in file order. Throws Error (seed fields unknown to the layout, values
// that do not fit their field, SQLite failures).
void writeTable(const QString& path, const TableLayout& layout, const SeedFile& seed);

} // namespace zlatkor::mkdata
