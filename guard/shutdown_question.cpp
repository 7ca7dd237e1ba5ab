#include "guard/shutdown_question.h"

#include "widgets/caption_settings.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zlatkor {

TForm25::TForm25(const ProgramSettings& settings, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Okamžitě vypne"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(14);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* label = new QLabel(QStringLiteral("Opravdu si přejete vypnout počítač ?"), this);
    label->setToolTip(QStringLiteral("Přejete si vypnout ?"));
    row->addWidget(label, 1);
    column->addLayout(row);

    m_yes = new QPushButton(QStringLiteral("&Ano     "), this);
    m_yes->setToolTip(QStringLiteral("Ihned vypne"));
    m_no = new QPushButton(QStringLiteral("&Ne   "), this);
    m_no->setToolTip(QStringLiteral("Tuto akci zruší"));
    // Enter alone never switches the computer off.
    m_yes->setAutoDefault(false);
    m_no->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addStretch(1);
    column->addLayout(buttons);
    setTabOrder(m_yes, m_no);

    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    applyCaptionSettings(this, settings);
    m_no->setFocus();
}

} // namespace zlatkor
