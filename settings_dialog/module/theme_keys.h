// The keys an appearance theme carries, what each holds, and which values a theme may give it.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace zlatkor {

enum class ThemeKeyKind {
    Flag,       // any integer; non-zero is true
    Position,   // left or top of a large button
    Style,      // gradient style code 0..12
    ColorCount, // number of colours of a gradient
    Color,      // 0x00BBGGRR, or one of the platform's system colours
    Form,       // `FrmZobr`: 0 gradient, 1 texture
    Path,       // a picture file
};

// Bounds of the values a theme is trusted with.
inline constexpr int MinThemeColorCount = 1;
inline constexpr int MaxThemeColorCount = 256;
// Qt's widget coordinates end here (QWIDGETSIZE_MAX); a button placed beyond overflows them.
inline constexpr int MaxThemePosition = (1 << 24) - 1;

// Every theme key in the order the writers put them (`Textura` and `PozadiPath` at their
// places, written only under their conditions).
const QStringList& themeKeys();
// The kind of a theme key; nothing for a key that is not a theme key.
std::optional<ThemeKeyKind> themeKeyKind(const QString& key);
// Whether a theme may give `value` (the text after "=") to a key of that kind; a missing
// value never fits.
bool fitsThemeKey(ThemeKeyKind kind, const std::optional<QString>& value);

// Where a button of `button`'s size stands once brought wholly inside `area` (origin 0,0);
// an area smaller than the button puts it at the top or left edge.
QPoint keptInside(const QRect& button, const QSize& area);

} // namespace zlatkor
