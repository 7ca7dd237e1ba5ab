/*
 * Supplies the texts and the list of fields for editing an address record; the editing itself is
 * done by RecordEditor. The constructor builds the setup and hands it over with the caller's
 * table, which the caller still owns.
 */
#include "contacts/address_editor.h"

#include "contacts/module/contact_tables.h"

namespace zlatkor {

namespace {

EditorSetup addressEditorSetup() {
    EditorSetup setup;
    setup.windowName = QStringLiteral("TFrmEditAdres");
    setup.fileName = addressFileName();
    setup.title = QStringLiteral("Editor Adres");
    setup.heading = QStringLiteral("Editace adres");
    // The letter after & is the keyboard shortcut of the field. J, P, U, M, Č and O are each used
    // once; a repeated letter would make the shortcut ambiguous.
    setup.edited = {
        {ContactField::Jmeno, QStringLiteral("&Jméno :"), QStringLiteral("Editace jména")},
        {ContactField::Prijmeni, QStringLiteral("&Příjmení :"), QStringLiteral("Editace příjmení")},
        {ContactField::Ulice, QStringLiteral("&Ulice :"), QStringLiteral("Editace ulice")},
        {ContactField::Mesto, QStringLiteral("&Město :"), QStringLiteral("Editace města")},
        {ContactField::PSC, QStringLiteral("PS&Č :"), QStringLiteral("Editace PSČ")},
        {ContactField::PoznamkaAdresy, QStringLiteral("P&oznámka :"),
         QStringLiteral("Editace poznámky"), true},
    };
    setup.labelHint = QStringLiteral("Popis položky");
    setup.closeButton = QStringLiteral("Uložit");
    setup.closeButtonHint = QStringLiteral("Zavře okno a uloží databázi");
    setup.deleteTitle = QStringLiteral("Smazat ?");
    setup.deleteMessage = QStringLiteral("Smazat tento záznam z databáze Adres ?");
    return setup;
}

} // namespace

TFrmEditAdres::TFrmEditAdres(Table& addresses, const WindowContext& context, QWidget* parent)
    : RecordEditor(addresses, addressEditorSetup(), context, parent) {}

} // namespace zlatkor
