#include "converter/module/paradox_values.h"

#include "storage/cp1250.h"

#include <QStringDecoder>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace zlatkor::paradox {

namespace {

// Julian day of 31.12.0000, the day before day 1 of Paradox's count.
constexpr qint64 DayZeroJulian = 1721425;
constexpr qint64 MsPerDay = 86400000;

bool allZero(const char* bytes, int width) {
    for (int i = 0; i < width; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

quint8 byteAt(const char* bytes, int i) {
    return static_cast<quint8>(bytes[i]);
}

} // namespace

std::optional<qint64> decodeInteger(const char* bytes, int width) {
    if (allZero(bytes, width))
        return std::nullopt;
    quint64 raw = 0;
    for (int i = 0; i < width; ++i)
        raw = (raw << 8) | byteAt(bytes, i);
    const int bits = width * 8;
    raw ^= quint64(1) << (bits - 1);
    qint64 value = qint64(raw);
    if (raw & (quint64(1) << (bits - 1)))
        value -= qint64(quint64(1) << (bits - 1)) * 2;
    return value;
}

std::optional<double> decodeDouble(const char* bytes) {
    if (allZero(bytes, 8))
        return std::nullopt;
    quint64 raw = 0;
    for (int i = 0; i < 8; ++i)
        raw = (raw << 8) | byteAt(bytes, i);
    if (raw & (quint64(1) << 63))
        raw &= ~(quint64(1) << 63);
    else
        raw = ~raw;
    double value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

std::optional<QString> decodeBcd(const char* bytes, int decimals, bool* ok) {
    *ok = true;
    if (allZero(bytes, 17))
        return std::nullopt;
    const bool negative = (byteAt(bytes, 0) & 0x80) == 0;
    QString digits;
    digits.reserve(32);
    for (int i = 1; i < 17; ++i) {
        const quint8 byte = negative ? quint8(~byteAt(bytes, i)) : byteAt(bytes, i);
        for (const int nibble : {byte >> 4, byte & 0x0F}) {
            if (nibble > 9) {
                *ok = false;
                return std::nullopt;
            }
            digits.append(QLatin1Char(char('0' + nibble)));
        }
    }
    const int places = qBound(0, decimals, 32);
    QString whole = digits.left(32 - places);
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    QString text = whole;
    if (places > 0)
        text += QLatin1Char('.') + digits.right(places);
    const bool zero = digits.count(QLatin1Char('0')) == digits.size();
    return negative && !zero ? QLatin1Char('-') + text : text;
}

QDate dateFromDays(qint64 days) {
    return QDate::fromJulianDay(days + DayZeroJulian);
}

QTime timeFromMilliseconds(qint64 ms) {
    if (ms < 0 || ms >= MsPerDay)
        return {};
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

QDateTime timestampFromMilliseconds(double ms) {
    if (!std::isfinite(ms) || ms < 0 || ms > 1e17)
        return {};
    const qint64 whole = qint64(std::llround(ms));
    const QDate date = dateFromDays(whole / MsPerDay);
    const QTime time = timeFromMilliseconds(whole % MsPerDay);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

TextDecoder::TextDecoder(int codePage) : m_codePage(codePage) {
    if (codePage == 0 || codePage == 1250)
        return;
    const QByteArray name = codePage >= 1250 && codePage <= 1258
                                ? "windows-" + QByteArray::number(codePage)
                                : "IBM" + QByteArray::number(codePage);
    if (QStringDecoder(name.constData()).isValid())
        m_converterName = name;
    else
        m_native = false;
}

QString TextDecoder::decode(const QByteArray& bytes) const {
    if (m_converterName.isEmpty())
        return fromCp1250(bytes);
    QStringDecoder decoder(m_converterName.constData());
    return decoder.decode(bytes);
}

QByteArray alphaBytes(const char* bytes, int width) {
    const void* end = std::memchr(bytes, 0, size_t(width));
    const int length = end ? int(static_cast<const char*>(end) - bytes) : width;
    return QByteArray(bytes, length);
}

std::optional<QByteArray> formattedMemoText(const QByteArray& blob) {
    if (blob.size() < 8)
        return std::nullopt;
    quint32 parts = 0;
    quint32 length = 0;
    std::memcpy(&parts, blob.constData(), 4);
    std::memcpy(&length, blob.constData() + 4, 4);
    parts = qFromLittleEndian(parts);
    length = qFromLittleEndian(length);
    if (parts < 1 || parts > 64 || length < 1)
        return std::nullopt;
    const qint64 start = 8 + 6 * qint64(parts - 1);
    if (start + qint64(length) > blob.size() || blob.at(start + length - 1) != 0)
        return std::nullopt;
    return blob.mid(start, length - 1);
}

} // namespace zlatkor::paradox
