#include "storage/due_payments.h"

#include "storage/data_folders.h"
#include "storage/layouts.h"
#include "storage/ledger_module.h"
#include "storage/payment_fields.h"
#include "storage/table.h"

namespace zlatkor {

namespace {

const QString QuestionTitle = QStringLiteral("Pravidelné platby");
const QString RowSupplement = QStringLiteral("Pravidelná platba");
constexpr int QuestionIcon = 1;

QString question(const QString& name) {
    return QStringLiteral("Vložit pravidelnou platbu s názvem \"%1\"").arg(name);
}

// The current payment above the first row of the ledger, and its month flag.
void insertPayment(Table& shown, Table& payments, const QString& flag, const QDate& today) {
    shown.first();
    shown.insert();
    shown.setDate(ledgerField::Date, paymentRowDate(today));
    shown.setText(ledgerField::Text, payments.asString(paymentField::Name));
    shown.setMoney(ledgerField::Amount, payments.asMoney(paymentField::Amount));
    shown.setText(ledgerField::Supplement, RowSupplement);
    shown.post();
    payments.edit();
    payments.setBool(flag, true);
    payments.post();
}

} // namespace

bool isPaymentDue(const QDate& endDate, bool monthFlagSet, const QDate& today) {
    return endDate.isValid() && today < endDate && !monthFlagSet;
}

QDate paymentRowDate(const QDate& today) {
    return QDate(today.year(), today.month(), 1);
}

int offerDuePayments(TDataModule2& ledger, Table& payments, int tableNumber, const QDate& today,
                     const AskQuestion& ask) {
    payments.close();
    payments.open(dataFolder(), paymentFileName(1), &paymentLayout());
    Table& shown = ledger.table();
    if (!shown.isOpen())
        shown.open();
    shown.first();
    int inserted = 0;
    if (tableNumber >= 1 && tableNumber <= paymentField::FlagCount) {
        const QString flag = paymentField::flag(tableNumber);
        for (payments.first(); !payments.eof(); payments.next()) {
            if (!isPaymentDue(payments.asDate(paymentField::EndDate), payments.asBool(flag), today))
                continue;
            if (!ask(QuestionTitle, question(payments.asString(paymentField::Name)), QuestionIcon))
                continue;
            ledger.writeTogether(payments, [&] { insertPayment(shown, payments, flag, today); });
            ++inserted;
        }
    }
    payments.first();
    shown.first();
    return inserted;
}

} // namespace zlatkor
