// Money: an exact amount in ten-thousandths of a koruna, the one money type of the program.
#pragma once

#include <QString>
#include <cstdint>

namespace zlatkor {

class Money {
public:
    static constexpr int64_t Scale = 10000; // ten-thousandths of a koruna

    constexpr Money() = default;
    static constexpr Money fromUnits(int64_t tenThousandths) { return Money(tenThousandths); }
    static constexpr Money fromKoruny(int64_t koruny) { return Money(koruny * Scale); }
    // Nearest ten-thousandth of a double; only for values that arrive as doubles
    // (charts, old files). Never used for sums.
    static Money fromDouble(double koruny);

    constexpr int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / double(Scale); }
    constexpr bool isZero() const { return m_units == 0; }

    // Arithmetic never wraps: a result one amount cannot hold throws Error. Sums of many
    // amounts belong in a MoneySum, which holds them all.
    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money operator-() const;
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    constexpr bool operator==(Money o) const { return m_units == o.m_units; }
    constexpr bool operator!=(Money o) const { return m_units != o.m_units; }
    constexpr bool operator<(Money o) const { return m_units < o.m_units; }
    constexpr bool operator>(Money o) const { return m_units > o.m_units; }
    constexpr bool operator<=(Money o) const { return m_units <= o.m_units; }
    constexpr bool operator>=(Money o) const { return m_units >= o.m_units; }

    // Rounded half away from zero to `decimals` places (0..4), still in units.
    Money rounded(int decimals) const;

private:
    constexpr explicit Money(int64_t units) : m_units(units) {}
    int64_t m_units = 0;
};

} // namespace zlatkor
