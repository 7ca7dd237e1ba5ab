#include "backup/module/backup_location.h"

#include "backup/module/backup_parts.h"
#include "settings/program_settings.h"

#include <QDir>
#include <QFileInfo>

namespace zlatkor {

namespace {

const QString Section = QStringLiteral("Zaloha");
const QString Key = QStringLiteral("Slozka");

QString canonical(const QString& folder) {
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : path;
}

bool isInside(const QString& folder, const QString& parent) {
    return folder == parent || folder.startsWith(parent + QLatin1Char('/'));
}

} // namespace

QString rememberedBackupFolder(const ProgramSettings& settings) {
    return settings.registry(Section).readStringIfPresent(Key).value_or(QString());
}

void rememberBackupFolder(const ProgramSettings& settings, const QString& folder) {
    Registry registry = settings.registry(Section);
    registry.writeString(Key, folder);
}

QStringList removableMediaRoots(const QString& user) {
    return {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user};
}

QString pickerStartFolder(const QString& remembered, const QStringList& mediaRoots,
                          const QString& home) {
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    for (const QString& root : mediaRoots) {
        const QStringList media =
            QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        if (!media.isEmpty())
            return QDir(root).filePath(media.first());
    }
    return home;
}

QString refusalOfLocation(const QString& folder, const QString& programFolder) {
    const QString chosen = canonical(folder);
    const QString program = canonical(programFolder);
    const bool inData =
        isInside(chosen, program + QLatin1Char('/') + backupFolderName(BackupPart::Data)) ||
        isInside(chosen, program + QLatin1Char('/') + backupFolderName(BackupPart::Contacts));
    if (chosen == program || inData)
        return QStringLiteral("Složku programu ani jeho datové složky nelze použít pro zálohu; "
                              "zvolte jinou složku, nejlépe na výměnném disku.");
    return {};
}

} // namespace zlatkor
