#include "ledger_window/tool_dialog.h"

#include "widgets/caption_settings.h"

#include <QDialog>

namespace zlatkor {

void prepareToolDialog(QDialog* dialog, const QString& objectName, const QString& caption,
                       const ProgramSettings* settings) {
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setModal(true);
    if (settings)
        applyCaptionSettings(dialog, *settings);
}

} // namespace zlatkor
