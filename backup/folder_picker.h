// The folder picker that stands for "insert the floppy into drive A:".
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zlatkor {

class ProgramSettings;

// Asks for a folder with `title`, opening at `start`; empty when the user cancels.
using FolderPicker =
    std::function<QString(QWidget* parent, const QString& title, const QString& start)>;

// The desktop's folder dialog.
QString pickFolderWithDialog(QWidget* parent, const QString& title, const QString& start);

// Asks through `pick`, opening at the remembered folder or a mounted removable medium, and
// remembers the answer per user. Empty when cancelled.
QString chooseBackupFolder(const FolderPicker& pick, const ProgramSettings& settings,
                           QWidget* parent, const QString& title);

} // namespace zlatkor
