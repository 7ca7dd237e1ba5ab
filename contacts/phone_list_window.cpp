/*
 * Shows the phone list through the general record browser and adds a row for dialling. The setup
 * gives the browser its fields, captions and search options; the browser then calls
 * currentRecordShown() whenever the record changes, which copies the number into the dial field.
 * Dialling sends that field's text to the platform's dialler, and editing opens a modal editor on
 * the same table.
 */
#include "contacts/phone_list_window.h"

#include "command/dispatcher.h"
#include "contacts/module/contact_modules.h"
#include "contacts/module/contact_tables.h"
#include "contacts/phone_editor.h"
#include "platform/dialer.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace zlatkor {

namespace {

BrowserSetup phoneListSetup() {
    BrowserSetup setup;
    setup.windowName = QStringLiteral("TForm15");
    setup.title = QStringLiteral("Databáze telefonního seznamu");
    setup.heading = QStringLiteral("Telefonní seznam");
    setup.shown = {
        {ContactField::Prijmeni, QStringLiteral("Jméno a příjmení"), QString()},
        {ContactField::Telefon, QStringLiteral("Telefon"), QStringLiteral("Telefonní číslo")},
        {ContactField::Poznamka, QStringLiteral("Poznámka"), QStringLiteral("Poznámka"), true},
    };
    setup.listField = ContactField::Prijmeni;
    setup.listHint = QStringLiteral("Jméno a příjmení");
    setup.searchGroup = QStringLiteral(" Hl&edání Jména ");
    setup.searchGroupHint = QStringLiteral("Hledání (filrace dat)");
    setup.switchHint = QStringLiteral("Vypínač hledání");
    // The order counts: defaultOption stays 0, so the search by name is the one chosen at the
    // start.
    setup.options = {
        {QStringLiteral("Hledat &Jméno a Příjmení"), QStringLiteral("Hledat jméno a příjmení"),
         ContactField::Prijmeni},
        {QStringLiteral("Hledat &Telefonní číslo"),
         QStringLiteral("Hledat telefonní číslo bez předvolby"), ContactField::Telefon},
    };
    setup.searchTextHint = QStringLiteral("Zde vložte jméno a příjmení");
    setup.searchButton = QStringLiteral("&Hledat");
    setup.searchButtonHint = QStringLiteral("Start hledání");
    setup.editButton = QStringLiteral("Upravit");
    setup.editButtonHint = QStringLiteral("Upravit/Přidat záznam");
    setup.closeButton = QStringLiteral("Zavřít");
    setup.closeButtonHint = QStringLiteral("Zavřít telefonní seznam");
    return setup;
}

} // namespace

TForm15::TForm15(TDataModule14& module, const WindowContext& context, Dispatcher& dispatcher,
                 QWidget* parent)
    : RecordBrowser(module.table(), phoneListSetup(), context, parent), m_module(module),
      m_dispatcher(dispatcher) {
    // The base constructor has already shown the first record, but a virtual call made there
    // cannot reach this class. The dial field is therefore filled by hand once the row exists.
    buildDialRow();
    currentRecordShown();
}

// The base part of the window is still alive and connected here, so a signal sent by the closing
// table still reaches it.
TForm15::~TForm15() {
    m_module.close();
}

void TForm15::buildDialRow() {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Vytočit modemem"));
    label->setToolTip(QStringLiteral("Informační text"));
    m_dialField = new QLineEdit;
    m_dialField->setToolTip(QStringLiteral("Vytočí v modemu číslo"));
    m_dialButton = new QToolButton;
    m_dialButton->setIcon(QIcon::fromTheme(QStringLiteral("call-start"),
                                           style()->standardIcon(QStyle::SP_MediaPlay)));
    m_dialButton->setToolTip(QStringLiteral("Vytoč (Ctrl+V)"));
    m_dialButton->setAccessibleName(QStringLiteral("Vytoč"));
    label->setBuddy(m_dialField);
    row->addWidget(label);
    row->addWidget(m_dialField, 1);
    row->addWidget(m_dialButton);
    extraArea()->addLayout(row);
    connect(m_dialButton, &QToolButton::clicked, this, &TForm15::dial);
    // In an edit Ctrl+V still pastes: the edit claims the key before the shortcut.
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+V")), this);
    connect(shortcut, &QShortcut::activated, this, &TForm15::dial);
}

// The text may have been changed by hand since the record was shown. Without a dialler service the
// call does nothing.
void TForm15::dial() {
    if (Dialer* dialer = context().services.dialer)
        dialer->dial(m_dialField->text());
}

// Replaces whatever was typed into the dial field. With no record to show the field is emptied, so
// the number of an earlier record cannot be dialled by mistake.
void TForm15::currentRecordShown() {
    if (!m_dialField)
        return; // still being built
    const Table& phones = table();
    m_dialField->setText(
        phones.isOpen() && !phones.isEmpty() ? phones.asString(ContactField::Telefon) : QString());
}

// The editor gets this window's own table, so both share the current record and the filter.
void TForm15::openEditor() {
    openModal<TForm16>(m_dispatcher, table(), context(), this);
}

} // namespace zlatkor
