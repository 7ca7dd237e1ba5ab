#include "storage/formatting.h"

#include <QRegularExpression>
#include <limits>
#include <optional>

namespace zlatkor {

namespace {

const QChar MinusSign(0x2212);

using Digits = MoneySum::Digits;

// What formatting needs of a locale, worked out once per locale: exports format many amounts
// in a row, and a system locale answers every question anew.
struct LocaleForms {
    QLocale locale;
    QString negativeSign;
    QString decimalPoint;
    QString groupSeparator; // empty when the locale omits it
    // Qt's currency form of one koruna, positive and negative, and of the number 1 alone.
    QString currencyPositive;
    QString currencyNegative;
    QString one;
    QString currencySymbol;
};

const LocaleForms& formsOf(const QLocale& locale) {
    static thread_local std::optional<LocaleForms> cached;
    if (!cached || cached->locale != locale) {
        const bool omitGroups = locale.numberOptions() & QLocale::OmitGroupSeparator;
        cached = LocaleForms{locale,
                             locale.negativeSign(),
                             locale.decimalPoint(),
                             omitGroups ? QString() : locale.groupSeparator(),
                             locale.toCurrencyString(1.0, QString(), 2),
                             locale.toCurrencyString(-1.0, QString(), 2),
                             locale.toString(1.0, 'f', 2),
                             locale.currencySymbol()};
    }
    return *cached;
}

void appendWhole(QString& out, const Digits& d, const LocaleForms& forms, bool grouped) {
    const QLatin1String whole = d.whole();
    if (!grouped || forms.groupSeparator.isEmpty()) {
        out += whole;
        return;
    }
    const int n = int(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += forms.groupSeparator;
        out += QLatin1Char(whole[i]);
    }
}

// Sign, whole part and, when there is one, the decimal point and the fraction.
QString number(const Digits& d, const LocaleForms& forms, bool grouped) {
    QString out;
    out.reserve(d.wholeSize * 2 + d.fractionSize + 4);
    if (d.negative)
        out += forms.negativeSign;
    appendWhole(out, d, forms, grouped);
    if (d.fractionSize > 0)
        out += forms.decimalPoint + d.fraction();
    return out;
}

Digits withoutTrailingZeros(Digits d) {
    while (d.fractionSize > 0 && d.fractionDigits[d.fractionSize - 1] == '0')
        --d.fractionSize;
    return d;
}

} // namespace

QString invalidAmountMessage() {
    return QStringLiteral("Neplatná částka");
}

QString tooManyDecimalsMessage() {
    return QStringLiteral("Neplatná částka: nejvýše čtyři desetinná místa");
}

QString invalidDateMessage() {
    return QStringLiteral("Neplatné datum");
}

QString formatTotal(const MoneySum& amount, const QLocale& locale) {
    return number(amount.digits(2), formsOf(locale), true) + QStringLiteral(" Kč");
}

QString formatMonthResult(const MoneySum& amount, const QLocale& locale) {
    return number(amount.digits(2), formsOf(locale), false);
}

QString formatPlain(const MoneySum& amount, const QLocale& locale) {
    return number(withoutTrailingZeros(amount.digits(4)), formsOf(locale), false);
}

QString formatGroupedUpTo(const MoneySum& amount, int maxDecimals, const QLocale& locale) {
    return number(withoutTrailingZeros(amount.digits(maxDecimals)), formsOf(locale), true);
}

QString formatCurrency(const MoneySum& amount, const QLocale& locale) {
    // Qt knows where the locale puts the symbol and the sign but formats only doubles:
    // take its form of one koruna and put the exact digits in place of its number.
    Digits d = amount.digits(2);
    const LocaleForms& forms = formsOf(locale);
    const QString& form = d.negative ? forms.currencyNegative : forms.currencyPositive;
    const int at = form.indexOf(forms.one);
    if (at < 0) // unknown form: keep the locale's own rendering of the number
        return number(d, forms, true) + QLatin1Char(' ') + forms.currencySymbol;
    d.negative = false; // the form carries the sign
    QString out;
    out.reserve(form.size() + d.wholeSize * 2 + 4);
    out += QStringView(form).left(at);
    out += number(d, forms, true);
    out += QStringView(form).mid(at + forms.one.size());
    return out;
}

QString formatDate(const QDate& date, const QLocale& locale) {
    if (!date.isValid())
        return QString();
    if (locale.language() == QLocale::Czech) { // d.M.yyyy, put together without a pattern
        int year = 0, month = 0, day = 0;
        date.getDate(&year, &month, &day);
        if (year >= 0) {
            char16_t text[16];
            int size = 0;
            const auto put = [&](int value, int width) {
                char16_t digits[10];
                int count = 0;
                do {
                    digits[count++] = char16_t(u'0' + value % 10);
                    value /= 10;
                } while (value != 0 || count < width);
                while (count > 0)
                    text[size++] = digits[--count];
            };
            put(day, 1);
            text[size++] = u'.';
            put(month, 1);
            text[size++] = u'.';
            put(year, 4);
            return QString(reinterpret_cast<const QChar*>(text), size);
        }
        return QString::number(day) + QLatin1Char('.') + QString::number(month) + QLatin1Char('.') +
               QString::number(year).rightJustified(4, QLatin1Char('0'));
    }
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, pattern);
}

