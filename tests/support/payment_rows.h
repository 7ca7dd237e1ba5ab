// Payment rows: regular payments written straight into a payment table file, for fixtures.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace zlatkor::test {

struct PaymentRow {
    QString name;
    QDate end;                        // `K-Datum`
    QDate start;                      // `P-Datum`
    std::optional<qint64> halere = 0; // `Castka` in hundredths; none leaves it empty
    QList<int> flags;                 // the n of every `Dn` set
};

// Appends the rows after the file's last row, in order.
void addPayments(const QString& path, const QList<PaymentRow>& rows);

// Every `Dn` of the file's rows in row order, as "1 3 12" (empty text for none).
QStringList paymentFlags(const QString& path);

} // namespace zlatkor::test
