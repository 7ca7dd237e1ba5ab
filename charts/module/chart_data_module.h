// ChartDataModule: the chart-data table "NGraf.db" and the fills that build it from the current
// ledger (`TDataModule2`) and, for the year, from every month (`TDataModule23`).
#pragma once

#include "charts/module/chart_fills.h"
#include "storage/table.h"

#include <QObject>
#include <QString>

namespace zlatkor {

class TDataModule2;
class TDataModule23;

// Every fill replaces the rows of "NGraf.db" in one transaction; the source tables are only
// read. Storage failures throw StorageError.
class ChartDataModule : public QObject {
    Q_OBJECT
public:
    static inline const QString FileName = QStringLiteral("NGraf.db");
    static constexpr int TextSize = 50; // the field `Text`

    ChartDataModule(TDataModule2& ledger, TDataModule23& second, QObject* parent = nullptr);

    Table& table() { return m_table; }
    const Table& table() const { return m_table; }

    // Opens "NGraf.db" in "Data" unless it is open.
    void open();
    // Empties the table and closes it; closing happens also when emptying fails.
    void close();
    void clear();
    // The rows in table order (texts as stored, cut to 50 characters).
    ChartPoints points() const;
    // Replaces every row by `points`, texts cut to the field: one transaction.
    void replace(const ChartPoints& points);

    // The rows the current ledger shows, in table order, with their full texts; nothing when
    // it is closed. The ledger's current row stays where it is.
    ChartPoints sourcePoints() const;
    int sourceCount() const;

    // The sum of `Castka` over the month table `file`, read through the second ledger (which
    // is left open on it, on its first row), formatted "0.00"; and the same as an amount
    // rounded to two decimals.
    QString Castka(const QString& file);
    Money monthTotal(const QString& file);
    // Appends one row: `date`, the month total of `file`, `label`.
    void PridejSoucetMesice(const QDate& date, const QString& label, const QString& file);

    // The year fill: twelve month totals dated the first of each month of 2009. When a month
    // cannot be read, the months before it are kept and the error is thrown.
    void NaplnRocniGraf();
    // The per-row fill: every row of the current ledger.
    void NaplnPolozkyGrafu();
    // The line chart's fill: running totals of the current ledger.
    void fillRunningTotals();
    // The pie's balance: every row and "Zůstatek".
    void fillBalance();

signals:
    void statusText(const QString& text);
    void busyChanged(bool busy);

private:
    void appendRows(const ChartPoints& points); // inside an open bulk walk

    TDataModule2& m_ledger;
    TDataModule23& m_second;
    Table m_table;
};

} // namespace zlatkor
