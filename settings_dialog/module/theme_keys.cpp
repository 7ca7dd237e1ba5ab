#include "settings_dialog/module/theme_keys.h"

#include "settings/values.h"

#include <QHash>

#include <algorithm>

namespace zlatkor {

namespace {

constexpr int MaxStyleCode = 12;
constexpr int MaxRgb = 0x00FFFFFF;
constexpr int SystemColorCount = 31; // indexes of the platform's system colour table

// By the key in lower case: keys compare without regard to case, as in the settings file.
QHash<QString, ThemeKeyKind> buildKinds() {
    QHash<QString, ThemeKeyKind> kinds;
    for (const char* flag :
         {"RychloTl", "X", "StatusBar1", "GradientCaption1", "GradientBckg1", "PozadiBckg1"})
        kinds.insert(QString::fromLatin1(flag).toLower(), ThemeKeyKind::Flag);
    for (int n = 1; n <= 12; ++n)
        for (const char* side : {".l", ".t"})
            kinds.insert(QStringLiteral("but%1").arg(n) + QLatin1String(side),
                         ThemeKeyKind::Position);
    for (const char* style : {"BtnStyl", "OknoStyl"})
        kinds.insert(QString::fromLatin1(style).toLower(), ThemeKeyKind::Style);
    for (const char* count : {"BtnColor", "OknoClx", "BckgColors"})
        kinds.insert(QString::fromLatin1(count).toLower(), ThemeKeyKind::ColorCount);
    for (const char* color : {"BtnColor1", "BtnColor2", "OknoCl1", "OknoCl2", "GradientColor",
                              "BkgStartColor", "BkgEndColor"})
        kinds.insert(QString::fromLatin1(color).toLower(), ThemeKeyKind::Color);
    kinds.insert(QStringLiteral("frmzobr"), ThemeKeyKind::Form);
    kinds.insert(QStringLiteral("textura"), ThemeKeyKind::Path);
    kinds.insert(QStringLiteral("pozadipath"), ThemeKeyKind::Path);
    return kinds;
}

const QHash<QString, ThemeKeyKind>& kinds() {
    static const QHash<QString, ThemeKeyKind> table = buildKinds();
    return table;
}

bool isSystemColorValue(int value) {
    const auto bits = static_cast<quint32>(value);
    const quint32 high = bits & 0xFF000000u;
    return (high == 0x80000000u || high == 0xFF000000u) && (bits & 0x00FFFF00u) == 0 &&
           int(bits & 0xFFu) < SystemColorCount;
}

bool fitsInteger(ThemeKeyKind kind, int value) {
    switch (kind) {
    case ThemeKeyKind::Style:
        return value >= 0 && value <= MaxStyleCode;
    case ThemeKeyKind::ColorCount:
        return value >= MinThemeColorCount && value <= MaxThemeColorCount;
    case ThemeKeyKind::Color:
        return (value >= 0 && value <= MaxRgb) || isSystemColorValue(value);
    case ThemeKeyKind::Form:
        return value == 0 || value == 1;
    case ThemeKeyKind::Position: // brought back into the window after placing
        return value >= -MaxThemePosition && value <= MaxThemePosition;
    case ThemeKeyKind::Flag:
        return true;
    case ThemeKeyKind::Path:
        return false;
    }
    return false;
}

} // namespace

const QStringList& themeKeys() {
    static const QStringList keys = [] {
        QStringList k{QStringLiteral("RychloTl")};
        for (int n = 1; n <= 12; ++n)
            k << QStringLiteral("But%1.L").arg(n) << QStringLiteral("But%1.T").arg(n);
        k << QStringLiteral("BtnStyl") << QStringLiteral("BtnColor") << QStringLiteral("BtnColor1")
          << QStringLiteral("BtnColor2") << QStringLiteral("OknoCl1") << QStringLiteral("OknoCl2")
          << QStringLiteral("OknoClx") << QStringLiteral("OknoStyl") << QStringLiteral("FrmZobr")
          << QStringLiteral("Textura") << QStringLiteral("X") << QStringLiteral("StatusBar1")
          << QStringLiteral("GradientCaption1") << QStringLiteral("GradientColor")
          << QStringLiteral("GradientBckg1") << QStringLiteral("BkgStartColor")
          << QStringLiteral("BkgEndColor") << QStringLiteral("BckgColors")
          << QStringLiteral("PozadiBckg1") << QStringLiteral("PozadiPath");
        return k;
    }();
    return keys;
}

std::optional<ThemeKeyKind> themeKeyKind(const QString& key) {
    const auto it = kinds().constFind(key.toLower());
    if (it == kinds().cend())
        return std::nullopt;
    return it.value();
}

bool fitsThemeKey(ThemeKeyKind kind, const std::optional<QString>& value) {
    if (!value)
        return false;
    if (kind == ThemeKeyKind::Path)
        return !value->trimmed().isEmpty() && value->size() <= MaxTextLength;
    const std::optional<int> number = parseSettingsInteger(*value);
    return number && fitsInteger(kind, *number);
}

QPoint keptInside(const QRect& button, const QSize& area) {
    const int left = std::clamp(button.x(), 0, std::max(0, area.width() - button.width()));
    const int top = std::clamp(button.y(), 0, std::max(0, area.height() - button.height()));
    return QPoint(left, top);
}

} // namespace zlatkor
