#include "storage/money_sum.h"

#include <algorithm>
#include <limits>

namespace zlatkor {

namespace {

__extension__ using Magnitude = unsigned __int128;

QString decimal(Magnitude value) {
    if (value == 0)
        return QStringLiteral("0");
    char buffer[48];
    int at = int(sizeof buffer);
    while (value != 0) {
        buffer[--at] = char('0' + int(value % 10));
        value /= 10;
    }
    return QString::fromLatin1(buffer + at, int(sizeof buffer) - at);
}

} // namespace

std::optional<Money> MoneySum::toMoney() const {
    if (m_units < std::numeric_limits<int64_t>::min() ||
        m_units > std::numeric_limits<int64_t>::max())
        return std::nullopt;
    return Money::fromUnits(int64_t(m_units));
}

MoneySum MoneySum::rounded(int decimals) const {
    decimals = std::clamp(decimals, 0, 4);
    Units step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const Units magnitude = m_units < 0 ? -m_units : m_units;
    const Units roundedMagnitude = (magnitude + step / 2) / step * step;
    return fromUnits(m_units < 0 ? -roundedMagnitude : roundedMagnitude);
}

MoneySum::Digits MoneySum::digits(int decimals) const {
    decimals = std::clamp(decimals, 0, 4);
    const Units units = rounded(decimals).m_units;
    const Magnitude magnitude = units < 0 ? Magnitude(0) - Magnitude(units) : Magnitude(units);
    Digits d;
    d.negative = units < 0;
    d.whole = decimal(magnitude / Magnitude(Money::Scale));
    d.fraction = decimal(magnitude % Magnitude(Money::Scale)).rightJustified(4, QLatin1Char('0'));
    d.fraction.truncate(decimals);
    return d;
}

} // namespace zlatkor
