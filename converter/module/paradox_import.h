// Paradox import: writes a read Paradox table as a table file of our own format, field by name.
#pragma once

#include "converter/module/paradox_table.h"
#include "storage/layouts.h"

#include <QStringList>

namespace zlatkor {

struct ImportResult {
    int rows = 0;
    QStringList notes; // fields left out, left empty or with unreadable values, in Czech
};

// The layout a table of unknown name keeps: the file's own fields, each of the kind of
// ours that holds it (fields of unknown kind are left out).
TableLayout layoutOfParadoxTable(const paradox::TableData& data, const QString& id);

// Writes every row of `data`, in its order, into a new table file of `layout` at
// `targetPath`, which it replaces only once the whole file is written (a side file that
// is renamed into place; removed on any failure). Fields of the layout the file lacks
// stay empty; fields the layout lacks, or of a kind that cannot hold them, are left out
// and noted. Throws Error when the file cannot be written.
ImportResult importParadoxTable(const paradox::TableData& data, const TableLayout& layout,
                                const QString& targetPath);

} // namespace zlatkor
