// The delivered area codes: every district town present once, each with a code of the numbering
// before 2002 that belongs to its part of the country.
#include "contacts/module/contact_tables.h"
#include "storage/data_folders.h"
#include "storage/table.h"
#include "tests/support/temp_program_folder.h"

#include <QCollator>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Both fields are text, which keeps the leading zero of a code.
struct Town {
    QString name;
    QString code;
};

// Keeps the stored order, which the alphabetical test depends on. Each caller creates its
// TempProgramFolder first.
QVector<Town> deliveredTowns() {
    Table table;
    table.open(contactsFolder(), areaCodeFileName());
    QVector<Town> towns;
    for (table.first(); !table.eof(); table.next())
        towns.append(
            {table.asString(ContactField::Mesto), table.asString(ContactField::Predvolba)});
    return towns;
}

// The first digits of the old codes by the part of the country: 01 west Bohemia, 02 Prague and
// around, 03 central and south Bohemia, 04 north and east Bohemia, 05 Brno and around,
// 06 Moravia east and north, the Vysočina and the south-west of Moravia.
const QHash<QString, QString>& districtTownGroups() {
    // The lambda runs once, on the first call, and later calls share the result. The hash leads
    // from a town to its group, so a town put into two groups would keep just the later one.
    static const QHash<QString, QString> groups = [] {
        QHash<QString, QString> g;
        const auto put = [&g](const QString& group, const QStringList& towns) {
            for (const QString& town : towns)
                g.insert(town, group);
        };
        put("01", {"Domažlice", "Cheb", "Karlovy Vary", "Klatovy", "Plzeň", "Rokycany", "Sokolov",
                   "Tachov"});
        put("02", {"Praha", "Mělník"});
        put("03", {"Benešov",       "Beroun",
                   "Kladno",        "Kolín",
                   "Kutná Hora",    "Mladá Boleslav",
                   "Nymburk",       "Příbram",
                   "Rakovník",      "České Budějovice",
                   "Český Krumlov", "Jindřichův Hradec",
                   "Pelhřimov",     "Písek",
                   "Prachatice",    "Strakonice",
                   "Tábor",         "Chomutov",
                   "Louny",         "Most"});
        put("04", {"Česká Lípa", "Děčín", "Jablonec nad Nisou", "Liberec", "Litoměřice", "Teplice",
                   "Ústí nad Labem", "Hradec Králové", "Chrudim", "Jičín", "Náchod", "Pardubice",
                   "Rychnov nad Kněžnou", "Semily", "Svitavy", "Trutnov", "Ústí nad Orlicí",
                   "Havlíčkův Brod"});
        put("05", {"Blansko", "Brno", "Prostějov", "Vyškov"});
        put("06", {"Břeclav",          "Hodonín",          "Jihlava",       "Kroměříž",
                   "Třebíč",           "Uherské Hradiště", "Zlín",          "Znojmo",
                   "Žďár nad Sázavou", "Bruntál",          "Frýdek-Místek", "Jeseník",
                   "Karviná",          "Nový Jičín",       "Olomouc",       "Opava",
                   "Ostrava",          "Přerov",           "Šumperk",       "Vsetín"});
        return g;
    }();
    return groups;
}

} // namespace

// Each case makes its own program folder and reads the table anew, so the cases do not depend on
// one another's order.
class TestAreaCodeTable : public QObject {
    Q_OBJECT
private slots:
    void everyRowIsATownWithAnOldCode();
    void everyDistrictTownIsThereOnceInItsGroup();
    void regionalCitiesHaveTheirKnownCodes_data();
    void regionalCitiesHaveTheirKnownCodes();
    void townsAreInCzechAlphabeticalOrder();
};

void TestAreaCodeTable::everyRowIsATownWithAnOldCode() {
    TempProgramFolder folder;
    const QVector<Town> towns = deliveredTowns();
    // A lower bound lets the table grow. It also keeps an empty table from passing, since the loop
    // below would then check nothing.
    QVERIFY(towns.size() >= 90);
    // A leading 0, then the group digit 1 to 6, then at most two digits.
    const QRegularExpression oldCode(QStringLiteral("^0[1-6]\\d{0,2}$"));
    QSet<QString> seen;
    for (const Town& town : towns) {
        // A stray blank would make "Brno " a different name from "Brno", hide a duplicate and
        // break the lookups by town.
        QVERIFY2(!town.name.isEmpty() && town.name == town.name.trimmed(), qPrintable(town.name));
        // The pattern allows two to four digits in all: 02, 038 and 0425 pass, while 07 fails on
        // its second digit and 04251 on its length.
        QVERIFY2(oldCode.match(town.code).hasMatch(), qPrintable(town.name + " " + town.code));
        // The name is added after this check, so a duplicate fails at its second row and the
        // message tells which town it is.
        QVERIFY2(!seen.contains(town.name), qPrintable(town.name));
        seen.insert(town.name);
        // Only Prague and Brno had the short two-digit codes.
        if (town.code.size() == 2)
            QVERIFY2(town.name == "Praha" || town.name == "Brno", qPrintable(town.name));
    }
}

