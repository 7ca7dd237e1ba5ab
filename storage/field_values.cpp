#include "storage/field_values.h"

#include "platform/error.h"
#include "storage/money.h"
#include "storage/sql_columns.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <sqlite3.h>

namespace zlatkor {

namespace {

constexpr FieldType allTypes[] = {
    FieldType::Text,      FieldType::Date,    FieldType::Money,         FieldType::Number,
    FieldType::Short,     FieldType::Long,    FieldType::Bcd,           FieldType::Time,
    FieldType::Timestamp, FieldType::Memo,    FieldType::FormattedMemo, FieldType::Graphic,
    FieldType::Ole,       FieldType::Logical, FieldType::Autoincrement, FieldType::Bytes,
    FieldType::Binary,
};

// The kind word that starts a declared type, as table files are written.
QString kindWord(FieldType type) {
    return declaredType(FieldDef{QString(), type, 0}).section(QLatin1Char(' '), 0, 0).toUpper();
}

FieldType typeFromAffinity(const QString& declared) {
    if (declared.contains(QLatin1String("INT")))
        return FieldType::Long;
    if (declared.contains(QLatin1String("REAL")) || declared.contains(QLatin1String("FLOA")) ||
        declared.contains(QLatin1String("DOUB")))
        return FieldType::Number;
    if (declared.contains(QLatin1String("BLOB")))
        return FieldType::Binary;
    return FieldType::Memo;
}

int family(FieldType type) {
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::FormattedMemo:
        return 1;
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Autoincrement:
        return 2;
    case FieldType::Graphic:
    case FieldType::Ole:
    case FieldType::Bytes:
    case FieldType::Binary:
        return 3;
    default:
        return 100 + int(type);
    }
}

// "YYYY-MM-DD" without going through the general date parser: opening reads many dates.
QDate parseIsoDate(const char* text, int length) {
    if (length < 10 || text[4] != '-' || text[7] != '-')
        return {};
    auto number = [text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

// `count` decimal digits of `number`, zero-padded.
void writeDigits(char* to, int count, int number) {
    for (int i = count - 1; i >= 0; --i, number /= 10)
        to[i] = char('0' + number % 10);
}

// UTF-8 of `text` into `buffer`, reusing its room; a lone surrogate becomes '?', as
// QString::toUtf8() writes it.
void encodeUtf8(QStringView text, QByteArray& buffer) {
    buffer.resize(text.size() * 3);
    auto* to = reinterpret_cast<unsigned char*>(buffer.data());
    const char16_t* from = text.utf16();
    const char16_t* end = from + text.size();
    while (from < end) {
        const char32_t c = *from++;
        if (c < 0x80) {
            *to++ = uchar(c);
        } else if (c < 0x800) {
            *to++ = uchar(0xC0 | (c >> 6));
            *to++ = uchar(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && from < end && QChar::isLowSurrogate(*from)) {
            const char32_t u = QChar::surrogateToUcs4(char16_t(c), *from++);
            *to++ = uchar(0xF0 | (u >> 18));
            *to++ = uchar(0x80 | ((u >> 12) & 0x3F));
            *to++ = uchar(0x80 | ((u >> 6) & 0x3F));
            *to++ = uchar(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            *to++ = '?';
        } else {
            *to++ = uchar(0xE0 | (c >> 12));
            *to++ = uchar(0x80 | ((c >> 6) & 0x3F));
            *to++ = uchar(0x80 | (c & 0x3F));
        }
    }
    buffer.truncate(reinterpret_cast<char*>(to) - buffer.data());
}

int bindText(sqlite3_stmt* statement, int index, QStringView text, QByteArray& buffer) {
    encodeUtf8(text, buffer);
    return sqlite3_bind_text64(statement, index, buffer.constData(), quint64(buffer.size()),
                               SQLITE_STATIC, SQLITE_UTF8);
}

[[noreturn]] void doesNotFit(const FieldDef& field, const QVariant& value) {
    throw StorageError(
        QStringLiteral("Hodnota „%1“ se nevejde do pole „%2“").arg(value.toString(), field.name));
}

qint64 integerInRange(const FieldDef& field, const QVariant& value, qint64 low, qint64 high) {
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || number < low || number > high)
        doesNotFit(field, value);
    return number;
}

// Exact decimal koruny ("-1 234,5", "0.0001") to units.
QVariant moneyFromText(const FieldDef& field, const QVariant& value) {
    QString text = value.toString();
    text.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression pattern(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d{0,4}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        doesNotFit(field, value);
    bool ok = true;
    const qint64 whole = match.captured(2).isEmpty() ? 0 : match.captured(2).toLongLong(&ok);
    if (!ok || whole > std::numeric_limits<qint64>::max() / Money::Scale - 1)
        doesNotFit(field, value);
    const qint64 fraction = match.captured(3).leftJustified(4, QLatin1Char('0')).toLongLong();
    const qint64 units = whole * Money::Scale + fraction;
    return match.captured(1) == QLatin1String("-") ? -units : units;
}

QVariant toMoney(const FieldDef& field, const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return qint64(value.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return integerInRange(field, value, std::numeric_limits<qint64>::min(),
                              std::numeric_limits<qint64>::max());
    case QMetaType::Double:
    case QMetaType::Float:
        return qint64(Money::fromDouble(value.toDouble()).units());
    default:
        return moneyFromText(field, value);
    }
}

QDate toDate(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    return date;
}

QVariant textValue(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

FieldDef fieldFromDeclaredType(const QString& name, const QString& declaredType) {
    const QString declared = declaredType.trimmed().toUpper();
    // The kind word ends at the first blank or bracket; every open of a table reads each field.
    const auto end = std::find_if(declared.begin(), declared.end(),
                                  [](QChar c) { return c.isSpace() || c == QLatin1Char('('); });
    const QString word = declared.left(int(end - declared.begin()));
    FieldDef field{name, typeFromAffinity(declared), 0};
    for (FieldType type : allTypes) {
        if (word == kindWord(type)) {
            field.type = type;
            break;
        }
    }
    static const QRegularExpression sizePattern(QStringLiteral("\\((\\d+)\\)"));
    const QRegularExpressionMatch size = sizePattern.match(declared);
    if (size.hasMatch())
        field.size = size.captured(1).toInt();
    return field;
}

bool kindsCompatible(FieldType expected, FieldType stored) {
    return family(expected) == family(stored);
}

FieldType servingKind(FieldType expected, FieldType stored) {
    return stored == FieldType::Short && expected == FieldType::Long ? expected : stored;
}

QVariant readColumn(sqlite3_stmt* statement, int column, FieldType type) {
    switch (type) {
    case FieldType::Money:
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Autoincrement:
        return qint64(sqlite3_column_int64(statement, column));
    case FieldType::Logical:
        return sqlite3_column_int64(statement, column) != 0;
    case FieldType::Number:
        return sqlite3_column_double(statement, column);
    case FieldType::Graphic:
    case FieldType::Ole:
    case FieldType::Bytes:
    case FieldType::Binary: {
        const char* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return QByteArray(data, sqlite3_column_bytes(statement, column));
    }
    default:
        break;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    switch (type) {
    case FieldType::Date: {
        const QDate date = parseIsoDate(text, length);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case FieldType::Time: {
        const QTime time = QTime::fromString(QString::fromLatin1(text, length), Qt::ISODate);
        return time.isValid() ? QVariant(time) : QVariant();
    }
    case FieldType::Timestamp: {
        const QDateTime stamp =
            QDateTime::fromString(QString::fromLatin1(text, length), Qt::ISODate);
        return stamp.isValid() ? QVariant(stamp) : QVariant();
    }
    default:
        return QString::fromUtf8(text, length);
    }
}

int bindValue(sqlite3_stmt* statement, int index, FieldType type, const QVariant& value,
              QByteArray& buffer) {
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (type) {
    case FieldType::Money:
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Autoincrement:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case FieldType::Logical:
        return sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0);
    case FieldType::Number:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case FieldType::Graphic:
    case FieldType::Ole:
    case FieldType::Bytes:
    case FieldType::Binary:
        buffer = value.toByteArray();
        return sqlite3_bind_blob64(statement, index, buffer.constData(), buffer.size(),
                                   SQLITE_STATIC);
    case FieldType::Date: {
        const QDate date = value.toDate();
        int year = 0, month = 0, day = 0;
        date.getDate(&year, &month, &day);
        if (year < 1 || year > 9999)
            return bindText(statement, index, date.toString(QStringLiteral("yyyy-MM-dd")), buffer);
        // Put together by hand: a fill writes many dates.
        buffer.resize(10);
        char* text = buffer.data();
        writeDigits(text, 4, year);
        text[4] = '-';
        writeDigits(text + 5, 2, month);
        text[7] = '-';
        writeDigits(text + 8, 2, day);
        return sqlite3_bind_text(statement, index, text, 10, SQLITE_STATIC);
    }
    case FieldType::Time:
        return bindText(statement, index, value.toTime().toString(QStringLiteral("HH:mm:ss")),
                        buffer);
    case FieldType::Timestamp:
        return bindText(statement, index,
                        value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), buffer);
    default:
        if (value.typeId() == QMetaType::QString)
            return bindText(statement, index, *static_cast<const QString*>(value.constData()),
                            buffer);
        return bindText(statement, index, value.toString(), buffer);
    }
}

QVariant toStoredValue(const FieldDef& field, const QVariant& value) {
    if (value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Text: {
        const QString text = value.toString();
        return textValue(field.size > 0 ? text.left(field.size) : text);
    }
    case FieldType::Memo:
    case FieldType::FormattedMemo:
        return textValue(value.toString());
    case FieldType::Bcd: {
        if (value.metaType().id() == QMetaType::Double)
            return QString::number(value.toDouble(), 'f', field.size);
        return textValue(value.toString().trimmed());
    }
    case FieldType::Date: {
        const QDate date = toDate(value);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case FieldType::Time: {
        const QTime time = value.metaType().id() == QMetaType::QTime
                               ? value.toTime()
                               : QTime::fromString(value.toString(), Qt::ISODate);
        return time.isValid() ? QVariant(time) : QVariant();
    }
    case FieldType::Timestamp: {
        const QDateTime stamp = value.toDateTime();
        return stamp.isValid() ? QVariant(stamp) : QVariant();
    }
    case FieldType::Money:
        if (value.metaType().id() == QMetaType::QString && value.toString().trimmed().isEmpty())
            return {};
        return toMoney(field, value);
    case FieldType::Number: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            doesNotFit(field, value);
        return number;
    }
    case FieldType::Short:
        return integerInRange(field, value, -32768, 32767);
    case FieldType::Long:
        return integerInRange(field, value, std::numeric_limits<qint32>::min(),
                              std::numeric_limits<qint32>::max());
    case FieldType::Logical:
        return value.toBool();
    case FieldType::Autoincrement:
        throw StorageError(QStringLiteral("Pole „%1“ čísluje tabulka sama").arg(field.name));
    case FieldType::Bytes: {
        const QByteArray bytes = value.toByteArray();
        const QByteArray cut = field.size > 0 ? bytes.left(field.size) : bytes;
        return cut.isEmpty() ? QVariant() : QVariant(cut);
    }
    default: {
        const QByteArray bytes = value.toByteArray();
        return bytes.isEmpty() ? QVariant() : QVariant(bytes);
    }
    }
}

} // namespace zlatkor
