#include "storage/text_file.h"

#include "storage/cp1250.h"

#include <QDir>
#include <QSaveFile>

namespace zlatkor {

Error fileWriteError(const QString& path, const QString& reason) {
    return Error(
        QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(path), reason));
}

void writeFileReplacing(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fileWriteError(path, file.errorString());
    if (file.write(bytes) != bytes.size())
        throw fileWriteError(path, file.errorString());
    if (!file.commit())
        throw fileWriteError(path, file.errorString());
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
