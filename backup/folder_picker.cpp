#include "backup/folder_picker.h"

#include "backup/module/backup_location.h"
#include "platform/error_report.h"

#include <QDir>
#include <QFileDialog>

namespace zlatkor {

QString pickFolderWithDialog(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

QString chooseBackupFolder(const FolderPicker& pick, const ProgramSettings& settings,
                           QWidget* parent, const QString& title) {
    const QString start =
        pickerStartFolder(rememberedBackupFolder(settings),
                          removableMediaRoots(qEnvironmentVariable("USER")), QDir::homePath());
    const QString folder = pick(parent, title, start);
    if (!folder.isEmpty())
        reported([&] { rememberBackupFolder(settings, folder); });
    return folder;
}

} // namespace zlatkor
