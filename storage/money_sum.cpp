#include "storage/money_sum.h"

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

MoneySum::Digits MoneySum::digits(int decimals) const {
    if (decimals < 0)
        decimals = 0;
    if (decimals > 4)
        decimals = 4;
    Magnitude step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const Magnitude magnitude =
        m_units < 0 ? Magnitude(0) - Magnitude(m_units) : Magnitude(m_units);
    const Magnitude rounded = (magnitude + step / 2) / step * step;
    Digits d;
    d.negative = m_units < 0 && rounded != 0;
    d.whole = decimal(rounded / Magnitude(Money::Scale));
    d.fraction = decimal(rounded % Magnitude(Money::Scale)).rightJustified(4, QLatin1Char('0'));
    d.fraction.truncate(decimals);
    return d;
}

} // namespace zlatkor
