// The contacts' search: literal, case-blind prefixes over the three tables, and the switch.
#include "contacts/module/contact_modules.h"
#include "contacts/module/contact_tables.h"
#include "contacts/module/prefix_search.h"
#include "platform/error.h"
#include "storage/data_folders.h"
#include "tests/contacts/contacts_fixture.h"

#include <QStandardPaths>
#include <QTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Walks the records the table currently lets through, so with a search on it returns just the
// matches, in table order. It moves the cursor and leaves it at the end.
QStringList visible(Table& table, const QString& field) {
    QStringList values;
    for (table.first(); !table.eof(); table.next())
        values << table.asString(field);
    return values;
}

// Needs a living TempProgramFolder, which the callers create first.
void fillAll() {
    fillPhoneList();
    fillAddresses();
    fillAreaCodes();
}

} // namespace

// Each test that touches tables makes its own program folder and fills it anew, so no test sees
// records or filters left by another.
class TestPrefixSearch : public QObject {
    Q_OBJECT
private slots:
    // Must come before any path is asked for: from then on QStandardPaths names test locations
    // instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void beginsWithIsLiteralAndCaseBlind_data();
    void beginsWithIsLiteralAndCaseBlind();
    void searchKeepsMatchingRecordsInStoredOrder_data();
    void searchKeepsMatchingRecordsInStoredOrder();
    void switchRestoresTheLastSearch();
    void switchOnBeforeAnySearchKeepsAll();
    void unknownFieldIsRefused();
    void phoneModuleReopensAndClosesItsTable();
};

void TestPrefixSearch::beginsWithIsLiteralAndCaseBlind_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("matches");
    QTest::newRow("lower finds mixed") << "Novák Jan"
                                       << "nov" << true;
    QTest::newRow("lower finds upper") << "NOVOTNÁ Eva"
                                       << "nov" << true;
    // Contains "nov", but not at the start, so a plain substring search would fail here.
    QTest::newRow("inside is no prefix") << "Jan Novák"
                                         << "nov" << false;
    // This row and the next need case folding beyond ASCII, in both directions: value against
    // prefix and prefix against value.
    QTest::newRow("Č upper by lower") << "ČERMÁK"
                                      << "čer" << true;
    QTest::newRow("Č lower by upper") << "čermák"
                                      << "ČER" << true;
    // Case is ignored, accents are not: C and Č stay different letters, as do A and Á in the
    // "novotna" row.
    QTest::newRow("C is not Č") << "Cermak"
                                << "čer" << false;
    QTest::newRow("Š and Ť") << "Šťastná"
                             << "ŠŤA" << true;
    QTest::newRow("Ž") << "Žofie"
                       << "žo" << true;
    QTest::newRow("Á against A") << "NOVOTNÁ"
                                 << "novotna" << false;
    QTest::newRow("apostrophe") << "O'Brien"
                                << "o'b" << true;
    // The apostrophe has to match itself; "x" in its place is no match.
    QTest::newRow("apostrophe not any letter") << "Oxbrien"
                                               << "o'b" << false;
    QTest::newRow("percent literal") << "100% jistota"
                                     << "100%" << true;
    // As a wildcard, "10%" would match "1000 jistota". Taken literally, the third character is "0"
    // against "%", so it does not.
    QTest::newRow("percent no wildcard") << "1000 jistota"
                                         << "10%" << false;
    QTest::newRow("underscore literal") << "a_b"
                                        << "a_" << true;
    // A one-character wildcard would let "a_" match "ab"; the literal underscore does not equal
    // "b".
    QTest::newRow("underscore no wildcard") << "ab"
                                            << "a_" << false;
    QTest::newRow("star no wildcard") << "Novák"
                                      << "*" << false;
    QTest::newRow("star literal") << "*Novák"
                                  << "*" << true;
    // Numbers are compared as plain text from the first character, so the country code is not
    // skipped.
    QTest::newRow("602 against +420") << "+420 602 555 111"
                                      << "602" << false;
    QTest::newRow("empty keeps all") << "Novák"
                                     << "" << true;
    // The value ends before the prefix does, which is no match even though all its letters agree.
    QTest::newRow("longer than value") << "Nov"
                                       << "Novák" << false;
}

void TestPrefixSearch::beginsWithIsLiteralAndCaseBlind() {
    QFETCH(QString, value);
    QFETCH(QString, prefix);
    QFETCH(bool, matches);
    QCOMPARE(beginsWith(value, prefix), matches);
}

