#include "backup/not_empty_dialog.h"

#include "backup/backup_window.h"
#include "backup/step_labels.h"
#include "widgets/caption_settings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

QPushButton* addButton(QHBoxLayout* row, const QString& caption, const QString& hint,
                       QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    button->setMinimumWidth(100);
    row->addWidget(button);
    return button;
}

} // namespace

TFrmNeniVolno::TFrmNeniVolno(TFrmZaloha& backup, const ProgramSettings& settings,
                             const QString& folder, QWidget* parent)
    : QDialog(parent), m_backup(backup) {
    setObjectName(QStringLiteral("FrmNeniVolno"));
    setWindowTitle(QStringLiteral("Složka není prázdná..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(12);
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    auto* picture = newWarningPicture(this);
    picture->setToolTip(QString());
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* text = new QLabel(
        QStringLiteral("<b>Složka není prázdná !</b><br>") + folder.toHtmlEscaped(), this);
    text->setTextFormat(Qt::RichText);
    row->addWidget(text, 1);
    column->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    QPushButton* next =
        addButton(buttons, QStringLiteral("&Pokračovat"), QStringLiteral("Jen pokračovat"), this);
    QPushButton* erase = addButton(
        buttons, QStringLiteral("&Vymazat"),
        QStringLiteral("Vymazat předchozí zálohu (Data, RiVa Data, *.ini) a pokračovat se "
                       "zálohováním"),
        this);
    QPushButton* cancel =
        addButton(buttons, QStringLiteral("&Stornovat"), QStringLiteral("Stornovat operaci"), this);
    column->addLayout(buttons);
    next->setDefault(true);
    setTabOrder(next, erase);
    setTabOrder(erase, cancel);

    connect(next, &QPushButton::clicked, this, &TFrmNeniVolno::AHMButton1Click);
    connect(erase, &QPushButton::clicked, this, &TFrmNeniVolno::AHMButton2Click);
    connect(cancel, &QPushButton::clicked, this, &TFrmNeniVolno::AHMButton3Click);
    applyCaptionSettings(this, settings);
    next->setFocus();
}

void TFrmNeniVolno::AHMButton1Click() {
    m_backup.Pokracuj();
    accept();
}

void TFrmNeniVolno::AHMButton2Click() {
    m_backup.VymazTrue();
    accept();
}

void TFrmNeniVolno::AHMButton3Click() {
    m_backup.VymazFalse();
    reject();
}

} // namespace zlatkor
