#include "contacts/record_navigator.h"

#include "platform/error_report.h"
#include "storage/table.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace zlatkor {

namespace {

struct ButtonLook {
    const char* word;
    QStyle::StandardPixmap arrow;
};

const ButtonLook Looks[RecordNavigator::ButtonCount] = {
    {"První", QStyle::SP_MediaSkipBackward},
    {"Předchozí", QStyle::SP_MediaSeekBackward},
    {"Další", QStyle::SP_MediaSeekForward},
    {"Poslední", QStyle::SP_MediaSkipForward},
};

} // namespace

RecordNavigator::RecordNavigator(Table& table, bool words, QWidget* parent)
    : QWidget(parent), m_table(table) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QToolButton(this);
        const QString word = QString::fromUtf8(Looks[i].word);
        if (words) {
            button->setText(word);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else {
            button->setIcon(style()->standardIcon(Looks[i].arrow));
            button->setAccessibleName(word);
        }
        button->setToolTip(word);
        button->setAutoRaise(false);
        connect(button, &QToolButton::clicked, this, [this, i] { move(Button(i)); });
        row->addWidget(button);
        m_buttons[i] = button;
    }
    row->addStretch(1);
    connect(&m_table, &Table::currentRowChanged, this, &RecordNavigator::updateButtons);
    connect(&m_table, &Table::dataReset, this, &RecordNavigator::updateButtons);
    connect(&m_table, &Table::rowInserted, this, &RecordNavigator::updateButtons);
    connect(&m_table, &Table::rowRemoved, this, &RecordNavigator::updateButtons);
    updateButtons();
}

void RecordNavigator::move(Button which) {
    // Leaving a changed record writes it; a write that fails is told and the record stays.
    reported([&] {
        switch (which) {
        case First:
            m_table.first();
            break;
        case Prior:
            m_table.prior();
            break;
        case Next:
            m_table.next();
            break;
        case Last:
        case ButtonCount:
            m_table.last();
            break;
        }
    });
    updateButtons();
}

void RecordNavigator::updateButtons() {
    const bool open = m_table.isOpen();
    const int position = open ? m_table.recNo() : 0;
    const int count = open ? m_table.recordCount() : 0;
    const bool back = position > 1;
    const bool forward = position > 0 && position < count;
    m_buttons[First]->setEnabled(back);
    m_buttons[Prior]->setEnabled(back);
    m_buttons[Next]->setEnabled(forward);
    m_buttons[Last]->setEnabled(forward);
}

} // namespace zlatkor
