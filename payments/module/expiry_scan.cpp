/*
 * Collects the expired rows of each payment list as display text. One table handle is opened,
 * walked and closed per list, and a list that fails adds a message instead of ending the scan.
 */
#include "payments/module/expiry_scan.h"

#include "payments/module/payment_lists.h"
#include "platform/error.h"
#include "storage/data_folders.h"
#include "storage/formatting.h"
#include "storage/layouts.h"
#include "storage/payment_fields.h"
#include "storage/table.h"

namespace zlatkor {

namespace {

void scanList(Table& table, const QString& label, const QDate& today, ExpiryScan& scan) {
    for (table.first(); !table.eof(); table.next()) {
        if (!isPaymentExpired(table.asDate(paymentField::EndDate), today))
            continue;
        // A null amount becomes empty text, which keeps it apart from a stored zero.
        scan.lines.append({label, formatDate(table.asDate(paymentField::StartDate)),
                           formatDate(table.asDate(paymentField::EndDate)),
                           table.asString(paymentField::Name),
                           table.isNull(paymentField::Amount)
                               ? QString()
                               : formatCurrency(table.asMoney(paymentField::Amount))});
    }
}

} // namespace

bool isPaymentExpired(const QDate& endDate, const QDate& today) {
    // The end date itself still counts: an end of 31 March has not expired on 31 March, but has on
    // 1 April.
    return !endDate.isValid() || today > endDate;
}

ExpiryScan scanExpiredPayments(const QStringList& labels, const QDate& today) {
    ExpiryScan scan;
    Table table;
    for (int list = 1; list <= PaymentListCount; ++list) {
        try {
            table.open(dataFolder(), paymentFileName(list), &paymentLayout());
            scanList(table, labels.value(list - 1), today, scan);
        } catch (const StorageError& error) {
            // Lines gathered before the error stay in the result, and the next list is still read.
            scan.failures << error.message();
        }
        table.close();
    }
    return scan;
}

} // namespace zlatkor
