// AmountValidator: an amount edit that refuses what can never become an amount.
#pragma once

#include <QValidator>

namespace zlatkor {

// Acceptable is what parseAmount reads; characters no amount has (letters other than "Kč",
// a second sign) are refused while typing; the rest is still being typed.
class AmountValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace zlatkor
