#include "shell/program_folder.h"

#include "platform/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zlatkor {

QString programFolderPath() {
    const QString home = qEnvironmentVariable("ZLATKOR_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (xdg.isEmpty())
        xdg = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir(xdg).absoluteFilePath(QStringLiteral("Zlatkor"));
}

QString templateFolderPath() {
    const QString fromEnv = qEnvironmentVariable("ZLATKOR_TEMPLATE");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../data")).absolutePath();
}

static void copyTree(const QString& from, const QString& to) {
    if (!QDir().mkpath(to))
        throw Error(QStringLiteral("Nelze vytvořit složku %1").arg(to));
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                throw Error(QStringLiteral("Nelze vytvořit složku %1").arg(target));
        } else if (!QFile::copy(path, target)) {
            throw Error(QStringLiteral("Nelze zkopírovat soubor %1").arg(target));
        } else {
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
        }
    }
}

void seedProgramFolder(const QString& programFolder, const QString& templateFolder) {
    const QDir dir(programFolder);
    if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        return;
    if (!QFileInfo(templateFolder + QStringLiteral("/Zlatkor.ini")).isFile())
        throw Error(QStringLiteral("Chybí instalační šablona %1").arg(templateFolder));
    // Copy into a sibling first so a failed first start leaves no half-seeded folder.
    const QString staging = programFolder + QStringLiteral(".seeding");
    QDir(staging).removeRecursively();
    try {
        copyTree(templateFolder, staging);
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    QDir().rmdir(programFolder);
    if (!QDir().rename(staging, programFolder)) {
        QDir(staging).removeRecursively();
        throw Error(QStringLiteral("Nelze vytvořit složku %1").arg(programFolder));
    }
}

} // namespace zlatkor
