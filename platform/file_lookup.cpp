#include "platform/file_lookup.h"

#include <QDir>

namespace zlatkor {

QFileInfo findIgnoringCase(const QString& path) {
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(QDir::current().absoluteFilePath(native));
    if (info.exists() || !info.dir().exists())
        return info;
    const QStringList entries = info.dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return QFileInfo(info.dir().filePath(entry));
    }
    return info;
}

} // namespace zlatkor
