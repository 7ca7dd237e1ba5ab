/*
 * Does the arithmetic on meter readings and prices and converts readings to and from text. Doubles
 * are first brought to their shortest decimal text, so results follow the digits a user sees and
 * not the binary remainder behind them. Costs are then computed in whole numbers. A value too
 * large throws an Error, while text that cannot be read comes back as a failed ParseResult with
 * its message.
 */
#include "consumption/module/meter_numbers.h"

#include "platform/error.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zlatkor::consumption {

namespace {

// Two 64-bit factors can overflow 64 bits when multiplied, hence the 128-bit type. The
// __extension__ mark keeps pedantic builds from warning about it.
__extension__ using Wide = __int128;

constexpr int MaxDecimals = 9;

// The shortest decimal form that reads back as `value`, without an exponent: "-12.345".
QString shortestDecimal(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

int decimalsOf(double value) {
    // The digits after the point are counted in the text: 12.345 gives 3, and 12 has no point and
    // gives 0.
    const QString text = shortestDecimal(value);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(text.size() - point - 1);
}

Wide powerOfTen(int exponent) {
    Wide result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// numerator / denominator (denominator > 0), rounded half away from zero.
Wide divideRounded(Wide numerator, Wide denominator) {
    // Integer division cuts toward zero, so the rounding is done on the magnitude and the sign is
    // put back after. For 7 / 2 this is (14 + 2) / 4 = 4, and for -7 / 2 it is -4.
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    const Wide quotient = (magnitude * 2 + denominator) / (denominator * 2);
    return numerator < 0 ? -quotient : quotient;
}

QString tooLargeMessage() {
    return QStringLiteral("Číslo je příliš velké.");
}

QLocale withoutGrouping(QLocale locale) {
    // The locale is a copy, so the caller's own settings stay as they are.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

double consumptionOf(double initial, double final) {
    // A difference needs no more decimals than the more precise reading. From 0.1 to 0.3 the
    // subtraction gives 0.19999999999999998, which one decimal turns back into 0.2.
    const int decimals = std::min(std::max(decimalsOf(initial), decimalsOf(final)), 15);
    const double difference = QString::number(final - initial, 'f', decimals).toDouble();
    // A final reading below the initial one counts as no consumption, so the result is never
    // negative.
    return difference < 0 ? 0.0 : difference;
}

qint64 decimalUnits(double value, int decimals) {
    Q_ASSERT(decimals >= 0 && decimals <= MaxDecimals);
    if (!std::isfinite(value))
        throw Error(tooLargeMessage());
    // Working on the text avoids the error of multiplying. For 1.005 with two decimals, whole is
    // "1" and kept is "00", giving 100; the next digit is 5, so the result is 101. Multiplying
    // 1.005 by 100 would fall just below 100.5 and round to 100.
    const QString text = shortestDecimal(std::fabs(value));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    // Eighteen digits always fit a qint64, even after the rounding step adds one. With four
    // decimals, fourteen digits remain for the whole part.
    if (whole.size() + decimals > 18)
        throw Error(tooLargeMessage());
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    const QString kept = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    qint64 units = (whole + kept).toLongLong();
    if (fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5'))
        ++units;
    return value < 0 ? -units : units;
}

Money costOf(double consumption, Money price, const CostRule& rule) {
    // units of 10^-4 = consumption [10^-d] × factor × price [10^-2] × 10^4 / (10^d × 100)
    const Wide amount = Wide(decimalUnits(consumption, rule.consumptionDecimals)) *
                        rule.factorNumerator * price.rounded(2).units();
    // The division comes last, so no fraction is lost on the way. For 12.5 with one decimal,
    // factor 21/2 and price 2.00: 125 × 21 × 20000 = 52500000, divided by 10 × 2 gives 2625000
    // units, which is 262.50.
    const Wide cost =
        divideRounded(amount, powerOfTen(rule.consumptionDecimals) * rule.factorDenominator);
    // The range must be checked while the cost is still wide, as the cast below would silently
    // change a larger number.
    if (cost > std::numeric_limits<qint64>::max() || cost < std::numeric_limits<qint64>::min())
        throw Error(QStringLiteral("Částka je příliš velká."));
    return Money::fromUnits(qint64(cost));
}

std::optional<qint32> wholeReading(double value) {
    // The range is tested before the cast, because converting a double outside it to an integer is
    // undefined. 12.0 gives 12, while 12.5 gives no value.
    if (!std::isfinite(value) || std::trunc(value) != value ||
        value < double(std::numeric_limits<qint32>::min()) ||
        value > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(value);
}

ParseResult<std::optional<double>> parseReading(const QString& text) {
    using Result = ParseResult<std::optional<double>>;
    QString plain = text;
    static const QRegularExpression blanks(QStringLiteral("\\s"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    plain.remove(blanks); // also no-break spaces
    // Blank text is a valid answer meaning no reading, which callers can tell from a typed 0.
    if (plain.isEmpty())
        return Result::success(std::nullopt);
    // Comma and point both serve as the decimal mark. "1 234,5" becomes "1234.5", but "1.234,5"
    // becomes "1.234.5" and is refused by the pattern below.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    // Forms such as "5." and ".5" pass, and exponents such as "1e5" do not. A number with too many
    // digits for a double passes the pattern but fails the check after conversion.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    bool ok = number.match(plain).hasMatch();
    const double value = ok ? QLocale::c().toDouble(plain, &ok) : 0.0;
    if (!ok || !std::isfinite(value))
        return Result::failure(
            QStringLiteral("„%1“ není platné číslo. Stav měřidla zapište číslicemi, desetinná "
                           "místa oddělte čárkou.")
                .arg(text.trimmed()));
    return Result::success(value);
}

QString formatReading(double value, const QLocale& locale) {
    // Fifteen significant digits, like the general number form: sums of readings carry no noise.
    return withoutGrouping(locale).toString(value, 'g', 15);
}

QString formatFixed(double value, int decimals, const QLocale& locale) {
    return withoutGrouping(locale).toString(value, 'f', decimals);
}

QString invalidPriceMessage(const QString& month) {
    return QStringLiteral("Cena v řádku „%1“ není platné číslo. Zapište cenu za jednotku.")
        .arg(month);
}

QString invalidWholeNumberMessage(double value) {
    // The number is quoted through formatReading(), so the user sees it in the form the grid uses
    // for editing.
    return QStringLiteral("„%1“ není platné celé číslo. Stav elektroměru zapište bez desetinných "
                          "míst.")
        .arg(formatReading(value));
}

} // namespace zlatkor::consumption
