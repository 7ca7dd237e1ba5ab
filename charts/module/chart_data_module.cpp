/*
 * Gathers chart rows into a vector in memory and then writes them to the chart-data table inside a
 * bulk walk. Per-row fills read the visible rows of the current ledger, pass them through the
 * functions of chart_fills and end in replace(). The year fill sums the month tables instead, one
 * total per month. The table has to be open before rows are read or written, and close() empties
 * it first, so its contents last only as long as the chart.
 */
#include "charts/module/chart_data_module.h"

#include "platform/error.h"
#include "storage/busy_scope.h"
#include "storage/data_folders.h"
#include "storage/formatting.h"
#include "storage/layouts.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/second_ledger_module.h"

namespace zlatkor {

namespace {

const QString AmountField = QStringLiteral("Castka");
const QString DateField = QStringLiteral("Datum");
const QString TextField = QStringLiteral("Text");

// Reads by stored row number and ready field indexes, so the table's current row does not move.
// The amount is held as whole units, which avoids floating-point rounding, and a missing date
// comes out as an invalid QDate.
ChartPoint pointAt(const Table& table, int storedRow, int date, int amount, int text) {
    return {table.valueAt(storedRow, date).toDate(),
            Money::fromUnits(table.valueAt(storedRow, amount).toLongLong()),
            table.valueAt(storedRow, text).toString()};
}

// The visible rows of `table` in order, read from memory.
ChartPoints readPoints(const Table& table, const QString& date, const QString& amount,
                       const QString& text) {
    ChartPoints points;
    if (!table.isOpen())
        return points;
    const int d = table.fieldIndex(date), a = table.fieldIndex(amount), t = table.fieldIndex(text);
    const int count = table.recordCount();
    points.reserve(count);
    // valueAt() takes stored row numbers, so each visible number is translated first; using it
    // directly would read the wrong row wherever the two orders differ.
    for (int row = 0; row < count; ++row)
        points << pointAt(table, table.storedRowOfVisible(row), d, a, t);
    return points;
}

} // namespace

ChartDataModule::ChartDataModule(TDataModule2& ledger, TDataModule23& second, QObject* parent)
    : QObject(parent), m_ledger(ledger), m_second(second), m_table(this) {
    m_table.setFolder(dataFolder());
    m_table.setTableName(FileName);
}

void ChartDataModule::open() {
    if (!m_table.isOpen())
        m_table.open(&chartDataLayout());
}

void ChartDataModule::close() {
    // The local object closes the table in its destructor, which also runs while an exception from
    // clear() unwinds; that exception still reaches the caller.
    struct Closer {
        Table& table;
        ~Closer() { table.close(); }
    } closer{m_table};
    if (m_table.isOpen())
        clear();
}

void ChartDataModule::clear() {
    replace({});
}

ChartPoints ChartDataModule::points() const {
    return readPoints(m_table, DateField, AmountField, TextField);
}

void ChartDataModule::replace(const ChartPoints& points) {
    BusyScope busy(*this);
    // Removal and new rows share one walk, so commit() must follow both. The move to the first row
    // comes after it, when the final rows are in place.
    BulkWalk walk(m_table);
    m_table.removeAll();
    appendRows(points);
    walk.commit();
    m_table.first();
}

void ChartDataModule::appendRows(const ChartPoints& points) {
    const QVector<int> fields{m_table.fieldIndex(DateField), m_table.fieldIndex(AmountField),
                              m_table.fieldIndex(TextField)};
    // One flat list, row after row, with the values in the order of `fields`: two points give six
    // values, date, amount, text, then date, amount, text again.
    QVector<QVariant> values;
    values.reserve(points.size() * fields.size());
    for (const ChartPoint& p : points) {
        // A missing date is written as a null value, which reads back as an invalid date.
        values << (p.date.isValid() ? QVariant(p.date) : QVariant())
               << QVariant(qint64(p.amount.units())) << QVariant(p.text);
    }
    m_table.appendRows(fields, values);
}

ChartPoints ChartDataModule::sourcePoints() const {
    return readPoints(m_ledger.table(), ledgerField::Date, ledgerField::Amount, ledgerField::Text);
}

int ChartDataModule::sourceCount() const {
    const Table& source = m_ledger.table();
    // A closed ledger counts as 0, so callers treat it like an empty one.
    return source.isOpen() ? source.recordCount() : 0;
}

namespace {

// A month total as the chart stores it: rounded to two decimals.
Money chartTotal(const MoneySum& sum, const QString& file) {
    // Rounding comes before the conversion, so the range check applies to the value that is
    // stored. A sum that does not fit becomes an error naming the month's file.
    const std::optional<Money> total = sum.rounded(2).toMoney();
    if (!total)
        throw StorageError(QStringLiteral("Součet tabulky %1 je příliš velký pro graf").arg(file));
    return *total;
}

} // namespace

Money ChartDataModule::monthTotal(const QString& file) {
    m_second.Soubor(file);
    Table& month = m_second.table();
    const int amount = month.fieldIndex(ledgerField::Amount);
    MoneySum sum;
    // Goes over the stored rows, not the visible ones as readPoints() does, so the total does not
    // depend on what the table currently shows.
    for (int row = 0; row < month.storedRowCount(); ++row)
        sum += Money::fromUnits(month.valueAt(row, amount).toLongLong());
    month.first();
    return chartTotal(sum, file);
}

QString ChartDataModule::Castka(const QString& file) {
    return formatMonthResult(monthTotal(file));
}

void ChartDataModule::PridejSoucetMesice(const QDate& date, const QString& label,
                                         const QString& file) {
    // The total is computed before the walk opens, so a month that cannot be read leaves the chart
    // table untouched.
    const ChartPoint point{date, monthTotal(file), label};
    BulkWalk walk(m_table);
    appendRows({point});
    walk.commit();
    m_table.first();
}

void ChartDataModule::NaplnRocniGraf() {
    const QVector<YearMonth> months = yearMonths();
    ChartPoints points;
    try {
        // Only the last month goes through the second ledger, which stays open on it as if
        // every month had; the others are summed straight from their files, unloaded.
        for (const YearMonth& month : months) {
            // Comparing addresses finds the last month because the loop variable is a reference
            // into `months`; a copy here would never match. The vector is const, so last() does
            // not detach it.
            const Money total =
                &month == &months.last()
                    ? monthTotal(month.file)
                    : chartTotal(Table::sumOfFile(dataFolder(), month.file, ledgerField::Amount,
                                                  &ledgerLayout()),
                                 month.file);
            points << ChartPoint{month.date, total, month.label};
        }
    } catch (const Error&) {
        // If April fails, `points` holds January to March, and those three rows are written before
        // the same error goes on to the caller.
        replace(points);
        throw;
    }
    // Stands outside the try block, so a failed write is not caught there and attempted a second
    // time.
    replace(points);
}

void ChartDataModule::NaplnPolozkyGrafu() {
    replace(allRowsFill(sourcePoints()));
}

void ChartDataModule::fillRunningTotals() {
    replace(runningTotalFill(sourcePoints()));
}

void ChartDataModule::fillBalance() {
    replace(balanceFill(sourcePoints()));
}

} // namespace zlatkor
