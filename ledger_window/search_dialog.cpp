#include "ledger_window/search_dialog.h"

#include "ledger_window/ledger_hints.h"
#include "ledger_window/tool_dialog.h"
#include "widgets/heading_label.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zlatkor {

TFrmHledani::TFrmHledani(Table& table, const ProgramSettings* settings, QWidget* parent)
    : QDialog(parent), m_search(table) {
    prepareToolDialog(this, QStringLiteral("FrmHledani"), QStringLiteral("Hledání"), settings);

    auto* options = new QGroupBox(QStringLiteral("Hledat v"), this);
    setHint(options, QStringLiteral("Veberte jednu z možností"));
    const struct {
        SearchField field;
        const char* caption;
        const char* hint;
    } choices[] = {
        {SearchField::Date, "&Datum", "Hledá datum"},
        {SearchField::Text, "&Informační text", "Hledá v informačním textu"},
        {SearchField::Supplement, "D&oplněk", "Hledá v doplňcích"},
        {SearchField::Amount, "Čá&stka", "Hledá částku"},
    };
    auto* grid = new QGridLayout(options);
    int i = 0;
    for (const auto& choice : choices) {
        auto* option = new QRadioButton(QString::fromUtf8(choice.caption), options);
        setHint(option, QString::fromUtf8(choice.hint));
        m_options[int(choice.field)] = option;
        grid->addWidget(option, i / 2, i % 2);
        ++i;
    }
    m_options[int(SearchField::Text)]->setChecked(true);

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("HledanyText"));
    setHint(m_text, QStringLiteral("Napište Datum DD.MM.RRRR, Text, Text Doplňku, Částku XX Kč"));
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, m_search.progressMaximum());
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    setHint(m_progress, QStringLiteral("Stav hledání"));

    m_start = new QPushButton(QStringLiteral("Start"), this);
    m_start->setDefault(true);
    setHint(m_start, QStringLiteral("Začne hledat"));
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    connect(m_start, &QPushButton::clicked, this, &TFrmHledani::Start);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_start);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(headingLabel(QStringLiteral("Hledání v databázi"), this));
    column->addWidget(options);
    column->addWidget(m_text);
    column->addWidget(m_progress);
    column->addLayout(buttons);
    setMinimumWidth(380);
    m_text->setFocus();
}

SearchField TFrmHledani::field() const {
    for (int i = 0; i < 4; ++i) {
        if (m_options[i]->isChecked())
            return SearchField(i);
    }
    return SearchField::Text;
}

void TFrmHledani::Start() {
    m_search.start(field(), m_text->text());
    m_progress->setValue(m_search.progress());
}

} // namespace zlatkor
