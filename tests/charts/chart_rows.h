// Chart test rows: ledger rows written straight into a table file of the program folder.
#pragma once

#include "charts/module/chart_fills.h"
#include "storage/data_folders.h"
#include "tests/support/raw_table_file.h"

#include <QDate>
#include <QDir>
#include <QList>
#include <QString>

#include <limits>

namespace zlatkor::test {

struct LedgerRow {
    qint64 koruny = 0;
    QString text;
    QDate date;
};

inline QString dataFile(const QString& file) {
    return QDir::current().filePath(dataFolder() + QLatin1Char('/') + file);
}

// Replaces the rows of `file` in "Data" (a month or record database) by `rows`, in order.
inline void writeLedgerRows(const QString& file, const QList<LedgerRow>& rows) {
    RawTableFile raw(dataFile(file));
    raw.exec(QStringLiteral("BEGIN"));
    raw.exec(QStringLiteral("DELETE FROM data"));
    for (int i = 0; i < rows.size(); ++i) {
        const LedgerRow& r = rows[i];
        raw.exec(QStringLiteral("INSERT INTO data (\"Text 80\", \"Datum\", \"Castka\", "
                                "\"Kratky - Short\", _order) VALUES (%1, %2, %3, %4, %5)")
                     .arg(sqlLiteral(r.text.isEmpty() ? QVariant() : QVariant(r.text)),
                          sqlLiteral(r.date.isValid() ? QVariant(r.date.toString(Qt::ISODate))
                                                      : QVariant()))
                     .arg(r.koruny * 10000)
                     .arg(i + 1)
                     .arg((i + 1) * 1024));
    }
    raw.exec(QStringLiteral("COMMIT"));
}

// Amounts only, dated 1, 2, 3 … January 2009, texts "Řádek 1" ….
inline QList<LedgerRow> rowsOf(const QList<qint64>& koruny) {
    QList<LedgerRow> rows;
    for (int i = 0; i < koruny.size(); ++i)
        rows << LedgerRow{koruny[i], QStringLiteral("Řádek %1").arg(i + 1), QDate(2009, 1, i + 1)};
    return rows;
}

// The amounts in whole koruny; an amount with hellers shows as the smallest number.
inline QList<qint64> amountsOf(const ChartPoints& points) {
    QList<qint64> out;
    for (const ChartPoint& p : points)
        out << (p.amount.units() % 10000 == 0 ? p.amount.units() / 10000
                                              : std::numeric_limits<qint64>::min());
    return out;
}

inline int rowCountOf(const QString& file) {
    return RawTableFile(dataFile(file)).scalar(QStringLiteral("SELECT COUNT(*) FROM data")).toInt();
}

} // namespace zlatkor::test
