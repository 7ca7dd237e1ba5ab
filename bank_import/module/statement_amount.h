// Exact reading of the amounts and account numbers that statements write as text.
#pragma once

#include "storage/money.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace zlatkor {

// "1234.56", "-1 234,56 Kč", "+12,5 CZK", "1.234,50" (with decimal ','): blanks of any kind
// between digits, a leading sign, the currency "Kč" or "CZK" at either end, and the other of
// '.' and ',' as a group separator before every three digits. At most four decimals and
// thirteen whole digits; anything else is no amount. Never passes through a float.
std::optional<Money> parseStatementAmount(QStringView text, QChar decimal);

// True when every character is an ASCII digit (and there is at least one).
bool allDigits(QStringView text);

// Digits without their leading zeros; empty when they are all zeros.
QString withoutLeadingZeros(QStringView digits);

} // namespace zlatkor
