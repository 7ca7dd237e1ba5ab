#include "bank_import/module/statement_amount.h"

namespace zlatkor {

namespace {

bool isBlank(QChar c) {
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

// The text without its currency mark at either end and without blanks around it.
QStringView withoutCurrency(QStringView text) {
    text = text.trimmed();
    const QString kc = QStringLiteral("Kč");
    const QString czk = QStringLiteral("CZK");
    for (const QString& mark : {kc, czk}) {
        if (text.endsWith(mark, Qt::CaseInsensitive))
            text = text.chopped(mark.size()).trimmed();
        if (text.startsWith(mark, Qt::CaseInsensitive))
            text = text.mid(mark.size()).trimmed();
    }
    return text;
}

} // namespace

bool allDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString withoutLeadingZeros(QStringView digits) {
    qsizetype start = 0;
    while (start < digits.size() && digits.at(start) == QLatin1Char('0'))
        ++start;
    return digits.mid(start).toString();
}

std::optional<Money> parseStatementAmount(QStringView text, QChar decimal) {
    text = withoutCurrency(text);
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+') ||
                            text.front() == QChar(0x2212))) {
        negative = text.front() != QLatin1Char('+');
        text = text.mid(1).trimmed();
    }
    const QChar group = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    int64_t whole = 0;
    int wholeDigits = 0;
    int64_t fraction = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    int sinceGroup = -1; // digits since the last group separator; -1 before any
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            const int digit = c.unicode() - '0';
            if (inFraction) {
                if (++fractionDigits > 4)
                    return std::nullopt;
                fraction = fraction * 10 + digit;
            } else {
                if (++wholeDigits > 13)
                    return std::nullopt;
                whole = whole * 10 + digit;
                if (sinceGroup >= 0)
                    ++sinceGroup;
            }
        } else if (isBlank(c) && !inFraction && wholeDigits > 0 && i + 1 < text.size() &&
                   text.at(i + 1).isDigit()) {
            continue;
        } else if (c == group && !inFraction && wholeDigits > 0) {
            if (sinceGroup >= 0 && sinceGroup != 3)
                return std::nullopt;
            sinceGroup = 0;
        } else if (c == decimal && !inFraction) {
            inFraction = true;
        } else {
            return std::nullopt;
        }
        if (!inFraction && sinceGroup > 3)
            return std::nullopt;
    }
    if (sinceGroup >= 0 && sinceGroup != 3)
        return std::nullopt;
    if (wholeDigits == 0 && fractionDigits == 0)
        return std::nullopt;
    for (int d = fractionDigits; d < 4; ++d)
        fraction *= 10;
    const int64_t units = whole * Money::Scale + fraction;
    return Money::fromUnits(negative ? -units : units);
}

} // namespace zlatkor