// Walks from the expected towns to the delivered ones. A missing town or a code from another group
// fails, but further towns in the table are allowed.
void TestAreaCodeTable::everyDistrictTownIsThereOnceInItsGroup() {
    TempProgramFolder folder;
    // A repeated name would overwrite the earlier code here, so this map cannot reveal duplicates.
    // everyRowIsATownWithAnOldCode() looks for those.
    QHash<QString, QString> delivered;
    for (const Town& town : deliveredTowns())
        delivered.insert(town.name, town.code);
    const QHash<QString, QString>& groups = districtTownGroups();
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        QVERIFY2(delivered.contains(it.key()), qPrintable(it.key()));
        // The value is the two-digit group, so Liberec with 048 passes for group 04. contains() is
        // checked first, because value() gives an empty text for a missing town and the message
        // would then mislead.
        QVERIFY2(delivered.value(it.key()).startsWith(it.value()),
                 qPrintable(it.key() + " " + delivered.value(it.key())));
    }
}

// Whole codes are compared here, where the group test looks at the first two digits alone. Each
// row runs the test once, and its values must follow the order of the columns.
void TestAreaCodeTable::regionalCitiesHaveTheirKnownCodes_data() {
    QTest::addColumn<QString>("town");
    QTest::addColumn<QString>("code");
    QTest::newRow("Praha") << "Praha"
                           << "02";
    QTest::newRow("Brno") << "Brno"
                          << "05";
    QTest::newRow("Ostrava") << "Ostrava"
                             << "069";
    QTest::newRow("Plzeň") << "Plzeň"
                           << "019";
    QTest::newRow("Olomouc") << "Olomouc"
                             << "068";
    QTest::newRow("Liberec") << "Liberec"
                             << "048";
    QTest::newRow("Hradec Králové") << "Hradec Králové"
                                    << "049";
    QTest::newRow("Pardubice") << "Pardubice"
                               << "040";
    QTest::newRow("České Budějovice") << "České Budějovice"
                                      << "038";
    QTest::newRow("Ústí nad Labem") << "Ústí nad Labem"
                                    << "047";
    QTest::newRow("Karlovy Vary") << "Karlovy Vary"
                                  << "017";
    QTest::newRow("Jihlava") << "Jihlava"
                             << "066";
    QTest::newRow("Zlín") << "Zlín"
                          << "067";
}

void TestAreaCodeTable::regionalCitiesHaveTheirKnownCodes() {
    QFETCH(QString, town);
    QFETCH(QString, code);
    TempProgramFolder folder;
    // Gathers all codes stored for the town instead of stopping at the first. A missing town gives
    // an empty list and a doubled one gives two entries, and both differ from the single expected
    // code.
    QStringList codes;
    for (const Town& t : deliveredTowns())
        if (t.name == town)
            codes << t.code;
    QCOMPARE(codes, QStringList{code});
}

void TestAreaCodeTable::townsAreInCzechAlphabeticalOrder() {
    TempProgramFolder folder;
    QStringList names;
    for (const Town& town : deliveredTowns())
        names << town.name;
    // Czech order differs from plain character order: Ch follows H, so Cheb belongs after Hradec
    // Králové, and Č follows C. Comparing the strings directly would put Cheb before Hradec
    // Králové and Ústí nad Labem after Žďár nad Sázavou's neighbours in Z.
    QCollator czech{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    QStringList sorted = names;
    // Names the collator holds equal keep their delivered order, so a tie does not fail the
    // comparison.
    std::stable_sort(sorted.begin(), sorted.end(), czech);
    QCOMPARE(names, sorted);
}

// The cases read a table and show no window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestAreaCodeTable)
#include "tst_area_code_table.moc"
