#include "storage/money_sum.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zlatkor {

namespace {

__extension__ using Magnitude = unsigned __int128;

// The decimal digits of `value` at the end of `to` (`size` places); returns how many.
int decimal(Magnitude value, char* to, int size) {
    int at = size;
    do {
        to[--at] = char('0' + int(value % 10));
        value /= 10;
    } while (value != 0);
    return size - at;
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
    const int size = int(sizeof d.wholeDigits);
    d.wholeSize = decimal(magnitude / Magnitude(Money::Scale), d.wholeDigits, size);
    std::memmove(d.wholeDigits, d.wholeDigits + size - d.wholeSize, size_t(d.wholeSize));
    auto fraction = int(magnitude % Magnitude(Money::Scale));
    for (int i = 3; i >= 0; --i, fraction /= 10)
        d.fractionDigits[i] = char('0' + fraction % 10);
    d.fractionSize = decimals;
    return d;
}

} // namespace zlatkor
