// The files of a backup: collecting a folder tree, what belongs to a backup, erasing a backup.
#pragma once

#include <QString>
#include <QStringList>

namespace zlatkor {

// Paths relative to `root`: the files of a folder sorted by name, then each of its subfolders
// the same way in name order. Working files of the table engine and of an unfinished copy are
// left out.
QStringList collectFiles(const QString& root);
// The "*.ini" files (any letter case) at the top of `root`, by name.
QStringList collectTopIniFiles(const QString& root);

// Whether any file lies anywhere below `folder` (folders alone do not count).
bool hasAnyFile(const QString& folder);

// A rollback journal or a side file of an unfinished copy: never backed up nor restored.
bool isWorkingFile(const QString& fileName);

// What a backup consists of at the top of `folder`: "Data", "RiVa Data" and the "*.ini" files.
QStringList backupEntries(const QString& folder);
bool holdsBackup(const QString& folder);

// Removes the backup's own entries from `folder` and nothing else; false when any stayed.
bool eraseBackup(const QString& folder);

} // namespace zlatkor
