#include "widgets/gradient_style.h"

#include <array>

namespace zlatkor {

namespace {

// Indexed by code.
const std::array<const char*, GradientStyleCount> kNames = {
    "Horizontalní",
    "Vertikální",
    "Kruh",
    "Zrdcadlový",
    "Horizontální Zrdcadlový",
    "LevoHorní",
    "Přepážka H",
    "Přepážka V",
    "Jemný Kruh",
    "Rohový",
    "Spektrum",
    "Trojůhelníkový",
    "Vertikální Zrdcadlový",
};

const std::array<int, GradientStyleCount> kComboOrder = {2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 1, 12};

} // namespace

bool gradientStyleFromCode(int code, GradientStyle* out) {
    if (code < 0 || code >= GradientStyleCount)
        return false;
    *out = static_cast<GradientStyle>(code);
    return true;
}

int gradientStyleCode(GradientStyle style) {
    return static_cast<int>(style);
}

QString gradientStyleName(GradientStyle style) {
    return QString::fromUtf8(kNames[static_cast<size_t>(gradientStyleCode(style))]);
}

bool gradientStyleFromName(const QString& name, GradientStyle* out) {
    for (int code = 0; code < GradientStyleCount; ++code) {
        if (name == QString::fromUtf8(kNames[static_cast<size_t>(code)]))
            return gradientStyleFromCode(code, out);
    }
    return false;
}

QStringList gradientStyleComboNames() {
    QStringList names;
    for (int code : kComboOrder)
        names << QString::fromUtf8(kNames[static_cast<size_t>(code)]);
    return names;
}

} // namespace zlatkor
