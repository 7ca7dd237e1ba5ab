// Screenshot scenes of the contacts: the phone list, the area codes and the address book with a
// search on, and both editors, on realistic Czech records.
#include "tests/screenshots/scene_registry.h"

#include "contacts/address_editor.h"
#include "contacts/address_window.h"
#include "contacts/area_codes_window.h"
#include "contacts/module/contact_modules.h"
#include "contacts/module/contact_tables.h"
#include "contacts/phone_editor.h"
#include "contacts/phone_list_window.h"
#include "storage/data_folders.h"
#include "storage/table.h"
#include "tests/contacts/contacts_fixture.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace zlatkor;
using namespace zlatkor::test;

// What a window works on, kept until the window is deleted.
struct ContactsSetup : QObject {
    ContactsSetup() {
        background.setGradient(
            {GradientStyle::Vertical, colorFromSetting(14481663), colorFromSetting(11788021), 64});
        fixture.context.background = &background;
        fillPhones();
        fillAddressBook();
    }
    static void fillPhones() {
        using namespace ContactField;
        fillContactTable(phoneListFileName(), {Prijmeni, Telefon, Poznamka},
                         {{"Babička Marie Dvořáková", "541 213 887", "Volat v neděli odpoledne"},
                          {"Čermák Petr", "602 987 654", "Kolega z práce, oddělení účtárny"},
                          {"Dr. Procházková (zubařka)", "543 211 900", "Ordinace Po–Čt 7:00–15:00"},
                          {"Horák Tomáš", "+420 737 112 233", ""},
                          {"Novák Jan", "602 123 456", "Bratranec z Brna"},
                          {"Novotná Eva", "777 888 999", "Sousedka, má klíče od bytu"},
                          {"Novotný Pavel – instalatér", "608 443 210", "Spolehlivý, i o víkendu"},
                          {"Pojišťovna – hlášení škod", "800 100 777", "Zelená linka"},
                          {"Šťastná Žofie", "224 111 222", "Teta z Prahy"},
                          {"Veselý Martin", "721 654 987", ""}});
    }
    static void fillAddressBook() {
        using namespace ContactField;
        fillContactTable(addressFileName(), {Jmeno, Prijmeni, Ulice, Mesto, PSC, PoznamkaAdresy},
                         {{"Marie", "Dvořáková", "Kounicova 15", "Brno", "602 00",
                           "Babička; přání k svátku 2. února"},
                          {"Jan", "Novák", "Husova 12", "Brno", "602 00", "Bratranec"},
                          {"Eva", "Novotná", "Dlouhá 5", "Praha 1", "110 00", ""},
                          {"Pavel", "Novotný", "Nádražní 148", "Kolín", "280 02", ""},
                          {"Žofie", "Šťastná", "Zahradní 3", "Tábor", "390 01", "Teta"},
                          {"Martin", "Veselý", "Pod Lesem 27", "Liberec", "460 01", ""}});
    }

    WindowBackground background;
    ContactsFixture fixture;
    TDataModule14 phones;
    TDataModule19 areaCodes;
};

void searchFor(RecordBrowser* window, int option, const QString& text) {
    window->searchSwitch()->setChecked(true);
    window->option(option)->setChecked(true);
    window->searchText()->setText(text);
    window->runSearch();
}

template <typename Window> Window* shown(Window* window, ContactsSetup* setup) {
    setup->setParent(window);
    screenshots::showActive(window);
    return window;
}

QWidget* phoneList() {
    auto* setup = new ContactsSetup;
    setup->phones.open();
    auto* window = new TForm15(setup->phones, setup->fixture.context, setup->fixture.dispatcher);
    searchFor(window, 0, QStringLiteral("nov"));
    window->table().setRecNo(2);
    return shown(window, setup);
}

QWidget* phoneEditor() {
    auto* setup = new ContactsSetup;
    setup->phones.open();
    setup->phones.table().setRecNo(2);
    return shown(new TForm16(setup->phones.table(), setup->fixture.context), setup);
}

QWidget* areaCodes() {
    auto* setup = new ContactsSetup;
    auto* window = new TForm18(setup->areaCodes, setup->fixture.context);
    searchFor(window, 0, QStringLiteral("ú"));
    return shown(window, setup);
}

QWidget* addresses() {
    auto* setup = new ContactsSetup;
    auto* window = new TAdresy(setup->fixture.context, setup->fixture.dispatcher);
    searchFor(window, 1, QStringLiteral("nov"));
    return shown(window, setup);
}

// The editor works on a table of its own here; the address window would hold it otherwise.
struct AddressEditorSetup : ContactsSetup {
    AddressEditorSetup() {
        table.open(contactsFolder(), addressFileName());
        table.first();
    }
    Table table;
};

QWidget* addressEditor() {
    auto* setup = new AddressEditorSetup;
    return shown(new TFrmEditAdres(setup->table, setup->fixture.context), setup);
}

} // namespace

ZLATKOR_SCENE(contacts_phone_list, phoneList);
ZLATKOR_SCENE(contacts_phone_editor, phoneEditor);
ZLATKOR_SCENE(contacts_area_codes, areaCodes);
ZLATKOR_SCENE(contacts_addresses, addresses);
ZLATKOR_SCENE(contacts_address_editor, addressEditor);
