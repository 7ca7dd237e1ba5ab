#include "ledger_window/display_settings.h"

#include "settings/ini_entry.h"
#include "settings/values.h"
#include "widgets/setting_color.h"

namespace zlatkor {

namespace {

struct OptionText {
    const char* key;
    const char* caption;
};

const OptionText Options[DisplayOptionCount] = {
    {"Doplnek", "Zobrazovat doplňkový text"},        {"Celkem", "Zobrazovat celkovou částku"},
    {"BtnHledani", "Zobrazovat hledání a filtraci"}, {"BtnSipky", "Zobrazovat pohybové šipky"},
    {"BtnEditace", "Zobrazovat editační tlačítka"},  {"MenuGrafu", "Zobrazovat tlačítko pro grafy"},
    {"TlKal", "Zobrazovat tlačítko kalkulačky"},     {"Cas1", "Zobrazovat hodiny"},
};

} // namespace

QString displayKey(DisplayOption option) {
    return QString::fromUtf8(Options[int(option)].key);
}

QString displayCaption(DisplayOption option) {
    return QString::fromUtf8(Options[int(option)].caption);
}

DisplayOption displayOption(int index) {
    return DisplayOption(index);
}

DisplaySettings DisplaySettings::read(const IniEntry& section) {
    DisplaySettings settings;
    for (int i = 0; i < DisplayOptionCount; ++i)
        settings.on[size_t(i)] = section.readBool(displayKey(displayOption(i)));
    return settings;
}

QColor readGridBackground(const IniEntry& section) {
    return colorFromSetting(section.readInteger(QStringLiteral("BckgDatabaze")),
                            DefaultGridBackground);
}

void writeGridBackground(IniEntry& section, const QColor& colour) {
    section.writeInteger(QStringLiteral("BckgDatabaze"), settingFromColor(colour));
}

QString readAutoSupplement(const IniEntry& section) {
    const QString text = section.readString(QStringLiteral("TextDop"));
    return text == QLatin1String(MissingText) ? QString() : text;
}

} // namespace zlatkor
