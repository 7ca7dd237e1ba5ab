#include "platform/program_folder_path.h"

#include <QDir>

namespace zlatkor {

QString programFolderPath() {
    const QString home = qEnvironmentVariable("ZLATKOR_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (xdg.isEmpty())
        xdg = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir(xdg).absoluteFilePath(QStringLiteral("Zlatkor"));
}

} // namespace zlatkor
