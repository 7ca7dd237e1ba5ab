// Due payments: the regular payments of the month list offered to a month as it activates.
#pragma once

#include "storage/ledger_walks.h"

#include <QDate>

namespace zlatkor {

class Table;
class TDataModule2;

// Due while today is strictly before the end date and the month's flag is not set; a payment
// without an end date is never due.
bool isPaymentDue(const QDate& endDate, bool monthFlagSet, const QDate& today);

// The row a payment becomes in a month: dated the first day of today's calendar month.
QDate paymentRowDate(const QDate& today);

// Opens "PravPl1.db" of the data folder on `payments` (the database window's own handle,
// reopened) and asks about every payment due for month table `tableNumber` (title
// "Pravidelné platby", icon 1). On yes the payment goes above the first row of the ledger
// and its month flag is set, both in one transaction across the two files. A table number
// outside 1 … 12 is offered nothing. Both tables end on their first rows. Returns how many
// payments went in; throws StorageError (the ledger announces a failed write).
int offerDuePayments(TDataModule2& ledger, Table& payments, int tableNumber, const QDate& today,
                     const AskQuestion& ask);

} // namespace zlatkor