void TestPrefixSearch::searchKeepsMatchingRecordsInStoredOrder_data() {
    using namespace ContactField;
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The field read back for the comparison, which can differ from the field searched.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("expected");
    const QString phones = phoneListFileName();
    const QString addresses = addressFileName();
    const QString codes = areaCodeFileName();
    // "Jan Novák" is in this table too, as the empty-text row shows, but is left out because the
    // name does not begin with "nov".
    QTest::newRow("phone name nov")
        << phones << Prijmeni << "nov" << Prijmeni << QStringList{"Novák Jan", "NOVOTNÁ Eva"};
    QTest::newRow("phone number 602")
        << phones << Telefon << "602" << Telefon << QStringList{"602 123 456", "602 987 654"};
    QTest::newRow("phone apostrophe")
        << phones << Prijmeni << "o'brien" << Prijmeni << QStringList{"O'Brien Kate"};
    // No name begins with a percent sign, so nothing is left; as a wildcard it would keep all six.
    QTest::newRow("phone percent") << phones << Prijmeni << "%" << Prijmeni << QStringList{};
    QTest::newRow("phone accented upper")
        << phones << Prijmeni << "ŠŤASTNÁ" << Prijmeni << QStringList{"Šťastná Žofie"};
    QTest::newRow("phone empty text keeps all")
        << phones << Prijmeni << "" << Prijmeni
        << QStringList{"Novák Jan",   "Jan Novák",    "NOVOTNÁ Eva",
                       "Čermák Petr", "O'Brien Kate", "Šťastná Žofie"};
    QTest::newRow("address surname nov")
        << addresses << Prijmeni << "nov" << Prijmeni << QStringList{"Novák", "NOVOTNÁ"};
    // Searches the first name but reads the surname, which shows that the filter works on whole
    // records.
    QTest::newRow("address first name ž")
        << addresses << Jmeno << "ž" << Prijmeni << QStringList{"Šťastná"};
    QTest::newRow("address apostrophe")
        << addresses << Prijmeni << "O'" << Prijmeni << QStringList{"O'Brien"};
    QTest::newRow("area town ústí")
        << codes << Mesto << "ústí" << Mesto << QStringList{"Ústí nad Labem", "Ústí nad Orlicí"};
    QTest::newRow("area town čes")
        << codes << Mesto << "ČES" << Mesto << QStringList{"Česká Lípa", "České Budějovice"};
    // The code picks out three of the six towns. České Budějovice, found by "ČES" above, is
    // missing here because its code begins otherwise.
    QTest::newRow("area code 04") << codes << Predvolba << "04" << Mesto
                                  << QStringList{"Česká Lípa", "Ústí nad Labem", "Ústí nad Orlicí"};
    QTest::newRow("area underscore") << codes << Mesto << "_" << Mesto << QStringList{};
}

void TestPrefixSearch::searchKeepsMatchingRecordsInStoredOrder() {
    QFETCH(QString, file);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QStringList, expected);
    // Created before the tables are filled and, being declared first, removed only after the
    // search and the table are gone.
    TempProgramFolder folder;
    fillAll();
    Table table;
    table.open(contactsFolder(), file);
    PrefixSearch search(table);
    search.search(field, text);
    // Holds for the empty text too: such a search is on although it hides nothing.
    QVERIFY(search.isOn());
    QCOMPARE(visible(table, shown), expected);
}

void TestPrefixSearch::switchRestoresTheLastSearch() {
    TempProgramFolder folder;
    fillPhoneList();
    Table table;
    table.open(contactsFolder(), phoneListFileName());
    PrefixSearch search(table);
    search.search(ContactField::Prijmeni, QStringLiteral("nov"));
    // Switching off shows all six records again but keeps field and text, so switching on can
    // bring the same two names back.
    search.setOn(false);
    QCOMPARE(table.recordCount(), 6);
    search.setOn(true);
    QCOMPARE(visible(table, ContactField::Prijmeni), QStringList({"Novák Jan", "NOVOTNÁ Eva"}));

    // A new search replaces the last one, on another field.
    search.search(ContactField::Telefon, QStringLiteral("777"));
    // Off and on again makes the result come from the remembered pair: it must be Telefon and
    // "777", not the earlier surname search.
    search.setOn(false);
    search.setOn(true);
    QCOMPARE(visible(table, ContactField::Prijmeni), QStringList({"NOVOTNÁ Eva"}));
    QCOMPARE(search.field(), ContactField::Telefon);
    QCOMPARE(search.text(), QStringLiteral("777"));
}

void TestPrefixSearch::switchOnBeforeAnySearchKeepsAll() {
    TempProgramFolder folder;
    fillAreaCodes();
    Table table;
    table.open(contactsFolder(), areaCodeFileName());
    PrefixSearch search(table);
    // No field has been chosen yet, so the switch has nothing to filter by: it reports on while
    // all six records stay visible.
    search.setOn(true);
    QVERIFY(search.isOn());
    QCOMPARE(table.recordCount(), 6);
}

void TestPrefixSearch::unknownFieldIsRefused() {
    TempProgramFolder folder;
    fillAreaCodes();
    Table table;
    table.open(contactsFolder(), areaCodeFileName());
    PrefixSearch search(table);
    // Telefon is a field of the phone list, not of the area codes. The refused search must leave
    // no trace: the switch stays off and the table unfiltered.
    QVERIFY_THROWS_EXCEPTION(StorageError, search.search(QStringLiteral("Telefon"), "0"));
    QVERIFY(!search.isOn());
    QCOMPARE(table.recordCount(), 6);
}

void TestPrefixSearch::phoneModuleReopensAndClosesItsTable() {
    TempProgramFolder folder;
    fillPhoneList();
    TDataModule14 phones;
    QVERIFY(!phones.table().isOpen());
    phones.open();
    // The flag serves as a marker. It survives a second open(), so that call did nothing; after
    // close() and open() it is gone, so the table was really opened afresh.
    phones.table().setFiltered(true);
    phones.open(); // an open table stays as it is
    QVERIFY(phones.table().isFiltered());
    phones.close();
    phones.open();
    QVERIFY(!phones.table().isFiltered());
    QCOMPARE(phones.table().recordCount(), 6);

    TDataModule19 codes;
    QVERIFY(!codes.table().isOpen());
    // Only the absence of the file matters, so the result of remove() is not looked at.
    QFile::remove(folder.filePath(QStringLiteral("RiVa Data/Predvlby.db")));
    QVERIFY_THROWS_EXCEPTION(StorageError, codes.open());
}

// No window is shown here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestPrefixSearch)
#include "tst_prefix_search.moc"
