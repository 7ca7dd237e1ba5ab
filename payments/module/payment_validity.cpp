/*
 * Decides whether a payment may be stored; the table overload only fetches the current row's
 * values for the other one. Checks run in order, so the first failure alone is reported.
 */
#include "payments/module/payment_validity.h"

#include "storage/payment_fields.h"
#include "storage/table.h"

namespace zlatkor {

QString paymentRefusal(const QString& name, bool hasAmount, const QDate& start, const QDate& end) {
    if (name.trimmed().isEmpty())
        return QStringLiteral("Platbu nelze uložit bez názvu. Vyplňte pole „Název platby“.");
    if (!hasAmount)
        return QStringLiteral("Platbu nelze uložit bez částky. Vyplňte pole „Částka“.");
    // Compared only when both dates are set; equal dates pass, which allows a one-day payment.
    if (start.isValid() && end.isValid() && end < start)
        return QStringLiteral("Konečné datum platby nesmí být dříve než počáteční datum. "
                              "Opravte pole „Konečné datum“.");
    return {};
}

QString paymentRefusal(const Table& payments) {
    return paymentRefusal(
        payments.asString(paymentField::Name), !payments.isNull(paymentField::Amount),
        payments.asDate(paymentField::StartDate), payments.asDate(paymentField::EndDate));
}

} // namespace zlatkor
