// Value encodings shared by the settings file and the registry: flags, integers, colours, texts.
#pragma once

#include <QString>

#include <optional>

namespace zlatkor {

// What a missing (or unreadable) value yields.
inline constexpr int MissingInteger = -11073;
inline constexpr char MissingText[] = "ERROR";

// Longest text a read returns.
inline constexpr int MaxTextLength = 1023;

// Decimal, or hexadecimal after "$", "0x" or "0X", with an optional sign.
// Hexadecimal wraps to 32 bits like the old runtime ("$FFFFFFFF" is -1).
std::optional<int> parseSettingsInteger(const QString& value);

// A missing or non-integer value reads as false; any other non-zero integer as true.
bool flagFromValue(const std::optional<QString>& value);
int integerFromValue(const std::optional<QString>& value);
QString textFromValue(const std::optional<QString>& value);

inline QString flagToValue(bool flag) {
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

// A colour value is 0x00BBGGRR; negative values are the platform's named system colours.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};
inline bool isSystemColor(int value) {
    return value < 0;
}
Rgb rgbFromColor(int value);
int colorFromRgb(int red, int green, int blue);

// The older reversible password record: every character code raised by this offset.
inline constexpr int OlderPasswordOffset = 7;
QString encodeOlderPassword(const QString& password);
QString decodeOlderPassword(const QString& record);

} // namespace zlatkor
