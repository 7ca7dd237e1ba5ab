// The sixteen named colours of the settings dialog's colour boxes, in the order they are listed.
#pragma once

#include <QString>

#include <vector>

namespace zlatkor {

struct NamedColor {
    QString name;  // Czech, as the box lists it
    int value = 0; // settings colour 0x00BBGGRR
};

// The sixteen colours of the 4-bit palette: "Černá" … "Bílá".
const std::vector<NamedColor>& namedColors();
// Position of `value` in namedColors(), or -1 for a colour of no name.
int namedColorIndex(int value);

} // namespace zlatkor
