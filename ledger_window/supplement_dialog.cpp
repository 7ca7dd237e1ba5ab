#include "ledger_window/supplement_dialog.h"

#include "ledger_window/ledger_hints.h"
#include "ledger_window/tool_dialog.h"
#include "platform/error_report.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace zlatkor {

TZmenaMesice::TZmenaMesice(TDataModule2& ledger, const ProgramSettings* settings, QWidget* parent)
    : QDialog(parent), m_ledger(ledger) {
    prepareToolDialog(this, QStringLiteral("ZmenaMesice"), QStringLiteral("Změna názvu"), settings);
    const Table& table = m_ledger.table();
    const QString current =
        table.isOpen() && !table.isEmpty() ? table.asString(ledgerField::Supplement) : QString();
    m_original = new QLabel(current, this);
    m_original->setFrameShape(QFrame::StyledPanel);
    m_original->setMinimumWidth(260);
    setHint(m_original, QStringLiteral("Původní text"));
    m_new = new QLineEdit(current, this);
    m_new->setMaxLength(100);
    setHint(m_new, QStringLiteral("Vložte nový text"));
    connect(m_new, &QLineEdit::textEdited, this, &TZmenaMesice::typed);

    auto* changeLabel = new QLabel(QStringLiteral("Změnit na :"), this);
    setHint(changeLabel, QStringLiteral("Změnit na tento text"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Text :"), m_original);
    fields->addRow(changeLabel, m_new);
    layOutWithOkStorno(this, fields, QStringLiteral("Zapíše a zavře toto okno"),
                       QStringLiteral("Stornuje"));
    m_new->setFocus();
}

void TZmenaMesice::typed(const QString& text) {
    reported([&] {
        m_ledger.editRow();
        m_ledger.table().setText(ledgerField::Supplement, text);
    });
}

void TZmenaMesice::accept() {
    // On a failure the supplement stays for another try.
    try {
        if (m_ledger.table().state() != Table::State::Browse)
            m_ledger.postRow();
        QDialog::accept();
    } catch (const Error& error) {
        reportError(error);
    }
}

} // namespace zlatkor
