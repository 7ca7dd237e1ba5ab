#include "settings_dialog/module/named_colors.h"

namespace zlatkor {

namespace {

constexpr int rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

} // namespace

const std::vector<NamedColor>& namedColors() {
    static const std::vector<NamedColor> colors = {
        {QStringLiteral("Černá"), rgb(0, 0, 0)},
        {QStringLiteral("Kaštanová"), rgb(128, 0, 0)},
        {QStringLiteral("Zelená"), rgb(0, 128, 0)},
        {QStringLiteral("Olivová"), rgb(128, 128, 0)},
        {QStringLiteral("Námořnická modř"), rgb(0, 0, 128)},
        {QStringLiteral("Fialová"), rgb(128, 0, 128)},
        {QStringLiteral("Šedozelená"), rgb(0, 128, 128)},
        {QStringLiteral("Šedá"), rgb(128, 128, 128)},
        {QStringLiteral("Stříbrná"), rgb(192, 192, 192)},
        {QStringLiteral("Červená"), rgb(255, 0, 0)},
        {QStringLiteral("Žlutozelená"), rgb(0, 255, 0)},
        {QStringLiteral("Žlutá"), rgb(255, 255, 0)},
        {QStringLiteral("Modrá"), rgb(0, 0, 255)},
        {QStringLiteral("Fuschiová"), rgb(255, 0, 255)},
        {QStringLiteral("Akvamarínová"), rgb(0, 255, 255)},
        {QStringLiteral("Bílá"), rgb(255, 255, 255)},
    };
    return colors;
}

int namedColorIndex(int value) {
    const std::vector<NamedColor>& colors = namedColors();
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (colors[i].value == value)
            return int(i);
    return -1;
}

} // namespace zlatkor
