/*
 * Shows the area codes by giving RecordBrowser the table of a module that the caller owns. The
 * window controls only how long that table is open: from just before the base is built until its
 * own destructor runs. The module must therefore outlive the window.
 */
#include "contacts/area_codes_window.h"

#include "contacts/module/contact_modules.h"
#include "contacts/module/contact_tables.h"

namespace zlatkor {

namespace {

BrowserSetup areaCodeSetup() {
    BrowserSetup setup;
    setup.windowName = QStringLiteral("TForm18");
    setup.title = QStringLiteral("Předvolby telefonních čísel pro Českou Republiku");
    setup.heading = QStringLiteral("Předvolby telefonních čísel v České Republice");
    setup.shown = {
        {ContactField::Mesto, QStringLiteral("Město"), QString()},
        {ContactField::Predvolba, QStringLiteral("Předvolba"), QString()},
    };
    setup.listField = ContactField::Mesto;
    setup.listHint = QStringLiteral("Města");
    setup.searchGroup = QStringLiteral(" Hledání ");
    setup.switchCaption = QStringLiteral("&Aktivovat hledání");
    setup.switchHint = QStringLiteral("Aktivace/Deaktivace hledání");
    setup.options = {
        {QStringLiteral("&Název města"), QString(), ContactField::Mesto},
        {QStringLiteral("&Předvolbu"), QString(), ContactField::Predvolba},
    };
    setup.searchTextHint = QStringLiteral("Zde vložte název města");
    setup.searchButton = QStringLiteral("&Hledat");
    setup.searchButtonHint = QStringLiteral("Začít hledat");
    setup.closeButton = QStringLiteral("Zavřít");
    setup.closeButtonHint = QStringLiteral("Zavřít okno");
    return setup;
}

// The module's table, opened before the window that shows it is built.
Table& openedTable(TDataModule19& module) {
    // Runs while the base's arguments are evaluated, before m_module is set, so it takes the
    // constructor's parameter. If it throws, the window never exists and its destructor does not
    // run.
    module.open();
    return module.table();
}

} // namespace

TForm18::TForm18(TDataModule19& module, const WindowContext& context, QWidget* parent)
    : RecordBrowser(openedTable(module), areaCodeSetup(), context, parent), m_module(module) {}

TForm18::~TForm18() {
    // Closes the table while the base still exists, so the base's destructor meets a closed table.
    m_module.close();
}

} // namespace zlatkor
