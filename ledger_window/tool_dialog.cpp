#include "ledger_window/tool_dialog.h"

#include "widgets/caption_settings.h"

#include <QDialog>
#include <QLabel>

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

QLabel* headingLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

} // namespace zlatkor
