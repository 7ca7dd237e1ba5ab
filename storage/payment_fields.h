// Fields of the regular-payment layout (PravPl1.db … PravPl3.db) that the program works with.
#pragma once

#include <QString>

namespace zlatkor::paymentField {

inline const QString Name = QStringLiteral("Nazev-Pl");
inline const QString EndDate = QStringLiteral("K-Datum");
inline const QString StartDate = QStringLiteral("P-Datum");
inline const QString Amount = QStringLiteral("Castka");

constexpr int FlagCount = 12;
// `D1` … `D12`: the payment went into database `n` of its list's group (month n for the months).
inline QString flag(int n) {
    return QStringLiteral("D%1").arg(n);
}

} // namespace zlatkor::paymentField
