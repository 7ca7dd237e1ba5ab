#include "reports/save_file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zlatkor {

// The dialog shows each filter's caption without its patterns; the patterns take either
// letter case, which names on Linux tell apart.
SaveFileRequest exportFileRequest(ExportFormat format) {
    switch (format) {
    case ExportFormat::Text:
        return {QStringLiteral("Uložit obsah jako TXT soubor"),
                QStringLiteral("Textový soubor [*.txt] (*.txt *.TXT)"),
                QStringLiteral("TXT"),
                {}};
    case ExportFormat::Html:
        return {QStringLiteral("Exportovat do HTML"),
                QStringLiteral("Soubor HTML (*.HTM) (*.HTM *.htm);;Všechny soubory (*)"),
                QStringLiteral("htm"),
                {}};
    case ExportFormat::Csv:
        return {QStringLiteral("Exportovat do CSV"),
                QStringLiteral("Soubor CSV pro tabulkový procesor (*.csv);;Všechny soubory (*)"),
                QStringLiteral("csv"),
                {}};
    }
    return {};
}

SaveFileRequest pdfFileRequest(const QString& title) {
    // Characters no file name should hold become '_'.
    QString name = title.trimmed();
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")),
                 QStringLiteral("_"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Sestava"));
    return {QStringLiteral("Uložit jako PDF"), QStringLiteral("Soubor PDF (*.pdf)"),
            QStringLiteral("pdf"), name + QStringLiteral(".pdf")};
}

QString chooseSaveFile(QWidget* parent, const SaveFileRequest& request) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, request.title, QDir(folder).filePath(request.suggestedName),
                       request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace zlatkor
