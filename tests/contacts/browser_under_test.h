// One of the three contacts windows on filled tables, made the same way for table-driven tests.
#pragma once

#include "contacts/module/contact_modules.h"
#include "contacts/record_browser.h"
#include "tests/contacts/contacts_fixture.h"

#include <QMetaType>

#include <memory>

namespace zlatkor::test {

enum class BrowserKind { Phones, AreaCodes, Addresses };

struct BrowserUnderTest {
    explicit BrowserUnderTest(BrowserKind which);
    ~BrowserUnderTest();
    void open(); // a new window, shown
    void close();
    // The names in the window's list, top to bottom.
    QStringList listed() const;
    // The field shown for the list's name, and what it shows now.
    QString nameField() const;
    QString shownName() const;

    BrowserKind kind;
    ContactsFixture fixture;
    TDataModule14 phones;
    TDataModule19 areaCodes;
    std::unique_ptr<RecordBrowser> window;
};

} // namespace zlatkor::test

Q_DECLARE_METATYPE(zlatkor::test::BrowserKind)