namespace {

bool isBlankOrGroup(QChar c, const QLocale& locale) {
    return c.isSpace() || QString(c) == locale.groupSeparator();
}

bool isDecimalSeparator(QChar c, const QLocale& locale) {
    if (QString(c) == locale.decimalPoint())
        return true;
    return c == QLatin1Char('.') && locale.groupSeparator() != QLatin1String(".");
}

bool removeSuffix(QString& s, const QString& suffix) {
    if (suffix.isEmpty() || !s.endsWith(suffix, Qt::CaseInsensitive))
        return false;
    s.chop(suffix.size());
    s = s.trimmed();
    return true;
}

} // namespace

ParseResult<Money> parseAmount(const QString& text, const QLocale& locale) {
    const auto invalid = ParseResult<Money>::failure(invalidAmountMessage());
    QString s = text.trimmed();
    if (!removeSuffix(s, locale.currencySymbol()))
        removeSuffix(s, QStringLiteral("Kč"));
    // "80,-" is how whole koruny are written on price tags.
    if (s.size() >= 2 && s.endsWith(QLatin1Char('-')) &&
        isDecimalSeparator(s.at(s.size() - 2), locale))
        s.chop(2);

    bool negative = false;
    if (!s.isEmpty() && (s.at(0) == QLatin1Char('-') || s.at(0) == MinusSign ||
                         QString(s.at(0)) == locale.negativeSign())) {
        negative = true;
        s = s.mid(1).trimmed();
    } else if (!s.isEmpty() &&
               (s.at(0) == QLatin1Char('+') || QString(s.at(0)) == locale.positiveSign())) {
        s = s.mid(1).trimmed();
    }

    constexpr int64_t maxWhole =
        (std::numeric_limits<int64_t>::max() - Money::Scale) / Money::Scale;
    int64_t whole = 0;
    int64_t fraction = 0;
    int fractionDigits = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit() && c.digitValue() >= 0) {
            anyDigit = true;
            const int v = c.digitValue();
            if (!inFraction) {
                if (whole > (maxWhole - v) / 10)
                    return invalid;
                whole = whole * 10 + v;
            } else if (fractionDigits < 4) {
                fraction = fraction * 10 + v;
                ++fractionDigits;
            } else if (v != 0) {
                return ParseResult<Money>::failure(tooManyDecimalsMessage());
            }
        } else if (!inFraction && isDecimalSeparator(c, locale)) {
            inFraction = true;
        } else if (!inFraction && isBlankOrGroup(c, locale) && i > 0 && s.at(i - 1).isDigit() &&
                   i + 1 < s.size() && s.at(i + 1).isDigit()) {
            continue; // a group separator between digits
        } else {
            return invalid;
        }
    }
    if (!anyDigit)
        return invalid;
    for (int i = fractionDigits; i < 4; ++i)
        fraction *= 10;
    const int64_t units = whole * Money::Scale + fraction;
    return ParseResult<Money>::success(Money::fromUnits(negative ? -units : units));
}

ParseResult<QDate> parseDate(const QString& text, int currentYear) {
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})(?:\\.([0-9]{2}|[0-9]{4})?)?$"));
    QString s = text;
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    const QRegularExpressionMatch m = form.match(s);
    if (!m.hasMatch())
        return ParseResult<QDate>::failure(invalidDateMessage());
    int year = currentYear;
    const QString yearText = m.captured(3);
    if (yearText.size() == 2)
        year = 2000 + yearText.toInt();
    else if (yearText.size() == 4)
        year = yearText.toInt();
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return ParseResult<QDate>::failure(invalidDateMessage());
    return ParseResult<QDate>::success(date);
}

namespace {

// The parser's plain message names what was typed; a detailed one speaks for itself.
QString complaint(const QString& error, const QString& typed) {
    if (error == invalidDateMessage() || error == invalidAmountMessage())
        return error + QStringLiteral(": ") + typed;
    return error;
}

} // namespace

QString cellEditText(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate: // the one form readDateCell reads, whatever the locale
        return formatDate(value.toDate(), QLocale(QLocale::Czech));
    case QMetaType::LongLong:
        return formatPlain(Money::fromUnits(value.toLongLong()));
    default:
        return value.toString();
    }
}

CellReading readDateCell(const QString& typed, int currentYear) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    const ParseResult<QDate> date = parseDate(text, currentYear);
    if (!date.isValid())
        return {{}, complaint(date.error(), text)};
    return {date.value(), {}};
}

CellReading readAmountCell(const QString& typed, const QLocale& locale) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    const ParseResult<Money> amount = parseAmount(text, locale);
    if (!amount.isValid())
        return {{}, complaint(amount.error(), text)};
    return {qint64(amount.value().units()), {}};
}

} // namespace zlatkor
