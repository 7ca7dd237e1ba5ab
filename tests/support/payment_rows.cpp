#include "tests/support/payment_rows.h"

#include "tests/support/raw_table_file.h"

#include <QStringList>
#include <QVariant>

namespace zlatkor::test {

namespace {

QVariant dateValue(const QDate& date) {
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant();
}

} // namespace

void addPayments(const QString& path, const QList<PaymentRow>& rows) {
    RawTableFile raw(path);
    const qint64 last =
        raw.scalar(QStringLiteral("SELECT COALESCE(MAX(_order), 0) FROM data")).toLongLong();
    raw.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < rows.size(); ++i) {
        const PaymentRow& row = rows[i];
        QString columns = QStringLiteral("\"Nazev-Pl\", \"K-Datum\", \"P-Datum\", \"Castka\"");
        QString values =
            QStringLiteral("%1, %2, %3, %4")
                .arg(sqlLiteral(row.name), sqlLiteral(dateValue(row.end)),
                     sqlLiteral(dateValue(row.start)),
                     row.halere ? QString::number(*row.halere * 100) : QStringLiteral("NULL"));
        for (int n = 1; n <= 12; ++n) {
            columns += QStringLiteral(", \"D%1\"").arg(n);
            values += row.flags.contains(n) ? QStringLiteral(", 1") : QStringLiteral(", 0");
        }
        raw.exec(QStringLiteral("INSERT INTO data (%1, _order) VALUES (%2, %3)")
                     .arg(columns, values)
                     .arg(last + (i + 1) * 1024));
    }
    raw.exec(QStringLiteral("COMMIT"));
}

QStringList paymentFlags(const QString& path) {
    RawTableFile raw(path);
    QString columns;
    for (int n = 1; n <= 12; ++n)
        columns += QStringLiteral("%1\"D%2\"").arg(n > 1 ? QStringLiteral(", ") : QString()).arg(n);
    QStringList result;
    for (const QVariantList& row :
         raw.rows(QStringLiteral("SELECT %1 FROM data ORDER BY _order").arg(columns))) {
        QStringList set;
        for (int n = 1; n <= 12; ++n) {
            if (row.value(n - 1).toInt() == 1)
                set << QString::number(n);
        }
        result << set.join(QLatin1Char(' '));
    }
    return result;
}

} // namespace zlatkor::test
