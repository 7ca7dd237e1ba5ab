#include "ledger_window/auto_supplement_dialog.h"

#include "ledger_window/ledger_hints.h"
#include "ledger_window/tool_dialog.h"
#include "platform/error_report.h"
#include "settings/ini_entry.h"
#include "widgets/heading_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

namespace {
const QString TextDop = QStringLiteral("TextDop");
}

TFrmAutDop::TFrmAutDop(IniEntry& section, const ProgramSettings* settings, QWidget* parent)
    : QDialog(parent), m_section(section) {
    prepareToolDialog(this, QStringLiteral("FrmAutDop"),
                      QStringLiteral("Nastavení Automatického vložení do doplňku"), settings);
    auto* explanation = new QLabel(
        QStringLiteral("Při každém otevření databáze, program zkontroluje, zda doplňkový text "
                       "není prázdný.\nNalezne-li prázdné místo, nahradí ho tímto textem."),
        this);
    m_text = new QLineEdit(this);
    m_text->setMaxLength(100);
    setHint(m_text, QStringLiteral("Vložte údaj"));
    m_text->setText(m_section.readString(TextDop));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    setHint(m_ok, QStringLiteral("Zapsat nastavení a zavřít okno"));
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    setHint(cancel, QStringLiteral("Zavřít okno a nic neukládat"));
    m_replace = new QPushButton(QStringLiteral("Nahradit"), this);
    setHint(m_replace, QStringLiteral("Okamžite změnit text doplňku"));
    connect(m_ok, &QPushButton::clicked, this, &TFrmAutDop::write);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_replace, &QPushButton::clicked, this, [this] {
        if (m_openReplace)
            m_openReplace(this);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_replace);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(headingLabel(QStringLiteral("Jaký text se má vkládat ?"), this));
    column->addWidget(explanation);
    column->addWidget(m_text);
    column->addLayout(buttons);
}

void TFrmAutDop::write() {
    // On a failure the text stays for another try.
    try {
        m_section.writeString(TextDop, m_text->text());
        accept();
    } catch (const Error& error) {
        reportError(error);
    }
}

} // namespace zlatkor
