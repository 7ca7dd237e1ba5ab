// ShownLook: the look the main window shows now, and its writing into a theme or the settings file.
#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace zlatkor {

class TypedValues;

// Values in the settings file's encodings (colours 0x00BBGGRR, flags, style codes).
struct ShownLook {
    std::array<QPoint, 12> positions{}; // large buttons 1..12
    int btnStyl = -1;                   // -1: a style outside the code table, not written
    int btnColor = 0;
    int btnColor1 = 0;
    int btnColor2 = 0;
    int oknoCl1 = 0;
    int oknoCl2 = 0;
    int oknoClx = 0;
    int oknoStyl = -1;
    int frmZobr = 0; // 0 gradient, 1 texture
    bool x = false;
    bool statusBar1 = false;
    bool gradientCaption1 = false;
    int gradientColor = 0;
    bool gradientBckg1 = false;
    int bkgStartColor = 0;
    int bkgEndColor = 0;
    int bckgColors = 0;
    bool pozadiBckg1 = false;
};

using KeyValues = std::vector<std::pair<QString, QString>>;

// The theme keys of `look` in the writers' order. `RychloTl`, `Textura` (only when `FrmZobr`
// is 1) and `PozadiPath` (only when `items` has `PozadiBckg1` on, which is then written as true
// again) are not held by the window and come from `items`.
KeyValues lookKeyValues(const ShownLook& look, const TypedValues& items);

// Writes the pairs in order into `section` of `fileName` in one replacement of the file: keys
// already there change in place, others are added, and every other line stays. Throws
// SettingsError and leaves the file as it was when it cannot be written.
void writeKeyValues(const QString& fileName, const QString& section, const KeyValues& values);

// The look into the theme file; the three items from the settings file.
void UlozVzhledDoTematu(const ShownLook& look, const QString& themeFile,
                        const QString& settingsFile);
// The look into the settings file; the three items from the theme just applied.
void UlozVzhledDoNastaveni(const ShownLook& look, const QString& settingsFile,
                           const TypedValues& appliedTheme);

} // namespace zlatkor
