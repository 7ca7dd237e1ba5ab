/*
 * Fills in the derived fields of a meter row and saves them. CalcRow() is the centre: it zeroes
 * empty readings, computes the consumption of each meter, then the cost, and posts the row if it
 * is in edit. The moves call it before they touch the cursor, so an exception from it stops the
 * move. yearTotal() and unifyRates() are walks built on those moves, run in one transaction when
 * they write.
 */
#include "consumption/module/meter_table.h"

#include "platform/error.h"
#include "storage/data_folders.h"

namespace zlatkor::consumption {

MeterTable::MeterTable(MeterTableSpec spec, QObject* parent)
    : QObject(parent), m_spec(std::move(spec)) {}

void MeterTable::open(const QString& name) {
    m_table.open(dataFolder(), name, m_spec.layout);
    // This is the table's own first(), not the one of this class, so opening computes no row.
    m_table.first();
}

bool MeterTable::computes() const {
    return !m_readOnly && m_table.isOpen() && !m_table.isEmpty();
}

// Rows are written only where a value really changes, so leaving an untouched row costs nothing.
void MeterTable::setIfChanged(const QString& field, const QVariant& value) {
    const QVariant stored = m_table.value(field);
    // An empty field and a stored 0 count as different here; otherwise zeroEmptyReadings() could
    // not write its zeros.
    if (stored.isNull() == value.isNull() && (value.isNull() || stored == value))
        return;
    if (m_table.state() == Table::State::Browse)
        m_table.edit();
    m_table.setValue(field, value);
}

void MeterTable::writePending() {
    if (m_table.state() == Table::State::Edit || m_table.state() == Table::State::Insert)
        m_table.post();
}

void MeterTable::CalcRow() {
    if (!computes())
        return;
    try {
        zeroEmptyReadings();
        for (const MeterSpec& meter : std::as_const(m_spec.meters))
            computeMeter(meter);
        if (m_spec.cost)
            computeCost(*m_spec.cost);
    } catch (const Error&) {
        // For example, when the second night meter reads 12,5, the consumption of the first is
        // already set and is posted here before the error goes on.
        writePending(); // what was computed before the failure stays
        throw;
    }
    writePending();
}

// A month with an initial reading of 100 and no final one gets the final reading 0, and so a
// consumption of 0 until the real reading is typed.
void MeterTable::zeroEmptyReadings() {
    for (const MeterSpec& meter : std::as_const(m_spec.meters)) {
        for (const QString& field : {meter.initialField, meter.finalField}) {
            if (m_table.isNull(field))
                setIfChanged(field, 0.0);
        }
    }
}

void MeterTable::computeMeter(const MeterSpec& meter) {
    const double initial = m_table.asDouble(meter.initialField);
    const double final = m_table.asDouble(meter.finalField);
    if (!meter.wholeNumbers) {
        setIfChanged(meter.consumptionField, consumptionOf(initial, final));
        return;
    }
    for (const double reading : {initial, final}) {
        if (!wholeReading(reading))
            throw Error(invalidWholeNumberMessage(reading));
    }
    // Subtracted in 64 bits, because two 32-bit readings of opposite sign can differ by more than
    // 32 bits hold. A final reading below the initial one counts as no consumption, as in
    // consumptionOf().
    const qint64 used = qint64(*wholeReading(final)) - qint64(*wholeReading(initial));
    setIfChanged(meter.consumptionField, double(used < 0 ? 0 : used));
}

void MeterTable::computeCost(const CostRule& rule) {
    if (m_table.isNull(rule.priceField))
        throw Error(invalidPriceMessage(m_table.asString(monthField())));
    // Read back from the row, so computeMeter() must have run first. Only the first meter is
    // priced, and a spec with a cost rule needs at least one meter.
    const double consumption = m_table.asDouble(m_spec.meters.constFirst().consumptionField);
    const Money cost = costOf(consumption, m_table.asMoney(rule.priceField), rule);
    setIfChanged(rule.costField, QVariant::fromValue(cost.units()));
}

void MeterTable::moveTo(int row) {
    if (!m_table.isOpen() || row == m_table.recNo() - 1)
        return;
    // Must come before setRecNo(): if it throws, the cursor is still on the failing row. `row`
    // counts from 0, recNo() from 1.
    CalcRow();
    m_table.setRecNo(row + 1);
}

void MeterTable::next() {
    CalcRow();
    m_table.next();
}

void MeterTable::prior() {
    CalcRow();
    m_table.prior();
}

void MeterTable::first() {
    CalcRow();
    m_table.first();
}

void MeterTable::insertInitialReading(int meter) {
    if (!computes() || meter < 0 || meter >= m_spec.meters.size())
        return;
    const MeterSpec& spec = m_spec.meters.at(meter);
    prior();
    // Has to be read between the two moves, while the cursor is on the earlier row; edit() below
    // then applies to the row that next() reached.
    const QVariant finalReading = m_table.value(spec.finalField);
    next();
    m_table.edit();
    m_table.setValue(spec.initialField, finalReading);
    m_table.post();
}

// A walk that writes many rows is one transaction; what it wrote before a failure is kept.
template <typename Walk> auto MeterTable::inOneTransaction(Walk&& walk) {
    BulkWalk bulk(m_table, false);
    try {
        auto result = walk();
        bulk.commit();
        return result;
    } catch (const Error&) {
        bulk.commit();
        throw;
    }
}

MoneySum MeterTable::yearTotal() {
    if (!m_table.isOpen() || m_table.isEmpty())
        return {};
    const int remembered = m_table.recNo() - 1;
    const QString costField = m_spec.cost ? m_spec.cost->costField : QString();
    const auto walk = [&] {
        MoneySum total;
        first();
        // Each row is computed before its cost is added, so the total is the sum of the
        // costs the grid shows afterwards.
        for (;;) {
            CalcRow();
            if (!costField.isEmpty())
                total += m_table.asMoney(costField);
            if (m_table.recNo() == m_table.recordCount())
                break;
            // The table's own next() is enough, as CalcRow() has just run for this row.
            m_table.next();
        }
        moveTo(remembered);
        return total;
    };
    // When nothing may be computed, the walk only adds up the stored costs and needs no
    // transaction.
    return computes() ? inOneTransaction(walk) : walk();
}

void MeterTable::unifyRates() {
    if (!computes() || m_spec.rateFields.isEmpty())
        return;
    inOneTransaction([this] {
        first();
        QVariantList january;
        for (const QString& field : std::as_const(m_spec.rateFields))
            january << m_table.value(field);
        for (int row = 1; row < m_table.recordCount(); ++row) {
            // Computes the row before, which has just received its rates, and then moves on; that
            // is why the last row needs the next() after the loop.
            moveTo(row);
            for (int i = 0; i < m_spec.rateFields.size(); ++i)
                setIfChanged(m_spec.rateFields.at(i), january.at(i));
            writePending();
        }
        next(); // the last row is left as well
        return true;
    });
}

void MeterTable::saveOnClose() {
    // CalcRow() is left out, so a missing price or a night reading with decimals cannot hold up
    // closing.
    if (m_table.isOpen() && !m_readOnly)
        writePending();
}

} // namespace zlatkor::consumption
