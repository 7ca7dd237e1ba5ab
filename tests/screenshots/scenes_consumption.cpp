// Screenshot scenes of the consumption records: the four windows over a year of readings with
// their totals, and last year's water read-only.
#include "tests/screenshots/scene_registry.h"

#include "command/app_state.h"
#include "consumption/consumption_windows.h"
#include "consumption/meter_panel.h"
#include "consumption/module/meter_table.h"
#include "settings/program_settings.h"
#include "storage/data_folders.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <functional>

namespace {

using namespace zlatkor;
using namespace zlatkor::consumption;

// What the window works on, kept until the window is deleted.
struct ConsumptionSetup : QObject {
    test::TempProgramFolder folder;
    test::FakeServices fakes;
    ProgramSettings settings{folder.path()};
    AppState state;
    WindowContext context;
    ConsumptionSetup() {
        context.services = fakes.services();
        context.settings = &settings;
        context.state = &state;
    }
};

// Twelve months of readings rising by `use(month)` from `start`, at `price` per unit, written
// and computed as the window would.
void fillYear(const MeterTableSpec& spec, const QString& name, double start,
              const std::function<double(int)>& use, double price) {
    MeterTable meter(spec);
    meter.open(name);
    Table& table = meter.table();
    double reading = start;
    for (int month = 0; month < 12; ++month) {
        table.setRecNo(month + 1);
        table.edit();
        const double next = std::round((reading + use(month)) * 1000) / 1000;
        table.setValue(QStringLiteral("Pocatek"), reading);
        table.setValue(QStringLiteral("Konec"), next);
        table.setValue(spec.cost->priceField,
                       QVariant::fromValue(Money::fromDouble(price).units()));
        table.post();
        reading = next;
    }
    meter.yearTotal();
}

void fillNightRate() {
    MeterTable meter(nightElectricityTable());
    meter.open(nightElectricityTable().fileName);
    Table& table = meter.table();
    for (int month = 0; month < 12; ++month) {
        table.setRecNo(month + 1);
        table.edit();
        table.setValue(QStringLiteral("SazbaDen"),
                       QVariant::fromValue(Money::fromDouble(4.86).units()));
        table.setValue(QStringLiteral("SazbaNoc"),
                       QVariant::fromValue(Money::fromDouble(2.14).units()));
        table.setValue(QStringLiteral("Pocatek01"), 15230.0 + month * 212);
        table.setValue(QStringLiteral("Konec01"), 15230.0 + (month + 1) * 212);
        table.setValue(QStringLiteral("Pocatek02"), 8115.0 + month * 365);
        table.setValue(QStringLiteral("Konec02"), 8115.0 + (month + 1) * 365);
        table.post();
    }
    meter.yearTotal();
}

// More in winter than in summer.
double seasonal(int month, double summer, double winter) {
    const double cold[] = {1.0, 0.9, 0.7, 0.45, 0.2, 0.05, 0.0, 0.0, 0.15, 0.4, 0.7, 0.95};
    return summer + (winter - summer) * cold[month];
}

void fillAll(const QString& prefix = QString()) {
    fillYear(
        hotWaterTable(), prefix + hotWaterTable().fileName, 312.418,
        [](int m) { return seasonal(m, 2.9, 4.1); }, 118.42);
    fillYear(
        coldWaterTable(), prefix + coldWaterTable().fileName, 845.205,
        [](int m) { return seasonal(m, 11.2, 8.4); }, 64.38);
    fillYear(
        electricityTable(), prefix + electricityTable().fileName, 24310.0,
        [](int m) { return seasonal(m, 184.3, 321.7); }, 4.52);
    fillYear(
        gasTable(), prefix + gasTable().fileName, 5123.456,
        [](int m) { return seasonal(m, 18.25, 176.5); }, 1.32);
}

QWidget* consumptionWindow(const std::function<ConsumptionWindow*(const WindowContext&)>& make,
                           bool previousYear = false) {
    auto* setup = new ConsumptionSetup;
    if (previousYear) {
        QDir().mkpath(previousYearFolder());
        for (const MeterTableSpec& spec :
             {hotWaterTable(), coldWaterTable(), electricityTable(), gasTable()})
            QFile::copy(QDir(dataFolder()).filePath(spec.fileName),
                        QDir(previousYearFolder()).filePath(spec.fileName));
        fillAll(previousYearPrefix());
    } else {
        fillAll();
        fillNightRate();
    }
    ConsumptionWindow* window = make(setup->context);
    setup->setParent(window);
    screenshots::showActive(window);
    for (int n = 0; n < window->panelCount(); ++n)
        window->panel(n)->ReCalc();
    return window;
}

template <typename Window> QWidget* current() {
    return consumptionWindow(
        [](const WindowContext& context) { return new Window(context, Year::Current); });
}

} // namespace

ZLATKOR_SCENE(consumption_water, current<TSpotrebaVody>);
ZLATKOR_SCENE(consumption_electricity, current<TSpotrebaElektriny>);
ZLATKOR_SCENE(consumption_night_rate, current<TSpotrebaElNoc>);
ZLATKOR_SCENE(consumption_gas, current<TSpotrebaPlynu>);
ZLATKOR_SCENE(consumption_water_previous_year, [] {
    return consumptionWindow(
        [](const WindowContext& context) { return new TSpotrebaVody(context, Year::Previous); },
        true);
});
