/*
 * Shows the address book by giving RecordBrowser a table and a setup of texts, fields and search
 * options. Unlike a browser over a shared module, the window owns its table, so the table has to
 * be opened before the base is built and closed as the window goes. Each activation makes sure
 * that it is open.
 */
#include "contacts/address_window.h"

#include "command/dispatcher.h"
#include "contacts/address_editor.h"
#include "contacts/module/contact_tables.h"
#include "platform/error_report.h"
#include "storage/table.h"

#include <QEvent>

namespace zlatkor {

namespace {

BrowserSetup addressSetup() {
    BrowserSetup setup;
    setup.windowName = QStringLiteral("TAdresy");
    setup.title = QStringLiteral("Adresy");
    setup.heading = QStringLiteral("Adresy");
    setup.shown = {
        {ContactField::Jmeno, QStringLiteral("Jméno"), QStringLiteral("Jméno")},
        {ContactField::Prijmeni, QStringLiteral("Příjmení"), QStringLiteral("Příjmení")},
        {ContactField::Ulice, QStringLiteral("Ulice"), QStringLiteral("Ulice")},
        {ContactField::Mesto, QStringLiteral("Město"), QStringLiteral("Město")},
        {ContactField::PSC, QStringLiteral("PSČ"), QStringLiteral("Poštovní smerovací číslo")},
        {ContactField::PoznamkaAdresy, QStringLiteral("Poznámka :"),
         QStringLiteral("Obsah poznámky"), true},
    };
    setup.listField = ContactField::Prijmeni;
    setup.listHint = QStringLiteral("Seznam");
    setup.navigatorWords = true;
    setup.searchGroup = QStringLiteral(" Hledání ");
    setup.searchGroupHint = QStringLiteral("Hledání");
    setup.switchHint = QStringLiteral("Vypínač hledání");
    setup.switchEnablesText = false;
    // Only these two of the six fields shown can be searched; their shortcuts J and P must stay
    // clear of H, U and Z on the buttons below.
    setup.options = {
        {QStringLiteral("&Jméno"), QStringLiteral("Prohledat jména"), ContactField::Jmeno},
        {QStringLiteral("&Příjmení"), QStringLiteral("Prohledat příjmení"), ContactField::Prijmeni},
    };
    setup.defaultOption = 1;
    setup.searchButton = QStringLiteral("&Hledat");
    setup.searchButtonHint = QStringLiteral("Hledat");
    setup.editButton = QStringLiteral("&Upravit záznamy");
    setup.editButtonHint = QStringLiteral("Editace záznamů");
    setup.closeButton = QStringLiteral("&Zavřít okno");
    setup.closeButtonHint = QStringLiteral("Zavřít toto okno");
    return setup;
}

std::unique_ptr<Table> openAddresses() {
    auto table = std::make_unique<Table>();
    openContactTable(*table, addressFileName());
    return table;
}

} // namespace

// Delegates because the base is constructed before the members: the table must already exist as an
// argument when RecordBrowser takes its reference. If opening throws, no part of the window has
// been built.
TAdresy::TAdresy(const WindowContext& context, Dispatcher& dispatcher, QWidget* parent)
    : TAdresy(openAddresses(), context, dispatcher, parent) {}

TAdresy::TAdresy(std::unique_ptr<Table> table, const WindowContext& context, Dispatcher& dispatcher,
                 QWidget* parent)
    : RecordBrowser(*table, addressSetup(), context, parent), m_addresses(std::move(table)),
      m_dispatcher(dispatcher) {}

// The table is destroyed after this body but before the RecordBrowser base, so the base's
// destructor runs when the table is already gone.
TAdresy::~TAdresy() {
    m_addresses->close();
}

void TAdresy::changeEvent(QEvent* event) {
    // Qt sends ActivationChange on losing activation too, hence the second test. An exception must
    // not leave a Qt event handler, so the opening runs inside reported().
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        reported([&] { openContactTable(*m_addresses, addressFileName()); });
    RecordBrowser::changeEvent(event);
}

void TAdresy::openEditor() {
    // The editor works on this window's own table instead of opening the file a second time.
    openModal<TFrmEditAdres>(m_dispatcher, table(), context(), this);
}

} // namespace zlatkor
