// The phone list, the area codes and the address book as a user works them: the switch, the
// search, the list and the navigator, the dial field, closing and the remembered position.
#include "contacts/module/contact_tables.h"
#include "contacts/phone_editor.h"
#include "contacts/phone_list_window.h"
#include "contacts/record_navigator.h"
#include "settings/ini_entry.h"
#include "tests/contacts/browser_under_test.h"
#include "widgets/gradient_caption.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "tests/support/user_home.h"

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Adds the column alone, so that a test can add its own columns before the rows.
void addKinds() {
    QTest::addColumn<BrowserKind>("kind");
}

// One row per window, for cases alike between all three.
void addEveryWindow() {
    addKinds();
    QTest::newRow("phone list") << BrowserKind::Phones;
    QTest::newRow("area codes") << BrowserKind::AreaCodes;
    QTest::newRow("addresses") << BrowserKind::Addresses;
}

// The cast is unchecked: the browser must be of kind Phones and open.
TForm15& phoneWindow(BrowserUnderTest& b) {
    return static_cast<TForm15&>(*b.window);
}

// The search switch must already be on, because click() on a disabled button does nothing. The
// option and the text are set before the click, which is what applies them.
void search(RecordBrowser& window, int option, const QString& text) {
    window.option(option)->click();
    window.searchText()->setText(text);
    window.searchButton()->click();
}

} // namespace

// Each case builds its own browser with its own program folder. The redirected home folder is the
// one thing the cases share through this class.
class TestContactWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void searchControlsFollowTheSwitch_data();
    void searchControlsFollowTheSwitch();
    void searchFiltersListRecordAndNavigator_data();
    void searchFiltersListRecordAndNavigator();
    void typedTextWaitsForTheButton_data();
    void typedTextWaitsForTheButton();
    void switchOffAndOnRestoresTheLastSearch_data();
    void switchOffAndOnRestoresTheLastSearch();
    void choosingANameMakesItsRecordCurrent_data();
    void choosingANameMakesItsRecordCurrent();
    void everyNewWindowStartsWithDefaults_data();
    void everyNewWindowStartsWithDefaults();
    void escClosesAndPositionIsRemembered_data();
    void escClosesAndPositionIsRemembered();
    void captionFollowsSettings_data();
    void captionFollowsSettings();

    void dialHandsTheFieldAsItStands_data();
    void dialHandsTheFieldAsItStands();
    void dialFieldFollowsTheCurrentRecord();
    void modulesTablesCloseWithTheirWindows();
    void editorChangesShowInTheList();

private:
    QTemporaryDir m_home;
};

// Runs before the other cases, so windows that remember their position do so in the temporary
// home.
void TestContactWindows::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
}

void TestContactWindows::searchControlsFollowTheSwitch_data() {
    addKinds();
    QTest::addColumn<bool>("textAlwaysEditable");
    QTest::newRow("phone list") << BrowserKind::Phones << false;
    QTest::newRow("area codes") << BrowserKind::AreaCodes << false;
    QTest::newRow("addresses") << BrowserKind::Addresses << true;
}

void TestContactWindows::searchControlsFollowTheSwitch() {
    QFETCH(BrowserKind, kind);
    QFETCH(bool, textAlwaysEditable);
    BrowserUnderTest b(kind);
    b.open();
    // This reference dies with the window, so it must not be used after another open() or close().
    RecordBrowser& w = *b.window;
    QVERIFY(!w.searchSwitch()->isChecked());
    QVERIFY(!w.searchButton()->isEnabled());
    QVERIFY(w.searchButton()->icon().isNull());
    // The address book leaves its search text editable while the switch is off. The other two lock
    // it.
    QCOMPARE(w.searchText()->isEnabled(), textAlwaysEditable);

    w.searchSwitch()->click();
    QVERIFY(w.searchButton()->isEnabled());
    QVERIFY(!w.searchButton()->icon().isNull());
    QVERIFY(w.searchText()->isEnabled());
    // The filter is on as soon as the switch is, even before a search. With no search made it lets
    // all records through, as typedTextWaitsForTheButton() checks.
    QVERIFY(w.table().isFiltered());

    // The second click must undo the first completely, down to the state of the text field.
    w.searchSwitch()->click();
    QVERIFY(!w.searchButton()->isEnabled());
    QCOMPARE(w.searchText()->isEnabled(), textAlwaysEditable);
    QVERIFY(!w.table().isFiltered());
}

