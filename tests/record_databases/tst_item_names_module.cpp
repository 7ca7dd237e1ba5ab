#include "record_databases/module/item_names_module.h"
#include "record_databases/module/item_names_propagation.h"
#include "tests/record_databases/fake_item_name_targets.h"
#include "tests/record_databases/item_name_rows.h"
#include "tests/support/temp_program_folder.h"

#include "platform/error.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

const QString Hyphens20 = QStringLiteral("--------------------");

} // namespace

class TestItemNamesModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void emptyNamesShowPlaceholders_data();
    void emptyNamesShowPlaceholders();
    void namesOfBothGroupsAreLoaded();
    void missingItemNameTableFails();

    void souborOpensAndReportsBusy();
    void failedSouborEndsBusy();

    void propagationNumbers_data();
    void propagationNumbers();
};

void TestItemNamesModule::emptyNamesShowPlaceholders_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("withoutRow");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("group 1, empty row") << 1 << false << "Skupina databáze 1"
                                        << "Skupina dat. 1";
    QTest::newRow("group 2, empty row") << 2 << false << "Skupina databáze 2"
                                        << "Skupina dat. 2";
    QTest::newRow("group 1, no row") << 1 << true << "Skupina databáze 1"
                                     << "Skupina dat. 1";
    QTest::newRow("group 2, no row") << 2 << true << "Skupina databáze 2"
                                     << "Skupina dat. 2";
}

void TestItemNamesModule::emptyNamesShowPlaceholders() {
    QFETCH(int, group);
    QFETCH(bool, withoutRow);
    QFETCH(QString, title);
    QFETCH(QString, button);
    TempProgramFolder folder;
    if (withoutRow)
        removeItemNameRows(group);

    TDataModule12 module;
    FakeItemNameTargets targets;
    module.NastavitPolozky(targets);

    QCOMPARE(targets.title.value(group), title);
    QCOMPARE(targets.button.value(group), button);
    QCOMPARE(targets.entry.value(FakeItemNameTargets::key(group, 1)),
             QStringLiteral("1. --------------------"));
    QCOMPARE(targets.chart.value(FakeItemNameTargets::key(group, 12)),
             QStringLiteral("12. --------------------"));
    for (int n = 1; n <= 12; ++n) {
        const QString placeholder = QString::number(n) + QStringLiteral(". ") + Hyphens20;
        QCOMPARE(targets.entry.value(FakeItemNameTargets::key(group, n)), placeholder);
        QCOMPARE(targets.chart.value(FakeItemNameTargets::key(group, n)), placeholder);
    }
    QVERIFY(!module.table().isOpen());
}

void TestItemNamesModule::namesOfBothGroupsAreLoaded() {
    TempProgramFolder folder;
    writeItemNames(1, {{"St 0", "Domácnost"},
                       {"String 80", "Domov"},
                       {"String 1", "Nákupy"},
                       {"String 12", QString(100, QChar(u'ž'))}});
    writeItemNames(2, {{"St 0", "Chalupa"}, {"String 3", "Auto"}});

    TDataModule12 module;
    FakeItemNameTargets targets;
    module.NastavitPolozky(targets);

    QCOMPARE(targets.title.value(1), QStringLiteral("Domácnost"));
    QCOMPARE(targets.button.value(1), QStringLiteral("Domov"));
    QCOMPARE(targets.title.value(2), QStringLiteral("Chalupa"));
    QCOMPARE(targets.button.value(2), QStringLiteral("Skupina dat. 2"));

    const QMap<int, QString> expected = {
        {FakeItemNameTargets::key(1, 1), "Nákupy"},
        {FakeItemNameTargets::key(1, 2), "2. " + Hyphens20},
        {FakeItemNameTargets::key(1, 12), QString(100, QChar(u'ž'))},
        {FakeItemNameTargets::key(2, 3), "Auto"},
        {FakeItemNameTargets::key(2, 1), "1. " + Hyphens20},
        {FakeItemNameTargets::key(2, 12), "12. " + Hyphens20},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QCOMPARE(targets.entry.value(it.key()), it.value());
        QCOMPARE(targets.chart.value(it.key()), it.value());
    }
    // Names are only shown: the tables keep empty fields empty.
    QCOMPARE(readItemNames(2, {"String 80"}).first.value("String 80"), QString());
}

void TestItemNamesModule::missingItemNameTableFails() {
    TempProgramFolder folder;
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Data/Položky2.db"))));
    TDataModule12 module;
    FakeItemNameTargets targets;
    QVERIFY_THROWS_EXCEPTION(StorageError, module.NastavitPolozky(targets));
}

