// The four consumption windows: water (`TSpotrebaVody`), electricity (`TSpotrebaElektriny`),
// electricity with a night rate (`TSpotrebaElNoc`) and gas (`TSpotrebaPlynu`).
#pragma once

#include "consumption/consumption_window.h"

namespace zlatkor::consumption {

// What each window shows and does.
WindowSpec waterWindow();
WindowSpec electricityWindow();
WindowSpec nightElectricityWindow();
WindowSpec gasWindow();

// Hot water above, cold water below.
class TSpotrebaVody : public ConsumptionWindow {
    Q_OBJECT
public:
    TSpotrebaVody(const WindowContext& context, Year year, QWidget* parent = nullptr)
        : ConsumptionWindow(waterWindow(), context, year, parent) {}
};

class TSpotrebaElektriny : public ConsumptionWindow {
    Q_OBJECT
public:
    TSpotrebaElektriny(const WindowContext& context, Year year, QWidget* parent = nullptr)
        : ConsumptionWindow(electricityWindow(), context, year, parent) {}
};

// Two meters, day and night rates kept for reference; no cost.
class TSpotrebaElNoc : public ConsumptionWindow {
    Q_OBJECT
public:
    TSpotrebaElNoc(const WindowContext& context, Year year, QWidget* parent = nullptr)
        : ConsumptionWindow(nightElectricityWindow(), context, year, parent) {}
};

class TSpotrebaPlynu : public ConsumptionWindow {
    Q_OBJECT
public:
    TSpotrebaPlynu(const WindowContext& context, Year year, QWidget* parent = nullptr)
        : ConsumptionWindow(gasWindow(), context, year, parent) {}
};

} // namespace zlatkor::consumption