// The option number picks the searched field: 0 is the name, the town or the first name, and 1 is
// the phone number, the area code or the surname. The expected names stand in stored order.
void TestContactWindows::searchFiltersListRecordAndNavigator_data() {
    addKinds();
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    // A match must begin the field, whatever the case: "nov" finds Novák Jan and NOVOTNÁ Eva, but
    // not Jan Novák.
    QTest::newRow("phone name nov")
        << BrowserKind::Phones << 0 << "nov" << QStringList{"Novák Jan", "NOVOTNÁ Eva"};
    QTest::newRow("phone number 602, not +420")
        << BrowserKind::Phones << 1 << "602" << QStringList{"Novák Jan", "Čermák Petr"};
    QTest::newRow("phone apostrophe")
        << BrowserKind::Phones << 0 << "O'B" << QStringList{"O'Brien Kate"};
    // Ignoring case has to work for Czech letters too, so ŠŤ must find Šť.
    QTest::newRow("phone Czech upper")
        << BrowserKind::Phones << 0 << "ŠŤ" << QStringList{"Šťastná Žofie"};
    QTest::newRow("area town ústí") << BrowserKind::AreaCodes << 0 << "ústí"
                                    << QStringList{"Ústí nad Labem", "Ústí nad Orlicí"};
    // Matches 0425, 047 and 0465 and leaves out 038, 05 and 02.
    QTest::newRow("area code 04") << BrowserKind::AreaCodes << 1 << "04"
                                  << QStringList{"Česká Lípa", "Ústí nad Labem", "Ústí nad Orlicí"};
    QTest::newRow("address surname nov, not Janovský")
        << BrowserKind::Addresses << 1 << "nov" << QStringList{"Novák", "NOVOTNÁ"};
    // The search goes through first names while the list shows surnames, so Žofie turns up as
    // Šťastná.
    QTest::newRow("address first name ž")
        << BrowserKind::Addresses << 0 << "Ž" << QStringList{"Šťastná"};
    // Taken as a wildcard, the sign would match all five addresses. Taken literally it matches
    // none.
    QTest::newRow("address wildcard literal")
        << BrowserKind::Addresses << 1 << "%" << QStringList{};
}

void TestContactWindows::searchFiltersListRecordAndNavigator() {
    QFETCH(BrowserKind, kind);
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    BrowserUnderTest b(kind);
    b.open();
    RecordBrowser& w = *b.window;
    // Starts from the last record, so that showing the first match below proves the search moved
    // there.
    w.navigator()->button(RecordNavigator::Last)->click();
    w.searchSwitch()->click();
    search(w, option, text);

    QCOMPARE(b.listed(), listed);
    // For an empty list value(0) gives an empty text, so a search without a match must also clear
    // the shown field.
    QCOMPARE(b.shownName(), listed.value(0));
    // An invalid index has row -1, which is how the view says that no name is chosen.
    QCOMPARE(w.nameList()->currentIndex().row(), listed.isEmpty() ? -1 : 0);
    RecordNavigator* nav = w.navigator();
    QVERIFY(!nav->button(RecordNavigator::Prior)->isEnabled());
    // The navigator must count the matches and not the whole table: a single match leaves nowhere
    // to go.
    QCOMPARE(nav->button(RecordNavigator::Next)->isEnabled(), listed.size() > 1);
    if (listed.size() > 1) {
        // Last must stop at the last match, and the list's selection has to follow the navigator.
        nav->button(RecordNavigator::Last)->click();
        QCOMPARE(b.shownName(), listed.last());
        QCOMPARE(w.nameList()->currentIndex().row(), listed.size() - 1);
        QVERIFY(!nav->button(RecordNavigator::Next)->isEnabled());
        QVERIFY(nav->button(RecordNavigator::First)->isEnabled());
    }
}

void TestContactWindows::typedTextWaitsForTheButton_data() {
    addEveryWindow();
}

