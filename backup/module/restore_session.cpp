#include "backup/module/restore_session.h"

#include "backup/module/verified_copy.h"
#include "platform/error.h"
#include "storage/layouts.h"
#include "storage/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace zlatkor {

namespace {

bool looksLikeTable(const QString& path, const QString& fileName) {
    return isTableFile(path) || fileName.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive);
}

// A hard link keeps the replaced file at no cost; a copy where links are not possible.
bool keepCopy(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(from).toStdString(),
                                      QFile::encodeName(to).toStdString(), error);
    return !error || QFile::copy(from, to);
}

} // namespace

RestoreSession::RestoreSession(const QString& programFolder, const QDateTime& started)
    : m_programFolder(programFolder), m_started(started) {}

QString RestoreSession::keptFolderName(const QDateTime& started) {
    return QStringLiteral("Před obnovou ") +
           started.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
}

void RestoreSession::restorePart(const QString& backupFolder, BackupPart part, CopyReport& report) {
    const QDir from(backupFolder);
    for (const QString& file : restoreFilesOf(backupFolder, part))
        report.add(restoreFile(from.filePath(file), file));
}

QString RestoreSession::restoreFile(const QString& source, const QString& relative) {
    const QString target = QDir(m_programFolder).filePath(relative);
    return copyVerified(source, target, relative, [this, relative](const QString& side) {
        if (looksLikeTable(side, relative)) {
            const QString refusal = refusalOfTable(side, relative);
            if (!refusal.isEmpty())
                return refusal;
        }
        return keepAside(relative);
    });
}

QString RestoreSession::keepAside(const QString& relative) {
    const QString current = QDir(m_programFolder).filePath(relative);
    const QString journal = current + QStringLiteral("-journal");
    const bool hasJournal = QFileInfo::exists(journal);
    if (!QFileInfo::exists(current) && !hasJournal)
        return {};
    const QString folder = ensureKeptFolder();
    const QString kept = QDir(folder).filePath(relative);
    const QString cannotKeep =
        QStringLiteral("Soubor %1 nelze uschovat, proto nebyl nahrazen.").arg(relative);
    if (folder.isEmpty() || !QDir().mkpath(QFileInfo(kept).absolutePath()))
        return cannotKeep;
    // The first replacement of the run is the state before it; later ones are not kept.
    if (QFileInfo::exists(current) && !QFileInfo::exists(kept) && !keepCopy(current, kept))
        return cannotKeep;
    // A journal left by a crash would be rolled back into the restored table: it goes with
    // the file it belongs to.
    if (hasJournal && !QFile::rename(journal, kept + QStringLiteral("-journal")) &&
        !QFile::remove(journal))
        return cannotKeep;
    return {};
}

QString RestoreSession::ensureKeptFolder() {
    if (!m_keptFolder.isEmpty())
        return m_keptFolder;
    const QDir program(m_programFolder);
    const QString base = keptFolderName(m_started);
    QString name = base;
    for (int n = 2; program.exists(name); ++n)
        name = base + QStringLiteral(" (%1)").arg(n);
    if (program.mkpath(name))
        m_keptFolder = program.absoluteFilePath(name);
    return m_keptFolder;
}

QString refusalOfTable(const QString& path, const QString& fileName) {
    try {
        checkTableFile(path, fileName, deliveredLayoutOf(fileName));
        return {};
    } catch (const StorageError&) {
        return QStringLiteral("Tabulka %1 v záloze je poškozená nebo nemá očekávaný tvar; "
                              "zůstává dosavadní.")
            .arg(fileName);
    }
}

} // namespace zlatkor
