#include "ledger_window/replace_dialog.h"

#include "ledger_window/ledger_hints.h"
#include "ledger_window/module/supplement_replace.h"
#include "ledger_window/tool_dialog.h"
#include "platform/error_report.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

TFrmNahraditD::TFrmNahraditD(Table& table, const ProgramSettings* settings, QWidget* parent)
    : QDialog(parent), m_table(table) {
    prepareToolDialog(this, QStringLiteral("FrmNahraditD"),
                      QStringLiteral("Nahradit text doplňku jiným"), settings);
    setHint(this, QStringLiteral("Okamžité nahrazení textu doplňku jiným textem"));
    m_from = new QLineEdit(this);
    m_to = new QLineEdit(this);
    for (QLineEdit* field : {m_from, m_to}) {
        field->setMaxLength(100);
        setHint(field, QStringLiteral("Vložte údaj"));
    }
    m_replace = new QPushButton(QStringLiteral("Nahradit"), this);
    m_replace->setDefault(true);
    setHint(m_replace, QStringLiteral("Provést náhradu"));
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    setHint(cancel, QStringLiteral("Zavřít okno"));
    connect(m_replace, &QPushButton::clicked, this, &TFrmNahraditD::replace);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nahradit tento text :"), m_from);
    fields->addRow(QStringLiteral("Na tento text :"), m_to);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_replace);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addLayout(buttons);
    setMinimumWidth(400);
}

void TFrmNahraditD::replace() {
    // On a failure the texts stay for another try.
    try {
        replaceSupplements(m_table, m_from->text(), m_to->text());
        accept();
    } catch (const Error& error) {
        reportError(error);
    }
}

} // namespace zlatkor
