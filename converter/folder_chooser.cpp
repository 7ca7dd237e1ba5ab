#include "converter/folder_chooser.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace zlatkor {

QString DialogFolderChooser::chooseFolder(QWidget* parent, const QString& title,
                                          const QString& proposed) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Vyberte složku"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(title, &dialog);
    label->setObjectName(QStringLiteral("Title"));
    // The folder view sits inside the dialog, so the title can stand above it.
    auto* view = new QFileDialog(&dialog, QString(), proposed);
    view->setWindowFlags(Qt::Widget);
    view->setOption(QFileDialog::DontUseNativeDialog);
    view->setOption(QFileDialog::ShowDirsOnly);
    view->setFileMode(QFileDialog::Directory);
    view->setLabelText(QFileDialog::Accept, QStringLiteral("Vybrat"));
    view->setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
    view->setLabelText(QFileDialog::LookIn, QStringLiteral("Hledat v:"));
    view->setLabelText(QFileDialog::FileName, QStringLiteral("Složka:"));
    view->setLabelText(QFileDialog::FileType, QStringLiteral("Druh:"));
    layout->addWidget(label);
    layout->addWidget(view);
    QObject::connect(view, &QFileDialog::accepted, &dialog, &QDialog::accept);
    QObject::connect(view, &QFileDialog::rejected, &dialog, &QDialog::reject);
    dialog.resize(640, 440);
    if (dialog.exec() != QDialog::Accepted || view->selectedFiles().isEmpty())
        return {};
    return view->selectedFiles().constFirst();
}

} // namespace zlatkor
