// MoneySum: an exact sum of any number of amounts, wide enough that adding never wraps.
#pragma once

#include "storage/money.h"

#include <QString>
#include <optional>

namespace zlatkor {

class MoneySum {
public:
    // 128 bits hold the amounts and hidden amounts of far more rows than a table can have.
    __extension__ using Units = __int128;

    constexpr MoneySum() = default;
    // Any single amount is a sum of one; formatting takes sums so both share one path.
    constexpr MoneySum(Money amount) : m_units(amount.units()) {} // NOLINT(implicit)

    MoneySum& operator+=(Money amount) {
        m_units += amount.units();
        return *this;
    }
    MoneySum& operator-=(Money amount) {
        m_units -= amount.units();
        return *this;
    }
    MoneySum& operator+=(const MoneySum& other) {
        m_units += other.m_units;
        return *this;
    }
    MoneySum operator-() const { return fromUnits(-m_units); }

    constexpr Units units() const { return m_units; }
    constexpr int sign() const { return m_units > 0 ? 1 : (m_units < 0 ? -1 : 0); }
    constexpr bool operator==(const MoneySum& o) const { return m_units == o.m_units; }
    constexpr bool operator!=(const MoneySum& o) const { return m_units != o.m_units; }
    constexpr bool operator<(const MoneySum& o) const { return m_units < o.m_units; }
    constexpr bool operator>(const MoneySum& o) const { return m_units > o.m_units; }

    // The sum as one amount; empty when it lies outside what one amount can hold.
    std::optional<Money> toMoney() const;

    // Rounded half away from zero to `decimals` places (0..4).
    MoneySum rounded(int decimals) const;

    // Whole koruny and ten-thousandths of |sum|, rounded half away from zero to `decimals`
    // places (0..4), as decimal digits: what formatting prints.
    // Held in place, as formatting many amounts in a row should allocate nothing for them.
    struct Digits {
        bool negative = false;
        char wholeDigits[40]; // no leading zeros, "0" for zero; wholeSize of them
        int wholeSize = 0;
        char fractionDigits[4]; // exactly `decimals` digits; fractionSize of them
        int fractionSize = 0;

        QLatin1String whole() const { return QLatin1String(wholeDigits, wholeSize); }
        QLatin1String fraction() const { return QLatin1String(fractionDigits, fractionSize); }
    };
    Digits digits(int decimals) const;

private:
    static constexpr MoneySum fromUnits(Units units) {
        MoneySum sum;
        sum.m_units = units;
        return sum;
    }
    Units m_units = 0;
};

} // namespace zlatkor
