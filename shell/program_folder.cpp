#include "shell/program_folder.h"

#include "platform/error.h"
#include "storage/template_manifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zlatkor {

QString templateFolderPath() {
    const QString fromEnv = qEnvironmentVariable("ZLATKOR_TEMPLATE");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    // Installed: <prefix>/bin beside <prefix>/share/zlatkor; built: build/bin beside build/data.
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString installed = bin.absoluteFilePath(QStringLiteral("../share/zlatkor"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../data")));
}

static void copyFiles(const QString& from, const QStringList& files, const QString& to) {
    const QDir source(from);
    const QDir target(to);
    for (const QString& relative : files) {
        const QString path = target.filePath(relative);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            throw Error(
                QStringLiteral("Nelze vytvořit složku %1").arg(QFileInfo(path).absolutePath()));
        if (!QFile::copy(source.filePath(relative), path))
            throw Error(QStringLiteral("Nelze zkopírovat soubor %1").arg(path));
        // Installed templates are read-only; the user's copies are theirs to change.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    }
}

void seedProgramFolder(const QString& programFolder, const QString& templateFolder) {
    const QDir dir(programFolder);
    if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        return;
    const QStringList files = templateFiles(templateFolder);
    // Copy into a sibling first so a failed first start leaves no half-seeded folder.
    const QString staging = programFolder + QStringLiteral(".seeding");
    QDir(staging).removeRecursively();
    try {
        if (!QDir().mkpath(staging))
            throw Error(QStringLiteral("Nelze vytvořit složku %1").arg(staging));
        copyFiles(templateFolder, files, staging);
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
