#include "storage/formatting.h"

#include <QRegularExpression>
#include <limits>
#include <optional>

namespace zlatkor {

namespace {

const QChar MinusSign(0x2212);

using Digits = MoneySum::Digits;

QString grouped(const QString& whole, const QLocale& locale) {
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        return whole;
    QString out;
    const int n = whole.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += locale.groupSeparator();
        out += whole.at(i);
    }
    return out;
}

QString joined(const Digits& d, const QString& whole, const QLocale& locale) {
    QString out = d.negative ? locale.negativeSign() : QString();
    out += whole;
    if (!d.fraction.isEmpty())
        out += locale.decimalPoint() + d.fraction;
    return out;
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
    const Digits d = amount.digits(2);
    return joined(d, grouped(d.whole, locale), locale) + QStringLiteral(" Kč");
}

QString formatMonthResult(const MoneySum& amount, const QLocale& locale) {
    const Digits d = amount.digits(2);
    return joined(d, d.whole, locale);
}

QString formatPlain(const MoneySum& amount, const QLocale& locale) {
    Digits d = amount.digits(4);
    while (d.fraction.endsWith(QLatin1Char('0')))
        d.fraction.chop(1);
    return joined(d, d.whole, locale);
}

QString formatGroupedUpTo(const MoneySum& amount, int maxDecimals, const QLocale& locale) {
    Digits d = amount.digits(maxDecimals);
    while (d.fraction.endsWith(QLatin1Char('0')))
        d.fraction.chop(1);
    return joined(d, grouped(d.whole, locale), locale);
}

namespace {

// Qt's currency form of one koruna, positive and negative, and of the number 1 alone; worked
// out once per locale, as exports format many amounts in a row.
struct CurrencyForms {
    QLocale locale;
    QString positive;
    QString negative;
    QString one;
};

const CurrencyForms& currencyForms(const QLocale& locale) {
    static thread_local std::optional<CurrencyForms> cached;
    if (!cached || cached->locale != locale)
        cached = CurrencyForms{locale, locale.toCurrencyString(1.0, QString(), 2),
                               locale.toCurrencyString(-1.0, QString(), 2),
                               locale.toString(1.0, 'f', 2)};
    return *cached;
}

} // namespace

QString formatCurrency(const MoneySum& amount, const QLocale& locale) {
    // Qt knows where the locale puts the symbol and the sign but formats only doubles:
    // take its form of one koruna and put the exact digits in place of its number.
    const Digits d = amount.digits(2);
    const CurrencyForms& forms = currencyForms(locale);
    const QString& form = d.negative ? forms.negative : forms.positive;
    const int at = form.indexOf(forms.one);
    const QString number = grouped(d.whole, locale) + locale.decimalPoint() + d.fraction;
    if (at < 0) // unknown form: keep the locale's own rendering of the number
        return joined(d, grouped(d.whole, locale), locale) + QLatin1Char(' ') +
               locale.currencySymbol();
    return QString(form).replace(at, forms.one.size(), number);
}

QString formatDate(const QDate& date, const QLocale& locale) {
    if (!date.isValid())
        return QString();
    if (locale.language() == QLocale::Czech) // d.M.yyyy, put together without a pattern
        return QString::number(date.day()) + QLatin1Char('.') + QString::number(date.month()) +
               QLatin1Char('.') + QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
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
    case QMetaType::QDate:
        return formatDate(value.toDate());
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
