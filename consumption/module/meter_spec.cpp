/*
 * Builds the descriptions of the consumption tables that MeterTable computes from. Small helpers
 * make single columns, singleMeter() joins them into a table with one meter and a cost, and the
 * night-rate table is put together separately. Columns, meters and cost rules are tied together by
 * field name alone, so all of them must spell a field alike. Each call returns a new spec by
 * value.
 */
#include "consumption/module/meter_spec.h"

#include "storage/layouts.h"

namespace zlatkor::consumption {

namespace {

ColumnSpec monthColumn() {
    return {monthField(), QStringLiteral("Měsíc"), Role::Month, Form::AsStored};
}

ColumnSpec reading(const QString& field, const QString& title) {
    return {field, title, Role::Input, Form::General};
}

ColumnSpec fixed(const QString& field, const QString& title, Role role, int decimals,
                 const QString& suffix) {
    return {field, title, role, Form::Fixed, decimals, suffix};
}

ColumnSpec currency(const QString& field, const QString& title, Role role) {
    return {field, title, role, Form::DefaultCurrency};
}

// Water, single-rate electricity and gas: one meter and a cost.
MeterTableSpec singleMeter(const QString& fileName, const TableLayout& layout,
                           const ColumnSpec& consumption, const ColumnSpec& price,
                           const ColumnSpec& cost, const CostRule& rule) {
    MeterTableSpec spec;
    spec.fileName = fileName;
    // Only the address is kept, so the layout must outlive the spec and its copies; a temporary
    // passed in would leave the pointer dangling.
    spec.layout = &layout;
    spec.columns = {monthColumn(),
                    reading(QStringLiteral("Pocatek"), QStringLiteral("Počáteční stav")),
                    reading(QStringLiteral("Konec"), QStringLiteral("Konečný stav")),
                    consumption,
                    price,
                    cost};
    // The consumption field comes from the column itself, so the field computeMeter() writes is
    // the one the column shows.
    spec.meters = {{QStringLiteral("Pocatek"), QStringLiteral("Konec"), consumption.field}};
    spec.cost = rule;
    return spec;
}

ColumnSpec consumptionColumn(int decimals, const QString& suffix) {
    return fixed(QStringLiteral("Spotreba"), QStringLiteral("Spotřeba"), Role::Derived, decimals,
                 suffix);
}

ColumnSpec costColumn() {
    return fixed(QStringLiteral("Castka"), QStringLiteral("Částka"), Role::Derived, 2,
                 QStringLiteral(" Kč"));
}

// `decimals` has to match the consumption column, so that the cost follows from the figure shown:
// with 1 decimal, 12,34 kWh is both shown and priced as 12,3. The cost field keeps its CostRule
// default, `Castka`, which the cost columns here name too.
CostRule rule(const QString& priceField, int decimals, qint64 numerator = 1,
              qint64 denominator = 1) {
    CostRule r;
    r.priceField = priceField;
    r.consumptionDecimals = decimals;
    r.factorNumerator = numerator;
    r.factorDenominator = denominator;
    return r;
}

const QString WaterPrice = QStringLiteral("Kc/m3");
const QString ElectricityPrice = QStringLiteral("Kc/KWh");

} // namespace

QString monthField() {
    return QStringLiteral("Mesic");
}

MeterTableSpec hotWaterTable() {
    return singleMeter(
        QStringLiteral("Spvodat.DB"), waterLayout(), consumptionColumn(3, QStringLiteral(" m3")),
        fixed(WaterPrice, QStringLiteral("Kč/m3"), Role::Input, 2, QStringLiteral(" Kč/m3")),
        costColumn(), rule(WaterPrice, 3));
}

// Differs from hot water in showing price and cost in the locale's currency form, so it cannot use
// costColumn(), which is Fixed; the field must still be `Castka` for the rule to find it.
MeterTableSpec coldWaterTable() {
    return singleMeter(QStringLiteral("SPVodaS.db"), waterLayout(),
                       consumptionColumn(3, QStringLiteral(" m3")),
                       currency(WaterPrice, QStringLiteral("Kč/m3"), Role::Input),
                       currency(QStringLiteral("Castka"), QStringLiteral("Částka"), Role::Derived),
                       rule(WaterPrice, 3));
}

MeterTableSpec electricityTable() {
    return singleMeter(QStringLiteral("SPELEKTR.DB"), electricityLayout(),
                       consumptionColumn(1, QStringLiteral(" KWh")),
                       fixed(ElectricityPrice, QStringLiteral("Kč/kWh"), Role::Input, 2,
                             QStringLiteral(" Kč/kWh")),
                       costColumn(), rule(ElectricityPrice, 1));
}

// The factor is passed as 105/10: 2 m3 make 21 kWh, which at 1,50 Kč cost 31,50 Kč. The price is
// stored under the same field name as in the water tables, while its title and suffix show Kč/kWh.
MeterTableSpec gasTable() {
    // Priced per kWh of the gas's energy, 10,5 kWh to the cubic metre.
    return singleMeter(
        QStringLiteral("SPPlyn.db"), gasLayout(), consumptionColumn(3, QStringLiteral(" m3")),
        fixed(WaterPrice, QStringLiteral("Kč/kWh"), Role::Input, 2, QStringLiteral(" Kč/kWh")),
        costColumn(), rule(WaterPrice, 3, 105, 10));
}

MeterTableSpec nightElectricityTable() {
    MeterTableSpec spec;
    spec.fileName = QStringLiteral("SpElNoc.DB");
    spec.layout = &nightElectricityLayout();
    const QString kwh = QStringLiteral(" KWh");
    spec.columns = {
        monthColumn(),
        currency(QStringLiteral("SazbaDen"), QStringLiteral("Sazba ve dne"), Role::Input),
        currency(QStringLiteral("SazbaNoc"), QStringLiteral("Sazba v noci"), Role::Input),
        reading(QStringLiteral("Pocatek01"), QStringLiteral("Poč. stav 1. elekt.")),
        reading(QStringLiteral("Konec01"), QStringLiteral("Kon. stav 1. elekt.")),
        fixed(QStringLiteral("Spotreba01"), QStringLiteral("Spotřeba 1. elekt."), Role::Derived, 0,
              kwh),
        reading(QStringLiteral("Pocatek02"), QStringLiteral("Poč. stav 2. elekt.")),
        reading(QStringLiteral("Konec02"), QStringLiteral("Kon. stav 2. elekt.")),
        fixed(QStringLiteral("Spotreba02"), QStringLiteral("Spotřeba 2. elekt."), Role::Derived, 0,
              kwh)};
    // The `true` marks whole-number meters: a reading of 12,5 makes computeMeter() throw instead
    // of being rounded.
    spec.meters = {{QStringLiteral("Pocatek01"), QStringLiteral("Konec01"),
                    QStringLiteral("Spotreba01"), true},
                   {QStringLiteral("Pocatek02"), QStringLiteral("Konec02"),
                    QStringLiteral("Spotreba02"), true}};
    // With no cost rule set, CalcRow() skips the cost and the rates take no part in it. They are
    // listed for unifyRates(), which does nothing when this list is empty.
    spec.rateFields = {QStringLiteral("SazbaDen"), QStringLiteral("SazbaNoc")};
    return spec;
}

} // namespace zlatkor::consumption
