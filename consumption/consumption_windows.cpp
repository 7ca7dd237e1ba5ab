/*
 * Builds the specification of each consumption window: its class name, caption, panels and the
 * other texts it shows. Every function starts from panel(), which sets only the table, title and
 * grid hint, then fills in the captions and options that differ. The single-table windows finish
 * in singleTable(), while water and night electricity put their specifications together
 * themselves. The results are plain values that the window classes pass to ConsumptionWindow, and
 * MeterPanel later builds its widgets from them.
 */
#include "consumption/consumption_windows.h"

namespace zlatkor::consumption {

namespace {

const QString InsertCaption = QStringLiteral("&Vlož počáteční stav");
const QString TotalCaption = QStringLiteral("Spočítat &celkem");

// Electricity and gas: one table with its total.
WindowSpec singleTable(const QString& className, const QString& caption, PanelSpec panel,
                       const QString& converter) {
    // The panel is the function's own copy. These three fields are overwritten, and what the
    // caller set elsewhere, such as the gas conversion text, is kept.
    panel.insertCaptions = {InsertCaption};
    panel.totalCaption = TotalCaption;
    panel.initialTotal = QStringLiteral("Celkem: ? Kč");
    return {className, caption, {panel}, QString(), converter};
}

PanelSpec panel(MeterTableSpec table, const QString& title, const QString& gridHint) {
    PanelSpec spec;
    spec.table = std::move(table);
    spec.title = title;
    spec.gridHint = gridHint;
    return spec;
}

} // namespace

WindowSpec waterWindow() {
    PanelSpec hot = panel(hotWaterTable(), QStringLiteral("Teplá voda:"),
                          QStringLiteral("Evidence Teplé vody"));
    hot.insertCaptions = {InsertCaption};
    hot.totalCaption = TotalCaption;
    PanelSpec cold = panel(coldWaterTable(), QStringLiteral("Studená voda:"),
                           QStringLiteral("Evidence studené vody"));
    // Both panels share one window, so the accelerators must differ: V and c for hot water, p and
    // e for cold. With a letter used twice, the shortcut would be ambiguous and press neither
    // button.
    cold.insertCaptions = {QStringLiteral("Vlož &počáteční stav")};
    cold.totalCaption = QStringLiteral("Spočítat c&elkem");
    // The loop runs over pointers so that the changes reach hot and cold themselves. It must come
    // before the return, which copies both.
    for (PanelSpec* each : {&hot, &cold}) {
        each->initialTotal = QStringLiteral("Celkem:");
        each->visibleRows = 6; // two grids of twelve rows would not fit a screen
    }
    return {QStringLiteral("TSpotrebaVody"),
            QStringLiteral("Evidence spotřeby vody"),
            {hot, cold},
            QStringLiteral("Oddělovací čára Teplé a Studené vody"),
            QStringLiteral("PrVody")};
}

WindowSpec electricityWindow() {
    return singleTable(QStringLiteral("TSpotrebaElektriny"),
                       QStringLiteral("Evidence spotřeby Elektřiny"),
                       panel(electricityTable(), QStringLiteral("Elektřina:"),
                             QStringLiteral("Evidence spotřeby elektřiny")),
                       QStringLiteral("PrElekt"));
}

WindowSpec gasWindow() {
    PanelSpec gas =
        panel(gasTable(), QStringLiteral("Plyn:"), QStringLiteral("Evidence spotřeby plynu"));
    gas.info = QStringLiteral("1m3 = 10,5kWh");
    return singleTable(QStringLiteral("TSpotrebaPlynu"), QStringLiteral("Evidence spotřeby Plynu"),
                       gas, QStringLiteral("PrPlyn"));
}

WindowSpec nightElectricityWindow() {
    PanelSpec night = panel(nightElectricityTable(), QStringLiteral("Elektřina:"),
                            QStringLiteral("Evidence spotřeby elektřiny"));
    // Two captions make two insert buttons. The position in the list is the meter number passed to
    // insertInitialReading(), and meterNames is matched by the same position. The total caption
    // stays empty, so the panel gets no total button or label.
    night.insertCaptions = {InsertCaption, QStringLiteral("Vlož &počáteční stav")};
    night.meterNames = {QStringLiteral("1. elektroměr:"), QStringLiteral("2. elektroměr:")};
    night.unifiesRates = true;
    // The table opens without a converter.
    return {QStringLiteral("TSpotrebaElNoc"),
            QStringLiteral("Evidence spotřeby Elektřiny s Nočním proudem"),
            {night},
            QString(),
            QString()};
}

} // namespace zlatkor::consumption
