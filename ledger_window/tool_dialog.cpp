#include "ledger_window/tool_dialog.h"

#include "ledger_window/ledger_hints.h"
#include "widgets/caption_settings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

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

void layOutWithOkStorno(QDialog* dialog, QLayout* fields, const QString& okHint,
                        const QString& stornoHint) {
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setDefault(true);
    setHint(ok, okHint);
    auto* storno = new QPushButton(QStringLiteral("Storno"), dialog);
    setHint(storno, stornoHint);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(storno, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(storno);
    auto* column = new QVBoxLayout(dialog);
    column->addLayout(fields);
    column->addLayout(buttons);
}

} // namespace zlatkor
