#include "storage/money.h"

#include "platform/error.h"

#include <cmath>

namespace zlatkor {

namespace {

[[noreturn]] void outOfRange() {
    throw Error(QStringLiteral("Částka je mimo rozsah, který program umí uložit"));
}

} // namespace

Money Money::operator+(Money o) const {
    int64_t result = 0;
    if (__builtin_add_overflow(m_units, o.m_units, &result))
        outOfRange();
    return Money(result);
}

Money Money::operator-(Money o) const {
    int64_t result = 0;
    if (__builtin_sub_overflow(m_units, o.m_units, &result))
        outOfRange();
    return Money(result);
}

Money Money::operator-() const {
    return Money() - *this;
}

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
