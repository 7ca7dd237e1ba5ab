// Meter numbers: the exact arithmetic of readings, consumption and cost, and how readings are
// typed and shown.
#pragma once

#include "storage/formatting.h"
#include "storage/money.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace zlatkor::consumption {

// How a cost is worked out from one row: consumption rounded to `consumptionDecimals`, times
// `factorNumerator / factorDenominator`, times the price rounded to two decimals.
struct CostRule {
    QString priceField;
    QString costField = QStringLiteral("Castka");
    int consumptionDecimals = 3;
    qint64 factorNumerator = 1;
    qint64 factorDenominator = 1;
};

// final − initial, exact to the decimals the two readings carry (112,5 − 100 is 12,5, not
// 12,499…); 0 when the final reading is the smaller.
double consumptionOf(double initial, double final);

// `value` in units of 10^-decimals (0..9), rounded half away from zero from its shortest decimal
// form, so that 12,345 counts as 12345 thousandths. Throws Error for a value too large.
qint64 decimalUnits(double value, int decimals);

// The cost of `consumption` at `price` by `rule`, kept to four decimals (rounded half away from
// zero). Throws Error when it does not fit an amount.
Money costOf(double consumption, Money price, const CostRule& rule);

// A reading that is a whole number of the 32-bit range; none otherwise.
std::optional<qint32> wholeReading(double value);

// What the user typed as a reading: digits with a decimal comma or point, blanks between
// digits, a sign. Empty text is a valid empty reading (nothing).
ParseResult<std::optional<double>> parseReading(const QString& text);

// A reading in the general number form: no grouping, up to fifteen significant digits (112,5).
QString formatReading(double value, const QLocale& locale = QLocale());
// A number with a fixed count of decimals and no grouping (12,500).
QString formatFixed(double value, int decimals, const QLocale& locale = QLocale());

// Messages of the row computation.
QString invalidPriceMessage(const QString& month); // the price of the row is no number
QString invalidWholeNumberMessage(double value);   // a night-rate reading with decimals

} // namespace zlatkor::consumption
