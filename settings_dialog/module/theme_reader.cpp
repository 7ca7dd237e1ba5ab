#include "settings_dialog/module/theme_reader.h"

#include "settings/ini_document.h"
#include "settings/ini_entry.h"
#include "settings/ini_file.h"
#include "settings/program_settings.h"
#include "settings_dialog/module/theme_keys.h"

#include <QDir>
#include <QFileInfo>

namespace zlatkor {

namespace {

// Nothing is read from a file too large to be a theme.
IniDocument readDocument(const QString& fileName) {
    if (QFileInfo(fileName).size() > MaxThemeFileSize)
        return IniDocument(QString());
    return IniDocument(loadIniFile(fileName).text);
}

QString shownName(const QString& fileName) {
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
}

} // namespace

ThemeReader::ThemeReader(const QString& themeFile, const QString& section,
                         const QStringList& fallbackFiles)
    : m_themeFile(themeFile), m_section(section) {
    m_documents.push_back(readDocument(themeFile));
    for (const QString& file : fallbackFiles)
        m_documents.push_back(readDocument(file));
}

ThemeReader::~ThemeReader() = default;

std::optional<QString> ThemeReader::readValue(const QString& key) const {
    const std::optional<QString> own = m_documents.front().value(m_section, key);
    const std::optional<ThemeKeyKind> kind = themeKeyKind(key);
    if (!kind || fitsThemeKey(*kind, own))
        return own;
    for (std::size_t i = 1; i < m_documents.size(); ++i) {
        std::optional<QString> fallback = m_documents[i].value(m_section, key);
        if (fitsThemeKey(*kind, fallback))
            return fallback;
    }
    return own;
}

// Read back as written even when the file refuses it: the value is what the screen shows.
void ThemeReader::writeValue(const QString& key, const QString& value) {
    m_documents.front().setValue(m_section, key, value);
    IniEntry(m_themeFile, m_section).writeString(key, value);
}

QStringList themeFallbackFiles(const ProgramSettings& settings) {
    return {settings.filePath(StandardThemeFile), settings.settingsFile()};
}

std::optional<QString> themeFileProblem(const QString& themeFile) {
    const QFileInfo info(themeFile);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("Soubor %1 se nedá otevřít.").arg(shownName(themeFile));
    const QString notTheme =
        QStringLiteral("Soubor %1 není téma vzhledu. Vzhled zůstává beze změny.")
            .arg(shownName(themeFile));
    if (info.size() > MaxThemeFileSize)
        return notTheme;
    const IniDocument document(loadIniFile(themeFile).text);
    for (const QString& key : themeKeys())
        if (document.value(ProgramSettings::MainSection, key))
            return std::nullopt;
    return notTheme;
}

} // namespace zlatkor
