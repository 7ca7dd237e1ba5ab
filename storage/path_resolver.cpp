#include "storage/path_resolver.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace zlatkor {

namespace {

QString folded(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

// The entry of `dir` named `component` in any letter case; empty when there is none.
QString matchComponent(const QString& dir, const QString& component) {
    const QString exact = QDir(dir).filePath(component);
    if (QFileInfo::exists(exact))
        return exact;
    const QString wanted = folded(component);
    const QStringList entries = QDir(dir).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        if (folded(entry) == wanted)
            return QDir(dir).filePath(entry);
    }
    return {};
}

} // namespace

QString resolvePathCaseInsensitive(const QString& baseDir, const QString& relative) {
    QString path = baseDir.isEmpty() ? QDir::currentPath() : baseDir;
    if (!QFileInfo(path).isDir())
        return {};
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList components = relative.split(separators, Qt::SkipEmptyParts);
    for (const QString& component : components) {
        if (component == QLatin1String("."))
            continue;
        if (component == QLatin1String("..")) {
            path = QFileInfo(path).dir().absolutePath();
            continue;
        }
        if (!QFileInfo(path).isDir())
            return {};
        path = matchComponent(path, component);
        if (path.isEmpty())
            return {};
    }
    return QDir::cleanPath(path);
}

} // namespace zlatkor
