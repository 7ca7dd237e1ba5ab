#include "platform/linux/process_program_starter.h"

#include "platform/file_lookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>

namespace zlatkor {

namespace {

// The kernel runs ELF binaries and scripts with an interpreter line; anything else
// would fail with "exec format error" after the fork.
bool looksRunnable(const QFileInfo& info) {
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArray("\x7F"
                              "ELF") ||
           head.startsWith("#!");
}

StartFailure classifyError(const QString& errorString) {
    if (errorString.contains(QString::fromLocal8Bit(std::strerror(ENOMEM))))
        return StartFailure::OutOfMemory;
    if (errorString.contains(QString::fromLocal8Bit(std::strerror(ENOEXEC))) ||
        errorString.contains(QString::fromLocal8Bit(std::strerror(EACCES))))
        return StartFailure::Damaged;
    if (errorString.contains(QString::fromLocal8Bit(std::strerror(ENOENT))))
        return StartFailure::NotFound;
    return StartFailure::Other;
}

} // namespace

StartFailure ProcessProgramStarter::start(const QString& program, const QStringList& arguments) {
    const QFileInfo info = findIgnoringCase(program);
    if (!info.dir().exists())
        return StartFailure::BadPath;
    if (!info.exists())
        return StartFailure::NotFound;
    if (!looksRunnable(info))
        return StartFailure::Damaged;

    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    process.setWorkingDirectory(QDir::currentPath());
    if (process.startDetached())
        return StartFailure::None;
    return classifyError(process.errorString());
}

} // namespace zlatkor
