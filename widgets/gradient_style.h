// GradientStyle: the thirteen fill styles of the gradient keys `BtnStyl` and `OknoStyl`.
#pragma once

#include <QString>
#include <QStringList>

namespace zlatkor {

// The values are the codes stored in the settings file.
enum class GradientStyle {
    Horizontal = 0,
    Vertical = 1,
    Circle = 2,
    DoppelFlash = 3,
    HorizontalDoppelBar = 4,
    LeftBottom = 5,
    MiddleHBar = 6,
    MiddleVBar = 7,
    RoundMiddle = 8,
    Singleflash = 9,
    Spectral = 10,
    SquareMiddle = 11,
    VerticalDoppelBar = 12,
};

constexpr int GradientStyleCount = 13;

// False for a code outside 0..12; the caller then keeps the style it had.
bool gradientStyleFromCode(int code, GradientStyle* out);
int gradientStyleCode(GradientStyle style);

// Czech name shown in the settings dialog's style combo boxes.
QString gradientStyleName(GradientStyle style);
// Exact comparison, as the combo text is compared; false for any other text.
bool gradientStyleFromName(const QString& name, GradientStyle* out);
// The names in the order the combo boxes list them.
QStringList gradientStyleComboNames();

} // namespace zlatkor
