#include "data/generator/template_copy.h"

#include "platform/error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace zlatkor::mkdata {

void copyTree(const QString& source, const QString& target) {
    // Absolute, so that relativeFilePath() below works for relative arguments too.
    const QDir from(QFileInfo(source).absoluteFilePath());
    if (!from.exists())
        throw Error(QStringLiteral("the template folder %1 does not exist").arg(source));
    QDirIterator it(from.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString destination = QDir(target).filePath(from.relativeFilePath(path));
        QDir().mkpath(QFileInfo(destination).path());
        if (QFileInfo::exists(destination))
            throw Error(QStringLiteral("%1 is made twice").arg(destination));
        if (!QFile::copy(path, destination))
            throw Error(QStringLiteral("cannot copy %1 to %2").arg(path, destination));
    }
}

} // namespace zlatkor::mkdata
