// The three parts of a backup and the backup's copy phase, each file verified.
#pragma once

#include <QString>
#include <QStringList>

namespace zlatkor {

// The data folder (the previous year's subfolder with it), the contacts folder, the settings.
enum class BackupPart { Data, Contacts, Settings };

// "Data", "RiVa Data"; empty for the settings, which lie at the top.
QString backupFolderName(BackupPart part);

// What one run wrote: how many files were written and verified, and why the others were not.
struct CopyReport {
    int verified = 0;
    QStringList failures; // one Czech sentence per file

    void add(const QString& failure);
};

// Paths relative to `root`, in the order they are copied. A backup takes the whole data and
// contacts trees and the settings file; a restore takes the two trees and every "*.ini" at the
// top of the backup (that is how the settings file comes back).
QStringList backupFilesOf(const QString& programFolder, BackupPart part);
QStringList restoreFilesOf(const QString& backupFolder, BackupPart part);

// Copies the part from the program folder into the same place below `backupFolder`.
void backUpPart(const QString& programFolder, const QString& backupFolder, BackupPart part,
                CopyReport& report);

} // namespace zlatkor
