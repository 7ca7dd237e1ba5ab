#include "settings_dialog/module/shown_look.h"

#include "settings/ini_document.h"
#include "settings/ini_entry.h"
#include "settings/ini_file.h"
#include "settings/program_settings.h"

namespace zlatkor {

namespace {

class Writer {
public:
    void integer(const char* key, int value) { text(key, QString::number(value)); }
    void flag(const char* key, bool value) { text(key, flagToValue(value)); }
    void text(const char* key, const QString& value) { add(QString::fromLatin1(key), value); }
    void add(const QString& key, const QString& value) { m_values.emplace_back(key, value); }
    KeyValues take() { return std::move(m_values); }

private:
    KeyValues m_values;
};

} // namespace

KeyValues lookKeyValues(const ShownLook& look, const TypedValues& items) {
    Writer w;
    w.flag("RychloTl", items.readBool(QStringLiteral("RychloTl")));
    for (int n = 1; n <= int(look.positions.size()); ++n) {
        const QPoint& at = look.positions[std::size_t(n - 1)];
        w.add(QStringLiteral("But%1.L").arg(n), QString::number(at.x()));
        w.add(QStringLiteral("But%1.T").arg(n), QString::number(at.y()));
    }
    if (look.btnStyl >= 0)
        w.integer("BtnStyl", look.btnStyl);
    w.integer("BtnColor", look.btnColor);
    w.integer("BtnColor1", look.btnColor1);
    w.integer("BtnColor2", look.btnColor2);
    w.integer("OknoCl1", look.oknoCl1);
    w.integer("OknoCl2", look.oknoCl2);
    w.integer("OknoClx", look.oknoClx);
    if (look.oknoStyl >= 0)
        w.integer("OknoStyl", look.oknoStyl);
    w.integer("FrmZobr", look.frmZobr);
    if (look.frmZobr == 1)
        w.text("Textura", items.readString(QStringLiteral("Textura")));
    w.flag("X", look.x);
    w.flag("StatusBar1", look.statusBar1);
    w.flag("GradientCaption1", look.gradientCaption1);
    w.integer("GradientColor", look.gradientColor);
    w.flag("GradientBckg1", look.gradientBckg1);
    w.integer("BkgStartColor", look.bkgStartColor);
    w.integer("BkgEndColor", look.bkgEndColor);
    w.integer("BckgColors", look.bckgColors);
    w.flag("PozadiBckg1", look.pozadiBckg1);
    if (items.readBool(QStringLiteral("PozadiBckg1"))) {
        w.flag("PozadiBckg1", true);
        w.text("PozadiPath", items.readString(QStringLiteral("PozadiPath")));
    }
    return w.take();
}

void writeKeyValues(const QString& fileName, const QString& section, const KeyValues& values) {
    IniFileText content = loadIniFile(fileName);
    IniDocument document(content.text);
    for (const auto& [key, value] : values)
        document.setValue(section, key, value);
    content.text = document.toText();
    saveIniFile(fileName, content);
}

void UlozVzhledDoTematu(const ShownLook& look, const QString& themeFile,
                        const QString& settingsFile) {
    const IniEntry settings(settingsFile, ProgramSettings::MainSection);
    writeKeyValues(themeFile, ProgramSettings::MainSection, lookKeyValues(look, settings));
}

void UlozVzhledDoNastaveni(const ShownLook& look, const QString& settingsFile,
                           const TypedValues& appliedTheme) {
    writeKeyValues(settingsFile, ProgramSettings::MainSection, lookKeyValues(look, appliedTheme));
}

} // namespace zlatkor
