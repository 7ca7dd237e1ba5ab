// Save dialogs of the exports and of the PDF: what they ask, and who answers.
#pragma once

#include "reports/module/ledger_export.h"

#include <QString>

#include <functional>

class QWidget;

namespace zlatkor {

struct SaveFileRequest {
    QString title;
    QString filter;        // Qt's form: "Textový soubor [*.txt] (*.txt)"
    QString defaultSuffix; // added when the name typed has none
    QString suggestedName; // a bare file name, or empty
};

// The chosen path, or an empty text when the user cancelled.
using SaveFileChooser = std::function<QString(QWidget* parent, const SaveFileRequest& request)>;

SaveFileRequest exportFileRequest(ExportFormat format);
// A PDF of the report titled `title`, suggested under that title.
SaveFileRequest pdfFileRequest(const QString& title);

// Qt's save dialog, starting in the user's documents folder; it asks before it replaces a file.
QString chooseSaveFile(QWidget* parent, const SaveFileRequest& request);

} // namespace zlatkor
