// Chart fills: the rows the chart-data table receives, computed from the source rows.
#pragma once

#include "storage/money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace zlatkor {

// One point of a chart: a row of the chart-data table or of the source table.
struct ChartPoint {
    QDate date; // invalid when the row has none
    Money amount;
    QString text;

    bool operator==(const ChartPoint& o) const {
        return date == o.date && amount == o.amount && text == o.text;
    }
};
using ChartPoints = QVector<ChartPoint>;

// Every row as it is.
ChartPoints allRowsFill(const ChartPoints& source);
// Each row with the sum of its amount and all amounts before it, in table order.
ChartPoints runningTotalFill(const ChartPoints& source);
// Rows with an amount above zero; below zero. Zero is in neither.
ChartPoints incomesFill(const ChartPoints& source);
ChartPoints expensesFill(const ChartPoints& source);
// Every row, then "Zůstatek" with the sum of all, dated like the last row (no date when empty).
ChartPoints balanceFill(const ChartPoints& source);
QString balanceText(); // "Zůstatek"

// The special functions' fill: incomes or expenses when asked for, else by the chart kind.
enum class SpecialFill { Incomes, Expenses, RunningTotal, AllRows };
SpecialFill chooseSpecialFill(bool incomesOnly, bool expensesOnly, const QString& kindCode);
ChartPoints specialFill(SpecialFill fill, const ChartPoints& source);

// The made-up row "Virtuální položka".
ChartPoint virtualItem(Money amount, const QDate& date);

// The twelve points of the year charts without their amounts: the first of each month of
// the ledger year 2009 with the month's name, and the month's table file.
struct YearMonth {
    QDate date;
    QString label;
    QString file;
};
QVector<YearMonth> yearMonths();
inline constexpr int LedgerYear = 2009;

} // namespace zlatkor
