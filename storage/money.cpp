#include "storage/money.h"

#include "platform/error.h"
#include "storage/money_sum.h"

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
    // Rounding the very largest amounts up can leave the range: that throws, never wraps.
    const std::optional<Money> result = MoneySum(*this).rounded(decimals).toMoney();
    if (!result)
        outOfRange();
    return *result;
}

} // namespace zlatkor
