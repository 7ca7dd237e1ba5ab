// ThemeReader: an appearance theme file read as a settings section, each value checked before use.
#pragma once

#include "settings/typed_values.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zlatkor {

class IniDocument;
class ProgramSettings;

// The standard theme in the program folder.
inline const QString StandardThemeFile = QStringLiteral("TemaDef.vdd");

// Theme files come from anywhere. A theme key whose value a theme may not give (a style 99,
// a colour count 0, a colour -5, a flag "abc", a missing key) reads as the first fallback
// file's value that fits, in order (the standard theme, then the settings file); when none
// fits, as the theme's own value. Other keys read as they are. Writes go into the theme file
// and are read back from then on, also when the file could not take them.
class ThemeReader : public TypedValues {
public:
    ThemeReader(const QString& themeFile, const QString& section, const QStringList& fallbackFiles);
    ~ThemeReader() override;
    ThemeReader(const ThemeReader&) = delete;
    ThemeReader& operator=(const ThemeReader&) = delete;

    const QString& fileName() const { return m_themeFile; }

protected:
    std::optional<QString> readValue(const QString& key) const override;
    // Throws SettingsError and leaves the file as it was when it cannot be written.
    void writeValue(const QString& key, const QString& value) override;

private:
    QString m_themeFile;
    QString m_section;
    // Read once: the theme first, then the fallbacks.
    std::vector<IniDocument> m_documents;
};

// Where a theme's unfit values come from: the standard theme, then the settings file.
QStringList themeFallbackFiles(const ProgramSettings& settings);

// Larger files are no theme (and are not read whole).
inline constexpr qint64 MaxThemeFileSize = 1 << 20;

// Why `themeFile` cannot be applied as a theme, in Czech; nothing when it can: it is
// readable, not larger than MaxThemeFileSize, and its section `Nastaveni` holds at least one
// theme key.
std::optional<QString> themeFileProblem(const QString& themeFile);

} // namespace zlatkor