void TestItemNamesModule::souborOpensAndReportsBusy() {
    TempProgramFolder folder;
    writeItemNames(2, {{"St 0", "Chalupa"}});
    TDataModule12 module;
    QSignalSpy status(&module, &TDataModule12::statusText);
    QSignalSpy busy(&module, &TDataModule12::busyChanged);

    module.Soubor(QStringLiteral("Položky2.db"));

    QVERIFY(module.table().isOpen());
    QCOMPARE(module.table().tableName(), QStringLiteral("Položky2.db"));
    QCOMPARE(module.table().asString(QStringLiteral("St 0")), QStringLiteral("Chalupa"));
    QCOMPARE(status.size(), 2);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Otevírám databázi..."));
    QCOMPARE(status.at(1).at(0).toString(), QString());
    QCOMPARE(busy.size(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);

    // Switching drops the filter a previous user left on.
    module.table().setFilter([](const Table&, int) { return false; });
    module.table().setFiltered(true);
    module.Soubor(QStringLiteral("Položky1.db"));
    QVERIFY(!module.table().isFiltered());
    QCOMPARE(module.table().recordCount(), 1);
}

void TestItemNamesModule::failedSouborEndsBusy() {
    TempProgramFolder folder;
    TDataModule12 module;
    QSignalSpy busy(&module, &TDataModule12::busyChanged);
    QVERIFY_THROWS_EXCEPTION(StorageError, module.Soubor(QStringLiteral("Chybí.db")));
    QVERIFY(!module.table().isOpen());
    QCOMPARE(busy.size(), 2);
    QCOMPARE(busy.last().at(0).toBool(), false);
}

void TestItemNamesModule::propagationNumbers_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("calls");
    const QStringList none;

    QTest::newRow("JPNeni 0") << "JPNeni" << 0 << QStringList{"title 1 Skupina databáze 1"};
    QTest::newRow("JPNeni01 0") << "JPNeni01" << 0 << QStringList{"title 2 Skupina databáze 2"};
    QTest::newRow("JPNeni 101") << "JPNeni" << 101 << QStringList{"button 1 Skupina dat. 1"};
    QTest::newRow("JPNeni01 101") << "JPNeni01" << 101 << QStringList{"button 2 Skupina dat. 2"};
    QTest::newRow("JPNeni 7") << "JPNeni" << 7 << QStringList{"entry 1 7 7. " + Hyphens20};
    QTest::newRow("JPNeni01 12") << "JPNeni01" << 12 << QStringList{"entry 2 12 12. " + Hyphens20};
    QTest::newRow("JPNeniG 1") << "JPNeniG" << 1 << QStringList{"chart 1 1 1. " + Hyphens20};
    QTest::newRow("JPNeniG01 10") << "JPNeniG01" << 10
                                  << QStringList{"chart 2 10 10. " + Hyphens20};
    QTest::newRow("JPproG 5") << "JPproG" << 5 << QStringList{"chart 1 5 Chata"};
    QTest::newRow("JPproG01 3") << "JPproG01" << 3 << QStringList{"chart 2 3 Chata"};

    QTest::newRow("JPNeni -1") << "JPNeni" << -1 << none;
    QTest::newRow("JPNeni 13") << "JPNeni" << 13 << none;
    QTest::newRow("JPNeni 100") << "JPNeni" << 100 << none;
    QTest::newRow("JPNeni 102") << "JPNeni" << 102 << none;
    QTest::newRow("JPNeni01 13") << "JPNeni01" << 13 << none;
    QTest::newRow("JPNeniG 0") << "JPNeniG" << 0 << none;
    QTest::newRow("JPNeniG 101") << "JPNeniG" << 101 << none;
    QTest::newRow("JPNeniG01 13") << "JPNeniG01" << 13 << none;
    QTest::newRow("JPproG 0") << "JPproG" << 0 << none;
    QTest::newRow("JPproG 101") << "JPproG" << 101 << none;
    QTest::newRow("JPproG01 -1") << "JPproG01" << -1 << none;
}

void TestItemNamesModule::propagationNumbers() {
    QFETCH(QString, operation);
    QFETCH(int, number);
    QFETCH(QStringList, calls);
    FakeItemNameTargets targets;
    ItemNamePropagation propagation(targets);
    const QString text = QStringLiteral("Chata");

    if (operation == "JPNeni")
        propagation.JPNeni(number);
    else if (operation == "JPNeni01")
        propagation.JPNeni01(number);
    else if (operation == "JPNeniG")
        propagation.JPNeniG(number);
    else if (operation == "JPNeniG01")
        propagation.JPNeniG01(number);
    else if (operation == "JPproG")
        propagation.JPproG(number, text);
    else if (operation == "JPproG01")
        propagation.JPproG01(number, text);
    else
        QFAIL("unknown operation");

    QCOMPARE(targets.calls, calls);
}

QTEST_GUILESS_MAIN(TestItemNamesModule)
#include "tst_item_names_module.moc"
