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
    BulkWalk walk(m_table);
    removeAllRows();
    appendRows(points);
    walk.commit();
    m_table.first();
}

// From the last row, so that no row moves in memory.
void ChartDataModule::removeAllRows() {
    m_table.cancel();
    for (m_table.last(); !m_table.isEmpty(); m_table.last())
        m_table.remove();
}

void ChartDataModule::appendRows(const ChartPoints& points) {
    for (const ChartPoint& p : points) {
        m_table.append();
        m_table.setDate(DateField, p.date);
        m_table.setMoney(AmountField, p.amount);
        m_table.setText(TextField, p.text);
        m_table.post();
    }
}

ChartPoints ChartDataModule::sourcePoints() const {
    return readPoints(m_ledger.table(), ledgerField::Date, ledgerField::Amount, ledgerField::Text);
}

int ChartDataModule::sourceCount() const {
    const Table& source = m_ledger.table();
    return source.isOpen() ? source.recordCount() : 0;
}

Money ChartDataModule::monthTotal(const QString& file) {
    m_second.Soubor(file);
    Table& month = m_second.table();
    const int amount = month.fieldIndex(ledgerField::Amount);
    MoneySum sum;
    for (int row = 0; row < month.storedRowCount(); ++row)
        sum += Money::fromUnits(month.valueAt(row, amount).toLongLong());
    month.first();
    const std::optional<Money> total = sum.rounded(2).toMoney();
    if (!total)
        throw StorageError(QStringLiteral("Součet tabulky %1 je příliš velký pro graf").arg(file));
    return *total;
}

QString ChartDataModule::Castka(const QString& file) {
    return formatMonthResult(monthTotal(file));
}

void ChartDataModule::PridejSoucetMesice(const QDate& date, const QString& label,
                                         const QString& file) {
    const ChartPoint point{date, monthTotal(file), label};
    BulkWalk walk(m_table);
    appendRows({point});
    walk.commit();
    m_table.first();
}

void ChartDataModule::NaplnRocniGraf() {
    ChartPoints points;
    try {
        for (const YearMonth& month : yearMonths())
            points << ChartPoint{month.date, monthTotal(month.file), month.label};
    } catch (const Error&) {
        replace(points);
        throw;
    }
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
