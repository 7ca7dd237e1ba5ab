// Field values: how each field kind is declared in a table file, read, checked and written.
#pragma once

#include "storage/layouts.h"

#include <QVariant>

struct sqlite3_stmt;

namespace zlatkor {

// The field a column describes by its declared type ("MONEY INTEGER", "ALPHA TEXT(80)").
// A type without a known kind word falls back to its SQLite affinity.
FieldDef fieldFromDeclaredType(const QString& name, const QString& declaredType);

// Whether a stored field can serve where a layout expects `expected`.
bool kindsCompatible(FieldType expected, FieldType stored);

// The kind a compatible stored field is worked with: a file's 16-bit integer serves a
// layout's 32-bit one at the layout's width (SQLite keeps 64 bits whatever the file
// declares), so files written before a field was widened keep opening and take wide
// values; otherwise the file's own kind.
FieldType servingKind(FieldType expected, FieldType stored);

// In memory a value is null or: QString (text, memo, BCD), QDate, QTime, QDateTime,
// qint64 (money units, short, long, autoincrement), double (number), bool (logical),
// QByteArray (binary kinds).
// A column that is not NULL; invalid when a date or time in it cannot be read.
QVariant readColumn(sqlite3_stmt* statement, int column, FieldType type);
// Text, dates, times and binary values are bound from `buffer` without SQLite copying them:
// keep it unchanged until the statement has been stepped and its bindings cleared.
int bindValue(sqlite3_stmt* statement, int index, FieldType type, const QVariant& value,
              QByteArray& buffer);

// Converts a value given to a setter into its memory form: text is cut to the field
// size, empty values become null. Money accepts integers as units and doubles or
// decimal text as koruny. Throws StorageError when the value does not fit the field.
QVariant toStoredValue(const FieldDef& field, const QVariant& value);

} // namespace zlatkor
