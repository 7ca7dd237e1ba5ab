/*
 * Computes chart rows from source rows purely in memory: no table is touched and the source vector
 * stays unchanged. The special functions first turn their choices into a SpecialFill value and
 * then run it, so the choice is kept apart from the calculation.
 */
#include "charts/module/chart_fills.h"

#include "charts/module/chart_kinds.h"
#include "storage/data_folders.h"

#include <functional>

namespace zlatkor {

namespace {

ChartPoints rowsWhere(const ChartPoints& source, const std::function<bool(Money)>& take) {
    ChartPoints out;
    for (const ChartPoint& p : source) {
        if (take(p.amount))
            out << p;
    }
    return out;
}

// The sum of every amount; Money throws rather than wrap.
Money sumOf(const ChartPoints& points) {
    Money sum;
    for (const ChartPoint& p : points)
        sum += p.amount;
    return sum;
}

} // namespace

ChartPoints allRowsFill(const ChartPoints& source) {
    return source;
}

// Amounts 100, -30 and 50 become 100, 70 and 120; dates and texts stay with their rows.
ChartPoints runningTotalFill(const ChartPoints& source) {
    ChartPoints out;
    out.reserve(source.size());
    Money sum;
    for (const ChartPoint& p : source) {
        sum += p.amount;
        out << ChartPoint{p.date, sum, p.text};
    }
    return out;
}

ChartPoints incomesFill(const ChartPoints& source) {
    return rowsWhere(source, [](Money m) { return m > Money(); });
}

ChartPoints expensesFill(const ChartPoints& source) {
    return rowsWhere(source, [](Money m) { return m < Money(); });
}

QString balanceText() {
    return QStringLiteral("Zůstatek");
}

ChartPoints balanceFill(const ChartPoints& source) {
    ChartPoints out = source;
    // last() must not be called on an empty vector, hence the check.
    const QDate last = source.isEmpty() ? QDate() : source.last().date;
    out << ChartPoint{last, sumOf(source), balanceText()};
    return out;
}

// Incomes win if both flags are set. Only the one-table line chart gets running totals; the year
// line has its own code and falls to all rows.
SpecialFill chooseSpecialFill(bool incomesOnly, bool expensesOnly, const QString& kindCode) {
    if (incomesOnly)
        return SpecialFill::Incomes;
    if (expensesOnly)
        return SpecialFill::Expenses;
    return kindCode == chartKind::Line ? SpecialFill::RunningTotal : SpecialFill::AllRows;
}

ChartPoints specialFill(SpecialFill fill, const ChartPoints& source) {
    switch (fill) {
    case SpecialFill::Incomes:
        return incomesFill(source);
    case SpecialFill::Expenses:
        return expensesFill(source);
    case SpecialFill::RunningTotal:
        return runningTotalFill(source);
    case SpecialFill::AllRows:
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enumerators.
        break;
    }
    return allRowsFill(source);
}

ChartPoint virtualItem(Money amount, const QDate& date) {
    return {date, amount, QStringLiteral("Virtuální položka")};
}

QVector<YearMonth> yearMonths() {
    QVector<YearMonth> months;
    // QDate counts months from 1, so m = 1 gives 1 January 2009.
    for (int m = 1; m <= 12; ++m)
        months << YearMonth{QDate(LedgerYear, m, 1), monthName(m), monthFileName(m)};
    return months;
}

} // namespace zlatkor
