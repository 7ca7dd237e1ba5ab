#include "storage/template_manifest.h"

#include "platform/error.h"
#include "storage/text_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace zlatkor {

void writeTemplateManifest(const QString& templateFolder) {
    const QDir root(templateFolder);
    QStringList files;
    QDirIterator it(templateFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        if (relative != TemplateManifestName)
            files << relative;
    }
    files.sort();
    writeFileReplacing(root.filePath(TemplateManifestName), (files.join('\n') + '\n').toUtf8());
}

QStringList templateFiles(const QString& templateFolder) {
    const QDir root(templateFolder);
    if (!root.exists())
        throw Error(QStringLiteral("Chybí instalační šablona %1").arg(templateFolder));
    QFile manifest(root.filePath(TemplateManifestName));
    if (!manifest.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Instalační šablona %1 je neúplná: chybí soubor %2")
                        .arg(templateFolder, TemplateManifestName));
    QStringList files;
    for (const QByteArray& line : manifest.readAll().split('\n')) {
        const QString relative = QString::fromUtf8(line).trimmed();
        if (relative.isEmpty())
            continue;
        // A listed path must stay inside the template.
        if (QDir::isAbsolutePath(relative) || QDir::cleanPath(relative).startsWith(".."))
            throw Error(QStringLiteral("Instalační šablona %1 je poškozená: %2")
                            .arg(templateFolder, TemplateManifestName));
        if (!QFileInfo(root.filePath(relative)).isFile())
            throw Error(QStringLiteral("Instalační šablona %1 je neúplná: chybí soubor %2")
                            .arg(templateFolder, relative));
        files << relative;
    }
    if (files.isEmpty())
        throw Error(QStringLiteral("Instalační šablona %1 je poškozená: %2")
                        .arg(templateFolder, TemplateManifestName));
    return files;
}

} // namespace zlatkor
