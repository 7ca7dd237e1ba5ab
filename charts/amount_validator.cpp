/*
 * Judges an amount as it is typed: text that parseAmount reads is acceptable, and other text is
 * refused only when it holds a character outside the allowed set.
 */
#include "charts/amount_validator.h"

#include "storage/formatting.h"

#include <QLocale>

namespace zlatkor {

QValidator::State AmountValidator::validate(QString& input, int&) const {
    if (parseAmount(input).isValid())
        return Acceptable;
    const QLocale locale;
    // U+00A0 and U+202F are no-break spaces, which some locales put between groups of digits.
    const QString allowed = QStringLiteral("0123456789+-,.Kč ") + locale.groupSeparator() +
                            locale.decimalPoint() + locale.negativeSign() + QChar(0x00A0) +
                            QChar(0x202F);
    for (const QChar c : std::as_const(input)) {
        if (!allowed.contains(c))
            return Invalid;
    }
    return Intermediate;
}

} // namespace zlatkor
