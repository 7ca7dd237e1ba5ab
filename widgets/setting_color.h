// Conversion between the settings file's colour integers (0x00BBGGRR) and QColor.
#pragma once

#include <QColor>

namespace zlatkor {

// 0x00BBGGRR with red in the low byte. Negative values are the platform's named
// system colours (0x80000000 or 0xFF000000 plus the system colour index); the
// known ones map to palette roles, anything else (the missing marker -11073,
// values above 0x00FFFFFF) gives `fallback`, or the palette's window colour
// when no fallback is given.
QColor colorFromSetting(int value, const QColor& fallback = QColor());
int settingFromColor(const QColor& color);

} // namespace zlatkor