void TestContactWindows::typedTextWaitsForTheButton() {
    QFETCH(BrowserKind, kind);
    BrowserUnderTest b(kind);
    b.open();
    RecordBrowser& w = *b.window;
    const QStringList all = b.listed();
    if (kind == BrowserKind::Addresses) {
        // Editable with the switch off, and the disabled button does nothing.
        typeText(w.searchText(), QStringLiteral("nov"));
        // The click is sent as a mouse event and the Return as a key, because both routes to a
        // search must stay shut while the switch is off.
        QTest::mouseClick(w.searchButton(), Qt::LeftButton);
        QTest::keyClick(w.searchText(), Qt::Key_Return);
        QCOMPARE(b.listed(), all);
    }
    w.searchSwitch()->click();
    w.searchText()->setText(QStringLiteral("nov"));
    // With the switch on and new text in the field, the list still has to wait for the button or
    // Enter.
    QCOMPARE(b.listed(), all);
    QTest::keyClick(w.searchText(), Qt::Key_Return); // Enter in the text searches
    // A smaller list is enough here, since "nov" finds two phone names but no town at all. The
    // exact matches are checked in searchFiltersListRecordAndNavigator().
    QVERIFY(b.listed().size() < all.size());
}

// Each text must match some names but not all, or the filtered list could not be told from the
// full one. For the towns, "č" finds Česká Lípa and České Budějovice.
void TestContactWindows::switchOffAndOnRestoresTheLastSearch_data() {
    addKinds();
    QTest::addColumn<QString>("text");
    QTest::newRow("phone list") << BrowserKind::Phones << "nov";
    QTest::newRow("area codes") << BrowserKind::AreaCodes << "č";
    QTest::newRow("addresses") << BrowserKind::Addresses << "nov";
}

void TestContactWindows::switchOffAndOnRestoresTheLastSearch() {
    QFETCH(BrowserKind, kind);
    QFETCH(QString, text);
    BrowserUnderTest b(kind);
    b.open();
    RecordBrowser& w = *b.window;
    const QStringList all = b.listed();
    w.searchSwitch()->click();
    // Option 1 is the surname in the address book, while the name or town is option 0 in the other
    // two.
    search(w, kind == BrowserKind::Addresses ? 1 : 0, text);
    const QStringList found = b.listed();
    QVERIFY(found.size() < all.size());

    w.searchSwitch()->click();
    QCOMPARE(b.listed(), all);
    w.searchText()->setText(QStringLiteral("xyz")); // not searched yet
    // Text and option now both differ from the last search. Switching on must bring back the
    // search that was made, not one built from what the controls hold at that moment.
    w.option(1)->click();
    w.searchSwitch()->click();
    QCOMPARE(b.listed(), found);
}

// Each value belongs to the second stored record and to a field other than the listed name, so it
// shows that the whole record changed.
void TestContactWindows::choosingANameMakesItsRecordCurrent_data() {
    addKinds();
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("phone list") << BrowserKind::Phones << ContactField::Telefon
                                << "+420 602 555 111";
    QTest::newRow("area codes") << BrowserKind::AreaCodes << ContactField::Predvolba << "0425";
    QTest::newRow("addresses") << BrowserKind::Addresses << ContactField::Ulice << "Dlouhá 5";
}

