#include "ledger_window/delete_dialog.h"

#include "ledger_window/ledger_hints.h"
#include "platform/linux/question_pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

TDeleteDialog::TDeleteDialog(const QString& dateText, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DeleteDialog"));
    setWindowTitle(QStringLiteral("Otázka"));
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setPixmap(questionPicture(1, 48));
    picture->setAlignment(Qt::AlignTop);

    auto* question = new QLabel(QStringLiteral("Smazat tuto položku ?"), this);
    QFont bold = question->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    question->setFont(bold);
    question->setAlignment(Qt::AlignCenter);

    m_date = new QLabel(dateText, this);
    m_date->setObjectName(QStringLiteral("SDatumem"));
    m_date->setAlignment(Qt::AlignCenter);
    QFont dateFont = m_date->font();
    dateFont.setPointSizeF(dateFont.pointSizeF() * 1.15);
    m_date->setFont(dateFont);
    setHint(m_date, QStringLiteral("S Datumem|Smazat položku s tímto datumem ?"));

    m_yes = new QPushButton(QStringLiteral("Ano"), this);
    m_yes->setDefault(true);
    m_no = new QPushButton(QStringLiteral("Ne"), this);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);

    auto* texts = new QVBoxLayout;
    texts->addWidget(question);
    texts->addWidget(m_date);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(8);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 12);
    column->addLayout(top);
    column->addSpacing(10);
    column->addLayout(buttons);
    setMinimumWidth(300);
    m_yes->setFocus();
}

} // namespace zlatkor
