// Paradox field values: how the old version's table files encode numbers, dates, times and text.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace zlatkor::paradox {

// Integers (short, long, autoincrement, date, time): big-endian with the sign bit flipped.
// All bytes zero is an empty field.
std::optional<qint64> decodeInteger(const char* bytes, int width);
// Number, money and timestamp: 8 bytes big-endian; a positive value has its sign bit set,
// a negative value has every bit inverted. All bytes zero is an empty field.
std::optional<double> decodeDouble(const char* bytes);
// BCD: 17 bytes, the first with the sign (bit 7 set is positive) and the count of decimal
// places (low 6 bits), then 32 decimal digits, inverted for a negative number. Returns the
// decimal text with `decimals` places ("-1.23"); no value when empty; `ok` is false when a
// digit is not decimal.
std::optional<QString> decodeBcd(const char* bytes, int decimals, bool* ok);

// A date counts days from 1.1.0001 (day 1), proleptic Gregorian.
QDate dateFromDays(qint64 days);
// A time counts milliseconds since midnight.
QTime timeFromMilliseconds(qint64 ms);
// A timestamp counts milliseconds from the start of day 0 of the date count.
QDateTime timestampFromMilliseconds(double ms);

// Turns the bytes of a code page into text: 1250 (and an undeclared page) by our own
// table, any other page the file declares through the platform's converters when it has
// them, else as 1250.
class TextDecoder {
public:
    explicit TextDecoder(int codePage);
    int codePage() const { return m_codePage; }
    bool isNative() const { return m_native; } // false when 1250 stands in for the page
    QString decode(const QByteArray& bytes) const;

private:
    int m_codePage;
    bool m_native = true;
    QByteArray m_converterName; // empty: our 1250 table
};

// An alpha field: the bytes up to the first zero byte.
QByteArray alphaBytes(const char* bytes, int width);

// A formatted memo's plain text: the blob starts with the count of its parts (4 bytes),
// the text's length with its closing zero (4 bytes) and 6 bytes per further part, then the
// text. No value when the blob does not have that shape.
std::optional<QByteArray> formattedMemoText(const QByteArray& blob);

} // namespace zlatkor::paradox
