// FolderChooser: the folder-choice dialog of the converter, behind an interface tests answer.
#pragma once

#include <QString>

class QWidget;

namespace zlatkor {

class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // The chosen folder, or an empty string when the user cancels. `title` tells what to
    // choose, `proposed` is the folder the dialog opens at.
    virtual QString chooseFolder(QWidget* parent, const QString& title,
                                 const QString& proposed) = 0;
};

// The dialog "Vyberte složku": the title above a folder view.
class DialogFolderChooser : public FolderChooser {
public:
    QString chooseFolder(QWidget* parent, const QString& title, const QString& proposed) override;
};

} // namespace zlatkor
