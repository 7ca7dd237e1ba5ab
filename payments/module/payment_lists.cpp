/*
 * Ties list numbers to the names the user sees, both in the choice and in the expired list.
 */
#include "payments/module/payment_lists.h"

namespace zlatkor {

QString monthListChoice() {
    return QStringLiteral("Měsíční databáze");
}

QString monthListLabel() {
    return QStringLiteral("Měsíční");
}

QStringList paymentListChoices(const QString& group1, const QString& group2) {
    // The position here plus one is the list number paymentListOfChoice returns, so a reordering
    // would open other tables.
    return {monthListChoice(), group1, group2};
}

int paymentListOfChoice(const QString& chosen, const QString& group1, const QString& group2) {
    const QStringList choices = paymentListChoices(group1, group2);
    int list = 0;
    for (int i = 0; i < choices.size(); ++i) {
        if (chosen == choices[i])
            list = i + 1;
    }
    return list;
}

QStringList paymentListLabels(const QString& group1, const QString& group2) {
    return {monthListLabel(), group1, group2};
}

} // namespace zlatkor
