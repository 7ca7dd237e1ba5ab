// Expiry scan: the payments of all three lists whose time is over, in scan order.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zlatkor {

// Expired once today is later than the end date; a payment without an end date has expired.
bool isPaymentExpired(const QDate& endDate, const QDate& today);

// One line of the list of expired payments, each value as the grid shows it.
struct ExpiredPayment {
    QString list; // the list's label
    QString start;
    QString end;
    QString name;
    QString amount;
};

struct ExpiryScan {
    QVector<ExpiredPayment> lines; // lists 1, 2, 3 in turn, each in its row order
    QStringList failures;          // the engine's words for each list that could not be read
};

// Reads "PravPl1.db" … "PravPl3.db" of the data folder through a handle of its own, so the
// table a window shows keeps its row and what is being typed into it. `labels` names the
// three lists.
ExpiryScan scanExpiredPayments(const QStringList& labels, const QDate& today);

} // namespace zlatkor
