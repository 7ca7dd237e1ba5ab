#include "storage/text_file.h"

#include "platform/error.h"
#include "storage/cp1250.h"

#include <QDir>
#include <QSaveFile>

namespace zlatkor {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw Error(
        QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

void writeCp1250Lines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    for (const QString& line : lines) {
        const QByteArray bytes = toCp1250(line) + "\r\n";
        if (file.write(bytes) != bytes.size())
            fail(path, file.errorString());
    }
    if (!file.commit())
        fail(path, file.errorString());
}

} // namespace zlatkor
