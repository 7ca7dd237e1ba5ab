#include "storage/text_file.h"

#include "platform/system_error.h"
#include "storage/cp1250.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace zlatkor {

Error fileWriteError(const QString& path, const QString& reason) {
    return Error(
        QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(path), reason));
}

Error fileWriteError(const QString& path, const QFileDevice& file, int error) {
    const QString reason = systemErrorReason(error);
    return fileWriteError(path, reason.isEmpty() ? file.errorString() : reason);
}

void writeFileReplacing(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so a short write shows in write() and never only in commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fileWriteError(path, file, errno);
    if (file.write(bytes) != bytes.size()) {
        const int error = errno;
        file.cancelWriting();
        throw fileWriteError(path, file, error);
    }
    if (!file.commit())
        throw fileWriteError(path, file, errno);
}

void writeCp1250Lines(const QString& path, const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString& line : lines) {
        appendCp1250(bytes, line);
        bytes += "\r\n";
    }
    writeFileReplacing(path, bytes);
}

} // namespace zlatkor
