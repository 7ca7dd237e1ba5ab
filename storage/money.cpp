#include "storage/money.h"

#include <cmath>

namespace zlatkor {

Money Money::fromDouble(double koruny) {
    return Money(static_cast<int64_t>(std::llround(koruny * double(Scale))));
}

Money Money::rounded(int decimals) const {
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    int64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const int64_t half = step / 2;
    const int64_t magnitude = m_units < 0 ? -m_units : m_units;
    const int64_t roundedMagnitude = (magnitude + half) / step * step;
    return Money(m_units < 0 ? -roundedMagnitude : roundedMagnitude);
}

} // namespace zlatkor