void TestContactWindows::choosingANameMakesItsRecordCurrent() {
    QFETCH(BrowserKind, kind);
    QFETCH(QString, field);
    QFETCH(QString, value);
    BrowserUnderTest b(kind);
    b.open();
    RecordBrowser& w = *b.window;
    QListView* list = w.nameList();
    // visualRect() gives viewport coordinates, so the click below goes to the viewport and not to
    // the list itself.
    const QRect second = list->visualRect(list->model()->index(1, list->modelColumn()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    // Records count from 1 and list rows from 0, so row 1 is record 2.
    QCOMPARE(w.table().recNo(), 2);
    QCOMPARE(w.shownEdit(field)->text(), value);
    QCOMPARE(b.shownName(), b.listed().at(1));
    // The arrow key changes the selection without a click, and the record has to follow that as
    // well.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(w.table().recNo(), 3);
    QCOMPARE(b.shownName(), b.listed().at(2));
}

// The address book starts on the surname, option 1, and the other two on option 0.
void TestContactWindows::everyNewWindowStartsWithDefaults_data() {
    addKinds();
    QTest::addColumn<int>("defaultOption");
    QTest::newRow("phone list") << BrowserKind::Phones << 0;
    QTest::newRow("area codes") << BrowserKind::AreaCodes << 0;
    QTest::newRow("addresses") << BrowserKind::Addresses << 1;
}

void TestContactWindows::everyNewWindowStartsWithDefaults() {
    QFETCH(BrowserKind, kind);
    QFETCH(int, defaultOption);
    BrowserUnderTest b(kind);
    b.open();
    QVERIFY(b.window->option(defaultOption)->isChecked());
    const QStringList all = b.listed();
    b.window->searchSwitch()->click();
    // 1 - defaultOption is the other of the two options: 0 becomes 1 and 1 becomes 0. The window
    // is thus closed with option, text and filter all changed from the defaults.
    search(*b.window, 1 - defaultOption, QStringLiteral("0"));
    b.window->reject();

    // The new window works on the same tables, and for phones and area codes on the same module
    // object, so a filter left behind by the old window would show here.
    b.open();
    QVERIFY(b.window->option(defaultOption)->isChecked());
    QVERIFY(!b.window->searchSwitch()->isChecked());
    QVERIFY(!b.window->table().isFiltered());
    QCOMPARE(b.listed(), all);
    QCOMPARE(b.shownName(), all.first());
}

void TestContactWindows::escClosesAndPositionIsRemembered_data() {
    addEveryWindow();
}

void TestContactWindows::escClosesAndPositionIsRemembered() {
    QFETCH(BrowserKind, kind);
    BrowserUnderTest b(kind);
    b.open();
    // Growing the window from its own size makes the new geometry differ in size as well as in
    // place, and it cannot fall below a minimum size.
    const QRect placed(QPoint(137, 91), b.window->size() + QSize(40, 30));
    b.window->setGeometry(placed);
    // Esc goes to the list, where a user's focus may be, and still has to close the window.
    QTest::keyClick(b.window->nameList(), Qt::Key_Escape);
    QVERIFY(!b.window->isVisible());

    // Builds a new window object, so the geometry can only come from what the first window stored.
    b.open();
    QCOMPARE(b.window->geometry(), placed);
}

void TestContactWindows::captionFollowsSettings_data() {
    addKinds();
    QTest::addColumn<bool>("on");
    QTest::newRow("phone list on") << BrowserKind::Phones << true;
    QTest::newRow("area codes off") << BrowserKind::AreaCodes << false;
    QTest::newRow("addresses on") << BrowserKind::Addresses << true;
}

void TestContactWindows::captionFollowsSettings() {
    QFETCH(BrowserKind, kind);
    QFETCH(bool, on);
    BrowserUnderTest b(kind);
    // The settings are written before open(), so that the window finds them when it is built.
    IniEntry settings = b.fixture.settings.section();
    settings.writeBool(QStringLiteral("GradientCaption1"), on);
    settings.writeInteger(QStringLiteral("GradientColor"), 255); // red in the colour encoding
    b.open();
    auto* caption = b.window->findChild<GradientCaption*>();
    // Stops the test here if the window has no caption, before the pointer is used.
    QVERIFY(caption);
    QCOMPARE(caption->isCaptionOn(), on);
    // Red is the low byte of the stored number, so 255 gives (255, 0, 0). The colour is expected
    // even when the caption is switched off.
    QCOMPARE(caption->startColor(), QColor(255, 0, 0));
}

// The record numbers refer to the rows of fillPhoneList(): 4 is Čermák Petr and 5 is O'Brien Kate,
// who has no number. The last row keeps brackets, a hash and a trailing blank, so nothing may be
// trimmed or tidied before dialling.
void TestContactWindows::dialHandsTheFieldAsItStands_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("typed"); // replaces the field's text unless null
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("dialled");
    QTest::newRow("button") << 1 << QString() << false << "602 123 456";
    QTest::newRow("Ctrl+V") << 4 << QString() << true << "602 987 654";
    QTest::newRow("plus and blanks kept") << 2 << QString() << false << "+420 602 555 111";
    QTest::newRow("empty number") << 5 << QString() << false << "";
    QTest::newRow("changed by the user")
        << 1 << "(0) 602-123 456 # " << true << "(0) 602-123 456 # ";
}

void TestContactWindows::dialHandsTheFieldAsItStands() {
    QFETCH(int, record);
    QFETCH(QString, typed);
    QFETCH(bool, byKey);
    QFETCH(QString, dialled);
    BrowserUnderTest b(BrowserKind::Phones);
    b.open();
    TForm15& w = phoneWindow(b);
    w.table().setRecNo(record);
    // Asks for null and not for empty, so a row could also clear the field by giving an empty
    // text.
    if (!typed.isNull()) {
        w.dialField()->selectAll();
        typeText(w.dialField(), typed);
    }
    if (byKey) {
        // A shortcut needs an active window, and activation happens some time after the request,
        // hence the wait.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The focus is moved to the list, because a text field would take Ctrl+V as paste.
        w.nameList()->setFocus();
        QTest::keyClick(w.nameList(), Qt::Key_V, Qt::ControlModifier);
    } else {
        w.dialButton()->click();
    }
    // One number must have been handed over, even for the empty field: a list with one empty text
    // is not equal to an empty list.
    QCOMPARE(b.fixture.fakes.dialer.numbers(), QStringList{dialled});
    QVERIFY(b.fixture.fakes.messages.messages().isEmpty());
}

void TestContactWindows::dialFieldFollowsTheCurrentRecord() {
    BrowserUnderTest b(BrowserKind::Phones);
    b.open();
    TForm15& w = phoneWindow(b);
    QCOMPARE(w.dialField()->text(), QStringLiteral("602 123 456"));
    // Text typed over the number belongs to the moment and must give way once another record
    // becomes current.
    w.dialField()->setText(QStringLiteral("jiné"));
    w.navigator()->button(RecordNavigator::Next)->click();
    QCOMPARE(w.dialField()->text(), QStringLiteral("+420 602 555 111"));
    w.searchSwitch()->click();
    search(w, 0, QStringLiteral("o'"));
    // The search lands on O'Brien Kate, who has no number, so the previous number must not stay in
    // the field.
    QCOMPARE(w.dialField()->text(), QString());
    // Ctrl+V in the dial field itself pastes rather than dials.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.dialField()->setFocus();
    QTest::keyClick(w.dialField(), Qt::Key_V, Qt::ControlModifier);
    // No dialling has happened in this test, so a single entry would mean the shortcut won over
    // the paste.
    QVERIFY(b.fixture.fakes.dialer.numbers().isEmpty());
}

// The module outlives the window, so its table can be asked after close(). Constructing the area
// codes browser fills the file but leaves the module's table shut until the window opens.
void TestContactWindows::modulesTablesCloseWithTheirWindows() {
    BrowserUnderTest phones(BrowserKind::Phones);
    phones.open();
    QVERIFY(phones.phones.table().isOpen());
    phones.close();
    QVERIFY(!phones.phones.table().isOpen());

    BrowserUnderTest codes(BrowserKind::AreaCodes);
    QVERIFY(!codes.areaCodes.table().isOpen());
    codes.open();
    QVERIFY(codes.areaCodes.table().isOpen());
    codes.close();
    QVERIFY(!codes.areaCodes.table().isOpen());
}

void TestContactWindows::editorChangesShowInTheList() {
    BrowserUnderTest b(BrowserKind::Phones);
    b.open();
    b.fixture.dispatcher.beforeShow = [](QDialog& dialog) {
        // showModal() calls the hook before exec(), so the work is queued and runs once the
        // dialog's own event loop has started. With the dialog as the timer's context, the call is
        // dropped if the dialog is destroyed first.
        QTimer::singleShot(0, &dialog, [&dialog] {
            auto& editor = static_cast<TForm16&>(dialog);
            QLineEdit* name = editor.lineEdit(ContactField::Prijmeni);
            name->selectAll();
            typeText(name, QStringLiteral("Nováková Jana"));
            // Closing stores the record and ends exec(), which lets the click on the edit button
            // return.
            editor.closeButton()->click();
        });
    };
    // Does not return until the editor has closed, so the checks below see the finished change.
    b.window->editButton()->click();
    QCOMPARE(b.fixture.dispatcher.shown, QStringList{"TForm16"});
    QCOMPARE(b.listed().first(), QStringLiteral("Nováková Jana"));
    QCOMPARE(b.shownName(), QStringLiteral("Nováková Jana"));
    // Checks the stored table too, since the list and the shown field could agree with each other
    // without the change being written.
    QCOMPARE(contactColumn(phoneListFileName(), ContactField::Prijmeni).first(),
             QStringLiteral("Nováková Jana"));
}

// These cases need real widgets, focus and shortcuts, so the full application object is used.
QTEST_MAIN(TestContactWindows)
#include "tst_contact_windows.moc"
