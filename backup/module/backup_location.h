// The backup location: the folder the user chose (in place of drive A:), where the folder
// picker opens, and which folders may not hold a backup.
#pragma once

#include <QString>
#include <QStringList>

namespace zlatkor {

class ProgramSettings;

// The folder chosen last, remembered per user; empty when none was.
QString rememberedBackupFolder(const ProgramSettings& settings);
// Throws SettingsError when it cannot be written.
void rememberBackupFolder(const ProgramSettings& settings, const QString& folder);

// The folders removable media of `user` are mounted in: "/media/<user>", "/run/media/<user>".
QStringList removableMediaRoots(const QString& user);

// Where the folder picker opens: the remembered folder while it exists, else the first
// medium mounted in one of `mediaRoots` (by name), else `home`.
QString pickerStartFolder(const QString& remembered, const QStringList& mediaRoots,
                          const QString& home);

// Why `folder` cannot be a backup location of `programFolder` (the program folder itself, or
// inside its data or contacts folder, where the backup would copy itself); empty when it can.
QString refusalOfLocation(const QString& folder, const QString& programFolder);

} // namespace zlatkor
