#include "backup/module/backup_parts.h"

#include "backup/module/backup_files.h"
#include "backup/module/verified_copy.h"
#include "settings/program_settings.h"

#include <QDir>
#include <QFileInfo>

namespace zlatkor {

namespace {

QStringList treeFiles(const QString& root, BackupPart part) {
    const QString folder = backupFolderName(part);
    QStringList files;
    for (const QString& file : collectFiles(QDir(root).filePath(folder)))
        files.append(folder + QLatin1Char('/') + file);
    return files;
}

} // namespace

QString backupFolderName(BackupPart part) {
    switch (part) {
    case BackupPart::Data:
        return QStringLiteral("Data");
    case BackupPart::Contacts:
        return QStringLiteral("RiVa Data");
    case BackupPart::Settings:
        break;
    }
    return {};
}

void CopyReport::add(const QString& failure) {
    if (failure.isEmpty())
        ++verified;
    else
        failures.append(failure);
}

QStringList backupFilesOf(const QString& programFolder, BackupPart part) {
    if (part != BackupPart::Settings)
        return treeFiles(programFolder, part);
    const QString settings = ProgramSettings::SettingsFileName;
    return QFileInfo(QDir(programFolder).filePath(settings)).isFile() ? QStringList{settings}
                                                                      : QStringList{};
}

QStringList restoreFilesOf(const QString& backupFolder, BackupPart part) {
    return part == BackupPart::Settings ? collectTopIniFiles(backupFolder)
                                        : treeFiles(backupFolder, part);
}

void backUpPart(const QString& programFolder, const QString& backupFolder, BackupPart part,
                CopyReport& report) {
    const QDir from(programFolder);
    const QDir to(backupFolder);
    for (const QString& file : backupFilesOf(programFolder, part))
        report.add(copyVerified(from.filePath(file), to.filePath(file), file));
}

} // namespace zlatkor
