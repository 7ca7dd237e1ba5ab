// Meter tables: what each consumption table holds, how its columns show and how a row is computed.
#pragma once

#include "consumption/module/meter_numbers.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace zlatkor {
struct TableLayout;
}

namespace zlatkor::consumption {

// How a column shows its values.
enum class Form {
    AsStored,       // text as it is
    General,        // a number in the general form (112,5)
    Fixed,          // a number or amount with `decimals` decimals and `suffix` (12,500 m3)
    DefaultCurrency // an amount in the locale's currency form (1 234,50 Kč)
};

// What a column is for: the month (read-only), a value the user keeps, or a value the row
// computation overwrites whenever the row is left.
enum class Role { Month, Input, Derived };

struct ColumnSpec {
    QString field;
    QString title;
    Role role = Role::Input;
    Form form = Form::General;
    int decimals = 0;
    QString suffix;
};

// One meter of a row: its two readings and the consumption between them.
struct MeterSpec {
    QString initialField;
    QString finalField;
    QString consumptionField;
    bool wholeNumbers = false; // readings count only as whole numbers (night rate)
};

struct MeterTableSpec {
    QString fileName; // in the current-year data folder
    const TableLayout* layout = nullptr;
    QVector<ColumnSpec> columns;
    QVector<MeterSpec> meters;
    std::optional<CostRule> cost;
    QStringList rateFields; // rates that "Sjednotit sazby" copies from January
};

QString monthField(); // `Mesic`

MeterTableSpec hotWaterTable();         // Spvodat.DB
MeterTableSpec coldWaterTable();        // SPVodaS.db
MeterTableSpec electricityTable();      // SPELEKTR.DB
MeterTableSpec gasTable();              // SPPlyn.db
MeterTableSpec nightElectricityTable(); // SpElNoc.DB

} // namespace zlatkor::consumption
