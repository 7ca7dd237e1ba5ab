#include "ledger_window/hidden_amount_dialog.h"

#include "ledger_window/ledger_hints.h"
#include "ledger_window/module/hidden_amount.h"
#include "ledger_window/tool_dialog.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "storage/formatting.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zlatkor {

namespace {

bool hasRow(const Table& table) {
    return table.isOpen() && !table.isEmpty();
}

QLabel* valueLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TFrmSkrCst::TFrmSkrCst(TDataModule2& ledger, MessageService& messages,
                       const ProgramSettings* settings, QWidget* parent)
    : QDialog(parent), m_ledger(ledger), m_messages(messages) {
    prepareToolDialog(this, QStringLiteral("FrmSkrCst"), QStringLiteral("Skrytá částka k položce"),
                      settings);
    const Table& table = m_ledger.table();
    const bool row = hasRow(table);
    auto* date = valueLabel(row ? formatDate(table.asDate(ledgerField::Date)) : QString(), this);
    auto* text = valueLabel(row ? table.asString(ledgerField::Text) : QString(), this);
    auto* amount = valueLabel(
        row ? formatTotal(table.asMoney(ledgerField::Amount)) : formatTotal(Money()), this);

    m_note = new QPlainTextEdit(row ? table.asString(ledgerField::HiddenNote) : QString(), this);
    m_note->setTabChangesFocus(true);
    m_note->setFixedHeight(m_note->fontMetrics().lineSpacing() * 4 + 12);
    setHint(m_note, QStringLiteral("Doplňkový text"));
    m_amount = new QLineEdit(this);
    setHint(m_amount, QStringLiteral("Vložte částku"));
    m_hiddenResult = valueLabel(QStringLiteral("0 Kč"), this);
    setHint(m_hiddenResult, QStringLiteral("částka přičtená jako skrytá"));
    m_totalResult = valueLabel(QStringLiteral("0,00 Kč"), this);
    setHint(m_totalResult, QStringLiteral("celková částka"));
    connect(m_amount, &QLineEdit::textChanged, this, &TFrmSkrCst::amountChanged);
    connect(m_note, &QPlainTextEdit::textChanged, this, &TFrmSkrCst::noteChanged);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Datum :"), date);
    fields->addRow(QStringLiteral("Informační text :"), text);
    fields->addRow(QStringLiteral("Částka :"), amount);
    fields->addRow(QStringLiteral("Poznámka :"), m_note);
    fields->addRow(QStringLiteral("Skrytá částka :"), m_amount);
    fields->addRow(QStringLiteral("Skrytá částka činí :"), m_hiddenResult);
    fields->addRow(QStringLiteral("Celkem s položkou :"), m_totalResult);
    layOutWithOkStorno(this, fields, QStringLiteral("Uloží a zavře okno"),
                       QStringLiteral("Stornuje operaci"));
    setMinimumWidth(420);

    m_amount->setText(row ? cellEditText(table.value(ledgerField::HiddenAmount)) : QString());
    m_loading = false;
    m_amount->setFocus();
    m_amount->selectAll();
}

void TFrmSkrCst::amountChanged(const QString& text) {
    const HiddenAmountReading reading = readHiddenAmount(text);
    if (!reading.error.isEmpty())
        return; // the texts keep the last amount that read
    const Table& table = m_ledger.table();
    const Money rowAmount = hasRow(table) ? table.asMoney(ledgerField::Amount) : Money();
    const HiddenAmountTexts texts = hiddenAmountTexts(rowAmount, reading.amount);
    m_hiddenResult->setText(texts.hidden);
    m_totalResult->setText(texts.total);
}

void TFrmSkrCst::noteChanged() {
    if (m_loading)
        return;
    reported([this] {
        m_ledger.editRow();
        m_ledger.table().setText(ledgerField::HiddenNote, m_note->toPlainText());
    });
}

void TFrmSkrCst::accept() {
    const HiddenAmountReading reading = readHiddenAmount(m_amount->text());
    if (!reading.error.isEmpty()) {
        m_messages.showMessage(reading.error, MessageKind::Warning);
        m_amount->setFocus();
        return;
    }
    // On a failure the amount stays for another try.
    try {
        writeHiddenAmount(m_ledger, reading.amount);
        QDialog::accept();
    } catch (const Error& error) {
        reportError(error);
    }
}

} // namespace zlatkor
