// SQL spelling of layout fields in a table file: quoted names and declared column types.
#pragma once

#include "storage/layouts.h"

#include <QString>

namespace zlatkor {

// Name of the one SQL table in a table file, and of its hidden row-order column.
inline QString dataTableName() {
    return QStringLiteral("data");
}
inline QString orderColumnName() {
    return QStringLiteral("_order");
}

// `name` as a double-quoted SQL identifier (inner quotes doubled).
QString quotedIdentifier(const QString& name);

// "<KIND> <AFFINITY>[(<size>)]", e.g. "ALPHA TEXT(80)", "MONEY INTEGER".
QString declaredType(const FieldDef& field);

// CREATE TABLE statement of a table file with the layout's columns and "_order".
QString createTableSql(const TableLayout& layout);

} // namespace zlatkor
