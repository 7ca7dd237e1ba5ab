// RestoreSession: one run of the restore window, over every location chosen in it.
#pragma once

#include "backup/module/backup_parts.h"

#include <QDateTime>
#include <QString>

namespace zlatkor {

// Restores parts of backups into the program folder. A table from a backup replaces the
// current one only when it opens as a table of its expected layout; each file is replaced in
// one rename, and the file it replaces is first kept in one dated folder inside the program
// folder, so a wrong restore can be taken back. A file replaced twice (a second location) is
// kept as it was before the run.
class RestoreSession {
public:
    RestoreSession(const QString& programFolder, const QDateTime& started);

    void restorePart(const QString& backupFolder, BackupPart part, CopyReport& report);

    // Absolute path of the kept-aside folder; empty while nothing was replaced.
    QString keptFolder() const { return m_keptFolder; }

    // "Před obnovou 2026-12-18 14.05.09"
    static QString keptFolderName(const QDateTime& started);

private:
    QString restoreFile(const QString& source, const QString& relative);
    QString keepAside(const QString& relative);
    QString ensureKeptFolder();

    QString m_programFolder;
    QDateTime m_started;
    QString m_keptFolder;
};

// Why the table file at `path` may not stand for `fileName` (its delivered layout, when the
// template has one); empty when it is a whole table file with those fields.
QString refusalOfTable(const QString& path, const QString& fileName);

} // namespace zlatkor
