#include "backup/module/backup_files.h"

#include "backup/module/backup_parts.h"
#include "backup/module/verified_copy.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace zlatkor {

namespace {

void collectInto(const QDir& root, const QDir& folder, QStringList& files) {
    const QDir::SortFlags byName = QDir::Name | QDir::IgnoreCase;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, byName)) {
        if (!isWorkingFile(name))
            files.append(root.relativeFilePath(folder.filePath(name)));
    }
    for (const QString& sub : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, byName))
        collectInto(root, QDir(folder.filePath(sub)), files);
}

// "*.ini" in any letter case, as the mask "*.INI" matched on the old file system.
QStringList topIniNames(const QDir& folder) {
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

} // namespace

QStringList collectFiles(const QString& root) {
    QStringList files;
    const QDir dir(root);
    if (dir.exists())
        collectInto(dir, dir, files);
    return files;
}

QStringList collectTopIniFiles(const QString& root) {
    return topIniNames(QDir(root));
}

bool hasAnyFile(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    return it.hasNext();
}

bool isWorkingFile(const QString& fileName) {
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                  QStringLiteral("-shm"), sideFileSuffix()}) {
        if (fileName.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QStringList backupEntries(const QString& folder) {
    const QDir dir(folder);
    QStringList entries;
    for (const QString& sub :
         {backupFolderName(BackupPart::Data), backupFolderName(BackupPart::Contacts)}) {
        if (QFileInfo(dir.filePath(sub)).isDir())
            entries.append(sub);
    }
    entries += topIniNames(dir);
    return entries;
}

bool holdsBackup(const QString& folder) {
    return !backupEntries(folder).isEmpty();
}

bool eraseBackup(const QString& folder) {
    const QDir dir(folder);
    bool all = true;
    for (const QString& entry : backupEntries(folder)) {
        const QString path = dir.filePath(entry);
        const QFileInfo info(path);
        // A link is removed itself: what it points to is not the backup's.
        const bool isFolder = info.isDir() && !info.isSymLink();
        all &= isFolder ? QDir(path).removeRecursively() : QFile::remove(path);
    }
    return all;
}

} // namespace zlatkor
