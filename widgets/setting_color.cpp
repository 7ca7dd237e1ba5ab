#include "widgets/setting_color.h"

#include <QGuiApplication>
#include <QPalette>

namespace zlatkor {

namespace {

// Indexes of the Windows system colour table.
enum SystemColor {
    ScrollBar = 0,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    InactiveCaptionText = 19,
    BtnHighlight = 20,
    DarkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBk = 24,
};

QColor systemColor(int index, const QColor& fallback) {
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case ScrollBar:
    case BtnFace:
    case Menu:
        return pal.color(QPalette::Button);
    case Window:
        return pal.color(QPalette::Base);
    case WindowText:
    case MenuText:
        return pal.color(QPalette::Text);
    case BtnText:
        return pal.color(QPalette::ButtonText);
    case Highlight:
    case ActiveCaption:
        return pal.color(QPalette::Highlight);
    case HighlightText:
    case CaptionText:
        return pal.color(QPalette::HighlightedText);
    case InactiveCaption:
    case BtnShadow:
    case AppWorkspace:
        return pal.color(QPalette::Dark);
    case GrayText:
    case InactiveCaptionText:
        return pal.color(QPalette::Disabled, QPalette::Text);
    case BtnHighlight:
        return pal.color(QPalette::Light);
    case DarkShadow3D:
        return pal.color(QPalette::Shadow);
    case Light3D:
        return pal.color(QPalette::Midlight);
    case InfoText:
        return pal.color(QPalette::ToolTipText);
    case InfoBk:
        return pal.color(QPalette::ToolTipBase);
    default:
        return fallback;
    }
}

} // namespace

QColor colorFromSetting(int value, const QColor& fallback) {
    const QColor otherwise =
        fallback.isValid() ? fallback : QGuiApplication::palette().color(QPalette::Window);
    if (value < 0) {
        const auto bits = static_cast<quint32>(value);
        const quint32 high = bits & 0xFF000000u;
        const bool systemForm =
            (high == 0x80000000u || high == 0xFF000000u) && (bits & 0x00FFFF00u) == 0;
        return systemForm ? systemColor(int(bits & 0xFFu), otherwise) : otherwise;
    }
    if (value > 0x00FFFFFF)
        return otherwise;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int settingFromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

} // namespace zlatkor
