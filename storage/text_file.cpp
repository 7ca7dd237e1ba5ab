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
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toCp1250(line) + "\r\n";
    writeFileReplacing(path, bytes);
}

} // namespace zlatkor
