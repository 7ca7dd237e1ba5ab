// Meter fixtures: a program folder with the delivered consumption tables, rows written past the
// row computation, and the fields read back.
#pragma once

#include "consumption/module/meter_spec.h"
#include "consumption/module/meter_table.h"
#include "tests/support/temp_program_folder.h"

#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace zlatkor::test {

using Cells = std::initializer_list<std::pair<const char*, QVariant>>;

// The five tables by the name tests use for them.
inline consumption::MeterTableSpec meterSpec(const QString& kind) {
    using namespace consumption;
    if (kind == QLatin1String("hot"))
        return hotWaterTable();
    if (kind == QLatin1String("cold"))
        return coldWaterTable();
    if (kind == QLatin1String("electricity"))
        return electricityTable();
    if (kind == QLatin1String("gas"))
        return gasTable();
    return nightElectricityTable();
}

inline QVariant koruny(double value) {
    return QVariant::fromValue(Money::fromDouble(value).units());
}

// Writes cells of stored row `row` (0-based) straight into the table, the cursor left where it
// was and nothing computed.
inline void writeRow(Table& table, int row, Cells cells) {
    const int current = table.recNo();
    table.setRecNo(row + 1);
    table.edit();
    for (const auto& [field, value] : cells)
        table.setValue(QString::fromUtf8(field), value);
    table.post();
    table.setRecNo(current);
}

inline QVariant cell(const Table& table, int row, const char* field) {
    return table.valueAt(row, QString::fromUtf8(field));
}

// One meter table of a fresh program folder, open on January.
struct MeterFixture {
    explicit MeterFixture(const QString& kind)
        : meter(std::make_unique<consumption::MeterTable>(meterSpec(kind))) {
        meter->open(meter->spec().fileName);
    }
    Table& table() { return meter->table(); }

    TempProgramFolder folder;
    std::unique_ptr<consumption::MeterTable> meter;
};

} // namespace zlatkor::test
