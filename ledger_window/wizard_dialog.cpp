#include "ledger_window/wizard_dialog.h"

#include "ledger_window/ledger_hints.h"
#include "ledger_window/tool_dialog.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "storage/formatting.h"
#include "widgets/heading_label.h"
#include "widgets/setting_color.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

constexpr int PageCount = 3;

QColor defaultChooseColour(const QColor& initial, QWidget* parent) {
    return QColorDialog::getColor(initial, parent);
}

QWidget* pageWith(const QString& heading, QLayout* contents, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->addWidget(headingLabel(heading, page));
    column->addSpacing(6);
    column->addLayout(contents);
    column->addStretch(1);
    return page;
}

} // namespace

TFrmPruvodce::TFrmPruvodce(TDataModule2& ledger, MessageService& messages,
                           const QStringList& quickTexts, const QDate& today, int ledgerYear,
                           const ProgramSettings* settings, QWidget* parent)
    : QDialog(parent), m_ledger(ledger), m_messages(messages), m_quickTexts(quickTexts),
      m_today(today), m_ledgerYear(ledgerYear), m_chooseColour(defaultChooseColour) {
    prepareToolDialog(this, QStringLiteral("FrmPruvodce"),
                      QStringLiteral("Průvodce přidáním položky"), settings);
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(positionPage());
    m_pages->addWidget(fieldsPage());
    m_pages->addWidget(colourPage());

    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 4);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    setHint(m_progress, QStringLiteral("Stav"));
    m_back = new QPushButton(QStringLiteral("&Předchozí"), this);
    setHint(m_back, QStringLiteral("Předešlá obrazovka"));
    m_next = new QPushButton(QStringLiteral("&Další"), this);
    m_next->setDefault(true);
    setHint(m_next, QStringLiteral("Nasledující obrazovka"));
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    setHint(cancel, QStringLiteral("Stornovat průvodce"));
    connect(m_back, &QPushButton::clicked, this, &TFrmPruvodce::Predchozi);
    connect(m_next, &QPushButton::clicked, this, &TFrmPruvodce::Dalsi);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addSpacing(12);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_pages, 1);
    column->addLayout(buttons);
    setMinimumSize(480, 300);
    setColour(0); // each run starts black
    showPage(0);
}

QWidget* TFrmPruvodce::positionPage() {
    const struct {
        WizardPosition position;
        const char* caption;
        const char* hint;
    } options[] = {
        {WizardPosition::Overwrite, "Přepsat aktuální položku",
         "Přepíše položku kde se nachází kursor"},
        {WizardPosition::Above, "Vložit nad aktuální položku",
         "Vloží se nad položku kde se nachází kursor"},
        {WizardPosition::AfterLast, "Vložit za poslední položku", "Vloží za poslední položku"},
    };
    auto* column = new QVBoxLayout;
    for (const auto& option : options) {
        auto* button = new QRadioButton(QString::fromUtf8(option.caption));
        setHint(button, QString::fromUtf8(option.hint));
        m_positions[int(option.position)] = button;
        column->addWidget(button);
    }
    m_positions[int(WizardPosition::AfterLast)]->setChecked(true);
    return pageWith(QStringLiteral("Kam vložit novou položku ?"), column, m_pages);
}

