// Display settings of the database window: the eight toggles, their keys and captions, the grid
// colour.
#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace zlatkor {

class IniEntry;

// In the order of the settings menu.
enum class DisplayOption {
    Doplnek,
    Celkem,
    BtnHledani,
    BtnSipky,
    BtnEditace,
    MenuGrafu,
    TlKal,
    Cas1
};
inline constexpr int DisplayOptionCount = 8;

QString displayKey(DisplayOption option);     // "Doplnek" …
QString displayCaption(DisplayOption option); // "Zobrazovat doplňkový text" …
DisplayOption displayOption(int index);       // 0..7 in menu order

// The eight flags of one settings section; a missing key is off.
struct DisplaySettings {
    std::array<bool, DisplayOptionCount> on{};

    bool operator[](DisplayOption option) const { return on[size_t(option)]; }
    void set(DisplayOption option, bool value) { on[size_t(option)] = value; }

    static DisplaySettings read(const IniEntry& section);
};

// The grid's background when `BckgDatabaze` is missing: light yellow.
inline const QColor DefaultGridBackground{255, 255, 204};

// `BckgDatabaze`, DefaultGridBackground when missing.
QColor readGridBackground(const IniEntry& section);
void writeGridBackground(IniEntry& section, const QColor& colour);

// `TextDop`: the automatic supplement text; empty when missing or MissingText.
QString readAutoSupplement(const IniEntry& section);

} // namespace zlatkor
