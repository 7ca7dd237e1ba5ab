/*
 * Translates between the stored values of a meter table and the text in its cells, for
 * MeterGridModel. displayText() follows the column's form, while editText() and parseCell() go by
 * the field type alone. Amounts travel as whole units and are turned into Money only for
 * formatting or parsing. A null value and an empty text stand for each other in money and number
 * fields.
 */
#include "consumption/module/meter_cells.h"

#include "consumption/module/meter_numbers.h"

namespace zlatkor::consumption {

namespace {

Money moneyOf(const QVariant& value) {
    return Money::fromUnits(value.toLongLong());
}

QString fixedText(FieldType type, const QVariant& value, int decimals) {
    if (type != FieldType::Money)
        return formatFixed(value.toDouble(), decimals);
    // Amounts are shown to two decimals ("0.00"), exactly.
    return formatMonthResult(moneyOf(value).rounded(decimals));
}

} // namespace

QString displayText(const ColumnSpec& column, FieldType type, const QVariant& value) {
    if (value.isNull())
        return {};
    switch (column.form) {
    case Form::AsStored:
        return value.toString();
    case Form::General:
        return type == FieldType::Money ? formatPlain(moneyOf(value))
                                        : formatReading(value.toDouble());
    case Form::Fixed:
        // The suffix is added only here, after the null check, so an empty cell does not show a
        // lone suffix.
        return fixedText(type, value, column.decimals) + column.suffix;
    case Form::DefaultCurrency:
        // The value is read as money units whatever the field type, so this form suits money
        // columns only.
        return formatCurrency(moneyOf(value));
    }
    return {};
}

QString editText(FieldType type, const QVariant& value) {
    if (value.isNull())
        return {};
    switch (type) {
    case FieldType::Money:
        return formatPlain(moneyOf(value));
    case FieldType::Number:
        return formatReading(value.toDouble());
    default:
        return value.toString();
    }
}

ParseResult<QVariant> parseCell(FieldType type, const QString& text) {
    using Result = ParseResult<QVariant>;
    if (type == FieldType::Money) {
        if (text.trimmed().isEmpty())
            return Result::success(QVariant());
        const ParseResult<Money> amount = parseAmount(text);
        // The units go back as a 64-bit integer, the same form moneyOf() reads.
        return amount.isValid() ? Result::success(QVariant::fromValue(amount.value().units()))
                                : Result::failure(amount.error());
    }
    if (type == FieldType::Number) {
        const auto reading = parseReading(text);
        if (!reading.isValid())
            return Result::failure(reading.error());
        // The test asks whether a number was given, not whether it differs from zero: a typed 0 is
        // stored as 0, and only blank text becomes null.
        return Result::success(reading.value() ? QVariant(*reading.value()) : QVariant());
    }
    // Other fields take the text exactly as typed, with its blanks.
    return Result::success(text);
}

} // namespace zlatkor::consumption
