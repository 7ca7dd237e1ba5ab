// MeterTable: one consumption table of twelve month rows, computed whenever its cursor leaves a
// row.
#pragma once

#include "consumption/module/meter_spec.h"
#include "storage/money_sum.h"
#include "storage/table.h"

#include <QObject>

namespace zlatkor::consumption {

// Every move of the cursor goes through here, so that the row being left is computed first
// (`CalcRow`). A computation that fails throws Error with the message for the user; what it
// saved before the failure stays, and the cursor stays on the row. Read-only, the table is
// shown as it is: nothing is computed or written.
class MeterTable : public QObject {
    Q_OBJECT
public:
    explicit MeterTable(MeterTableSpec spec, QObject* parent = nullptr);

    const MeterTableSpec& spec() const { return m_spec; }
    Table& table() { return m_table; }
    const Table& table() const { return m_table; }

    // `name` relative to the current-year data folder ("Spvodat.DB", "Data01\Spvodat.DB").
    // Throws StorageError when the table cannot be opened.
    void open(const QString& name);
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    // The row computation on the current row.
    void CalcRow();

    // Moves; each computes the row it leaves first.
    void moveTo(int row); // 0-based
    void next();          // on the last row the cursor stays there
    void prior();         // on the first row the cursor stays there
    void first();

    // "Vlož počáteční stav" for meter `meter` (0-based): the final reading of the previous row
    // becomes this row's initial reading; on January, January's goes into February.
    void insertInitialReading(int meter);

    // The year's total of the costs: every row computed and summed in one transaction, the
    // cursor back on its row. Throws at a row that cannot be computed, the cursor on it.
    MoneySum yearTotal();

    // Every month gets January's rates.
    void unifyRates();

    // Closing: a row still in edit is saved as typed, nothing is computed.
    void saveOnClose();

private:
    bool computes() const;
    void setIfChanged(const QString& field, const QVariant& value);
    void writePending();
    void zeroEmptyReadings();
    void computeMeter(const MeterSpec& meter);
    void computeCost(const CostRule& rule);
    template <typename Walk> auto inOneTransaction(Walk&& walk);

    MeterTableSpec m_spec;
    Table m_table;
    bool m_readOnly = false;
};

} // namespace zlatkor::consumption
