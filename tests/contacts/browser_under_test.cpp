/*
 * Puts one of the three contacts windows on freshly filled tables and reads back what it lists and
 * shows, so that the same test body can run against each. The constructor fills the tables, open()
 * builds and shows the window, and close() destroys it. listed() and shownName() dereference the
 * window, so open() has to come first.
 */
#include "tests/contacts/browser_under_test.h"

#include "contacts/address_window.h"
#include "contacts/area_codes_window.h"
#include "contacts/module/contact_tables.h"
#include "contacts/phone_list_window.h"

#include <QLineEdit>
#include <QListView>

namespace zlatkor::test {

BrowserUnderTest::BrowserUnderTest(BrowserKind which) : kind(which) {
    fillPhoneList();
    fillAddresses();
    fillAreaCodes();
}

BrowserUnderTest::~BrowserUnderTest() {
    close();
}

void BrowserUnderTest::open() {
    close();
    switch (kind) {
    case BrowserKind::Phones:
        // The phone module is opened here by hand, while the area codes module opens its table as
        // its window comes up.
        phones.open();
        window = std::make_unique<TForm15>(phones, fixture.context, fixture.dispatcher);
        break;
    case BrowserKind::AreaCodes:
        window = std::make_unique<TForm18>(areaCodes, fixture.context);
        break;
    case BrowserKind::Addresses:
        window = std::make_unique<TAdresy>(fixture.context, fixture.dispatcher);
        break;
    }
    window->show();
}

void BrowserUnderTest::close() {
    window.reset();
}

QStringList BrowserUnderTest::listed() const {
    QStringList names;
    const QAbstractItemModel* model = window->nameList()->model();
    const int column = window->nameList()->modelColumn();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, column).data().toString();
    return names;
}

QString BrowserUnderTest::nameField() const {
    return kind == BrowserKind::AreaCodes ? ContactField::Mesto : ContactField::Prijmeni;
}

QString BrowserUnderTest::shownName() const {
    return window->shownEdit(nameField())->text();
}

} // namespace zlatkor::test
