// ProgramSettings: where one run keeps its settings — the program folder, its settings file and
// the per-user registry — built once at start-up and handed to every window.
#pragma once

#include "settings/ini_entry.h"
#include "settings/registry.h"

#include <QByteArray>
#include <QString>

namespace zlatkor {

class ProgramSettings {
public:
    static inline const QString SettingsFileName = QStringLiteral("Zlatkor.ini");
    static inline const QString MainSection = QStringLiteral("Nastaveni");

    // `programFolder` is an existing folder; the settings file is "Zlatkor.ini" in it.
    explicit ProgramSettings(const QString& programFolder);

    // Absolute, with native separators and no trailing separator.
    const QString& programFolder() const { return m_programFolder; }
    // The full path of "Zlatkor.ini", native separators (what the key `Directory` holds).
    const QString& settingsFile() const { return m_settingsFile; }
    // A path below the program folder.
    QString filePath(const QString& relative) const;

    // One section of the settings file; `Nastaveni` when none is named.
    IniEntry section(const QString& name = MainSection) const;
    // One section of the program's per-user registry key (`RunFrm`, `Registrace`).
    Registry registry(const QString& section) const;

    // The registry flag `RunFrm`: a database window is open.
    bool databaseWindowOpen() const;
    // Writes `RunFrm` only when it changes; throws SettingsError when it cannot be written.
    void setDatabaseWindowOpen(bool open) const;

    // A window's remembered placement in the per-user store (group named after the window);
    // empty when none is stored.
    QByteArray windowPlacement(const QString& window) const;
    void setWindowPlacement(const QString& window, const QByteArray& placement) const;

private:
    QString m_programFolder;
    QString m_settingsFile;
};

} // namespace zlatkor
