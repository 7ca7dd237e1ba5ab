#include "converter/module/file_copy.h"

#include "platform/error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zlatkor {

void copyFileAtomically(const QString& from, const QString& to) {
    const QString name = QFileInfo(from).fileName();
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("soubor „%1“ nelze číst").arg(name));
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("soubor „%1“ nelze zapsat").arg(QFileInfo(to).fileName()));
    constexpr qint64 Chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(Chunk);
        if (bytes.isEmpty() && source.error() != QFileDevice::NoError)
            throw Error(QStringLiteral("soubor „%1“ nelze číst").arg(name));
        if (target.write(bytes) != bytes.size())
            throw Error(QStringLiteral("soubor „%1“ nelze zapsat").arg(QFileInfo(to).fileName()));
    }
    if (!target.commit())
        throw Error(QStringLiteral("soubor „%1“ nelze zapsat").arg(QFileInfo(to).fileName()));
}

bool isOurTableFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

} // namespace zlatkor