QWidget* TFrmPruvodce::fieldsPage() {
    m_date = new QLineEdit;
    m_text = new QComboBox;
    m_text->setEditable(true);
    m_text->setInsertPolicy(QComboBox::NoInsert);
    m_supplement = new QLineEdit;
    m_supplement->setMaxLength(100);
    m_amount = new QLineEdit;
    for (QWidget* field : {static_cast<QWidget*>(m_date), static_cast<QWidget*>(m_text),
                           static_cast<QWidget*>(m_supplement), static_cast<QWidget*>(m_amount)})
        setHint(field, QStringLiteral("Vložte údaj"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Datum:"), m_date);
    form->addRow(QStringLiteral("Text:"), m_text);
    form->addRow(QStringLiteral("Doplněk:"), m_supplement);
    form->addRow(QStringLiteral("Částka:"), m_amount);
    return pageWith(QStringLiteral("Zaregistrujte záznamy"), form, m_pages);
}

QWidget* TFrmPruvodce::colourPage() {
    m_sample = new QLabel(QStringLiteral("Tato barva se použije..."));
    QFont font = m_sample->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    m_sample->setFont(font);
    setHint(m_sample, QStringLiteral("Tato barva se přiřadí k položce"));
    m_colourNumber = new QLabel;
    m_colourNumber->setFrameShape(QFrame::StyledPanel);
    m_colourNumber->setMinimumWidth(90);
    setHint(m_colourNumber, QStringLiteral("Číslo barvy"));
    auto* choose = new QPushButton(QStringLiteral("Nastavit &Barvu"));
    choose->setAutoDefault(false); // Enter on the page stays "Další"
    setHint(choose, QStringLiteral("Vybrat jinou barvu"));
    connect(choose, &QPushButton::clicked, this, &TFrmPruvodce::chooseColour);
    auto* row = new QHBoxLayout;
    row->addWidget(m_colourNumber);
    row->addWidget(choose);
    row->addStretch(1);
    auto* column = new QVBoxLayout;
    column->addWidget(m_sample);
    column->addSpacing(10);
    column->addLayout(row);
    return pageWith(QStringLiteral("Jakou barvu použít ?"), column, m_pages);
}

int TFrmPruvodce::page() const {
    return m_pages->currentIndex();
}

WizardPosition TFrmPruvodce::position() const {
    for (int i = 0; i < PageCount; ++i) {
        if (m_positions[i]->isChecked())
            return WizardPosition(i);
    }
    return WizardPosition::AfterLast;
}

void TFrmPruvodce::showPage(int page) {
    m_pages->setCurrentIndex(page);
    m_back->setEnabled(page > 0);
}

void TFrmPruvodce::setColour(int colour) {
    m_colour = colour;
    m_colourNumber->setText(QString::number(colour));
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, colorFromSetting(colour, Qt::black));
    m_sample->setPalette(palette);
}

WizardEntry TFrmPruvodce::entry() const {
    return {m_date->text(), m_text->currentText(), m_supplement->text(), m_amount->text(),
            m_colour};
}

void TFrmPruvodce::Dalsi() {
    switch (page()) {
    case 0:
        m_progress->setValue(1);
        m_date->setText(formatDate(m_today));
        m_text->clear();
        m_text->addItems(m_quickTexts);
        m_text->setCurrentIndex(-1);
        m_text->setEditText(QString());
        m_progress->setValue(2);
        showPage(1);
        m_date->setFocus();
        break;
    case 1: {
        const WizardRow row = readWizardEntry(entry(), m_ledgerYear);
        if (!row.error.isEmpty()) {
            m_messages.showMessage(row.error, MessageKind::Warning);
            return; // stays on its page, nothing written
        }
        m_progress->setValue(3);
        showPage(2);
        m_next->setFocus();
        break;
    }
    default: {
        const WizardRow row = readWizardEntry(entry(), m_ledgerYear);
        if (!row.error.isEmpty()) {
            m_messages.showMessage(row.error, MessageKind::Warning);
            return;
        }
        m_progress->setValue(4);
        // On a failure the entry stays for another try.
        try {
            writeWizardRow(m_ledger, position(), row);
            accept();
        } catch (const Error& error) {
            reportError(error);
        }
        break;
    }
    }
}

void TFrmPruvodce::Predchozi() {
    if (page() == 1) {
        showPage(0);
        m_progress->setValue(0);
    } else if (page() == 2) {
        showPage(1);
        m_progress->setValue(1);
    }
}

void TFrmPruvodce::chooseColour() {
    const QColor chosen = m_chooseColour(colorFromSetting(m_colour, Qt::black), this);
    if (chosen.isValid())
        setColour(settingFromColor(chosen));
}

} // namespace zlatkor
