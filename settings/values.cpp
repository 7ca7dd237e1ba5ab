#include "settings/values.h"

#include <limits>

namespace zlatkor {

namespace {

// Only bare digits: the number parsers would also take blanks, signs and prefixes.
bool isDigits(QStringView digits, bool hex) {
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits) {
        const bool decimal = c >= u'0' && c <= u'9';
        const bool letter = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!decimal && !(hex && letter))
            return false;
    }
    return true;
}

std::optional<int> parseHex(QStringView digits, bool negative) {
    bool ok = false;
    const qulonglong value = isDigits(digits, true) ? digits.toULongLong(&ok, 16) : 0;
    if (!ok || value > std::numeric_limits<quint32>::max())
        return std::nullopt;
    const auto bits = static_cast<quint32>(value);
    return static_cast<qint32>(negative ? 0u - bits : bits);
}

} // namespace

std::optional<int> parseSettingsInteger(const QString& value) {
    QStringView rest(value);
    bool negative = false;
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    if (rest.startsWith(u'$'))
        return parseHex(rest.mid(1), negative);
    if (rest.startsWith(u"0x", Qt::CaseInsensitive))
        return parseHex(rest.mid(2), negative);
    if (!isDigits(rest, false))
        return std::nullopt;
    bool ok = false;
    const qlonglong number = rest.toLongLong(&ok);
    const qlonglong signedNumber = negative ? -number : number;
    if (!ok || signedNumber < std::numeric_limits<int>::min() ||
        signedNumber > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(signedNumber);
}

bool flagFromValue(const std::optional<QString>& value) {
    if (!value)
        return false;
    const auto number = parseSettingsInteger(*value);
    return number && *number != 0;
}

int integerFromValue(const std::optional<QString>& value) {
    if (!value)
        return MissingInteger;
    return parseSettingsInteger(*value).value_or(MissingInteger);
}

QString textFromValue(const std::optional<QString>& value) {
    if (!value)
        return QString::fromLatin1(MissingText);
    return value->left(MaxTextLength);
}

Rgb rgbFromColor(int value) {
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

int colorFromRgb(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

QString encodeOlderPassword(const QString& password) {
    QString record = password;
    for (QChar& c : record)
        c = QChar(char16_t(c.unicode() + OlderPasswordOffset));
    return record;
}

QString decodeOlderPassword(const QString& record) {
    QString password = record;
    for (QChar& c : password)
        c = QChar(char16_t(c.unicode() - OlderPasswordOffset));
    return password;
}

} // namespace zlatkor
