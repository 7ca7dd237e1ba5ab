#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace zlatkor::test {

QString templateDir() {
    const QString fromEnv = qEnvironmentVariable("ZLATKOR_TEMPLATE");
    return fromEnv.isEmpty() ? QStringLiteral(ZLATKOR_TEMPLATE_DIR) : fromEnv;
}

static void copyTree(const QString& from, const QString& to) {
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else {
            QFile::copy(path, target);
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
        }
    }
}

TempProgramFolder::TempProgramFolder(bool empty) : m_previousCurrent(QDir::currentPath()) {
    if (!m_dir.isValid())
        return;
    if (!empty)
        copyTree(templateDir(), m_dir.path());
    QDir::setCurrent(m_dir.path());
}

TempProgramFolder::~TempProgramFolder() {
    QDir::setCurrent(m_previousCurrent);
}

QString TempProgramFolder::filePath(const QString& relative) const {
    return m_dir.filePath(relative);
}

} // namespace zlatkor::test
