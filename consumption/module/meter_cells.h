// Meter cells: how a value of a consumption column is shown, offered for editing and read back.
#pragma once

#include "consumption/module/meter_spec.h"
#include "storage/formatting.h"
#include "storage/layouts.h"

#include <QVariant>

namespace zlatkor::consumption {

// The stored value (amounts as units, as Table gives them) in the column's display form;
// empty for an empty field.
QString displayText(const ColumnSpec& column, FieldType type, const QVariant& value);

// What an editor starts with: the plain value without suffix or grouping (25,557).
QString editText(FieldType type, const QVariant& value);

// What the user typed, as the value to store (null for empty text), or the Czech message.
ParseResult<QVariant> parseCell(FieldType type, const QString& text);

} // namespace zlatkor::consumption
