// Month and record-database file names, month names and table numbers.
#include "storage/data_folders.h"

#include <QTest>

using namespace zlatkor;

class TestDataFolders : public QObject {
    Q_OBJECT
private slots:
    void months_data();
    void months();
    void recordFiles_data();
    void recordFiles();
    void groupFiles();
    void tableNumber_data();
    void tableNumber();
    void previousYearPrefix_data();
    void previousYearPrefix();
    void folders();
};

void TestDataFolders::months_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QString() << QString();
    QTest::newRow("1") << 1 << "Leden.db"
                       << "Leden";
    QTest::newRow("2") << 2 << "Unor.db"
                       << "Únor";
    QTest::newRow("3") << 3 << "Brezen.db"
                       << "Březen";
    QTest::newRow("4") << 4 << "Duben.db"
                       << "Duben";
    QTest::newRow("5") << 5 << "Kveten.db"
                       << "Květen";
    QTest::newRow("6") << 6 << "Cerven.db"
                       << "Červen";
    QTest::newRow("7") << 7 << "Cervenec.db"
                       << "Červenec";
    QTest::newRow("8") << 8 << "Srpen.db"
                       << "Srpen";
    QTest::newRow("9") << 9 << "Zari.db"
                       << "Září";
    QTest::newRow("10") << 10 << "Rijen.db"
                        << "Říjen";
    QTest::newRow("11") << 11 << "Listopad.db"
                        << "Listopad";
    QTest::newRow("12") << 12 << "Prosinec.db"
                        << "Prosinec";
    QTest::newRow("13") << 13 << QString() << QString();
    QTest::newRow("-1") << -1 << QString() << QString();
}

void TestDataFolders::months() {
    QFETCH(int, month);
    QFETCH(QString, file);
    QFETCH(QString, name);
    QCOMPARE(monthFileName(month), file);
    QCOMPARE(monthName(month), name);
}

void TestDataFolders::recordFiles_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::newRow("g1 1") << 1 << 1 << "Zaznam1.db";
    QTest::newRow("g1 9") << 1 << 9 << "Zaznam9.db";
    QTest::newRow("g1 10") << 1 << 10 << "Zaznam10.db";
    QTest::newRow("g1 12") << 1 << 12 << "Zaznam12.db";
    QTest::newRow("g2 1") << 2 << 1 << "Zaznam01.db";
    QTest::newRow("g2 9") << 2 << 9 << "Zaznam09.db";
    QTest::newRow("g2 10 keeps the zero") << 2 << 10 << "Zaznam010.db";
    QTest::newRow("g2 11") << 2 << 11 << "Zaznam011.db";
    QTest::newRow("g2 12") << 2 << 12 << "Zaznam012.db";
    QTest::newRow("number 0") << 1 << 0 << QString();
    QTest::newRow("number 13") << 2 << 13 << QString();
    QTest::newRow("group 0") << 0 << 1 << QString();
    QTest::newRow("group 3") << 3 << 1 << QString();
}

void TestDataFolders::recordFiles() {
    QFETCH(int, group);
    QFETCH(int, number);
    QFETCH(QString, file);
    QCOMPARE(recordFileName(group, number), file);
}

void TestDataFolders::groupFiles() {
    QCOMPARE(itemNameFileName(1), QStringLiteral("Položky1.db"));
    QCOMPARE(itemNameFileName(2), QStringLiteral("Položky2.db"));
    QCOMPARE(itemNameFileName(0), QString());
    QCOMPARE(itemNameFileName(3), QString());
    QCOMPARE(paymentFileName(1), QStringLiteral("PravPl1.db"));
    QCOMPARE(paymentFileName(3), QStringLiteral("PravPl3.db"));
    QCOMPARE(paymentFileName(0), QString());
    QCOMPARE(paymentFileName(4), QString());
}

void TestDataFolders::tableNumber_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("January") << "Leden.db" << 1;
    QTest::newRow("upper case") << "LEDEN.DB" << 1;
    QTest::newRow("mixed case") << "pRoSiNeC.Db" << 12;
    QTest::newRow("February") << "Unor.db" << 2;
    QTest::newRow("October") << "Rijen.db" << 10;
    QTest::newRow("group 1 first") << "Zaznam1.db" << 1;
    QTest::newRow("group 1 tenth") << "Zaznam10.db" << 10;
    QTest::newRow("group 1 twelfth") << "ZAZNAM12.DB" << 12;
    QTest::newRow("group 2 first") << "Zaznam01.db" << 1;
    QTest::newRow("group 2 ninth") << "zaznam09.db" << 9;
    QTest::newRow("group 2 tenth") << "Zaznam010.db" << 10;
    QTest::newRow("group 2 tenth upper") << "ZAZNAM010.DB" << 10;
    QTest::newRow("group 2 twelfth") << "Zaznam012.db" << 12;
    QTest::newRow("previous year") << "Data01\\Unor.db" << 0;
    QTest::newRow("previous year upper") << "DATA01\\LEDEN.DB" << 0;
    QTest::newRow("previous year record") << "Data01\\Zaznam010.db" << 0;
    QTest::newRow("forward-slash prefix") << "Data01/Leden.db" << 0;
    QTest::newRow("folder prefix") << "Data\\Leden.db" << 0;
    QTest::newRow("accented month") << "Únor.db" << 0;
    QTest::newRow("no extension") << "Leden" << 0;
    QTest::newRow("memo file") << "Leden.mb" << 0;
    QTest::newRow("trailing blank") << "Leden.db " << 0;
    QTest::newRow("group 1 thirteenth") << "Zaznam13.db" << 0;
    QTest::newRow("group 2 thirteenth") << "Zaznam013.db" << 0;
    QTest::newRow("zeroth") << "Zaznam0.db" << 0;
    QTest::newRow("two zeros") << "Zaznam001.db" << 0;
    QTest::newRow("sign") << "Zaznam+1.db" << 0;
    QTest::newRow("blank in name") << "Zaznam 1.db" << 0;
    QTest::newRow("item names") << "Položky1.db" << 0;
    QTest::newRow("payments") << "PravPl1.db" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestDataFolders::tableNumber() {
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(zlatkor::tableNumber(name), number);
}

void TestDataFolders::previousYearPrefix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("prefixed");
    QTest::newRow("canonical") << "Data01\\Leden.db" << true;
    QTest::newRow("lower case") << "data01\\leden.db" << true;
    QTest::newRow("forward slash") << "Data01/Leden.db" << true;
    QTest::newRow("bare") << "Leden.db" << false;
    QTest::newRow("prefix only") << "Data01\\" << true;
    QTest::newRow("no separator") << "Data01Leden.db" << false;
    QTest::newRow("other folder") << "Data02\\Leden.db" << false;
    QTest::newRow("whole path") << "Data\\Data01\\Leden.db" << false;
}

void TestDataFolders::previousYearPrefix() {
    QFETCH(QString, name);
    QFETCH(bool, prefixed);
    QCOMPARE(hasPreviousYearPrefix(name), prefixed);
}

void TestDataFolders::folders() {
    QCOMPARE(dataFolder(), QStringLiteral("Data"));
    QCOMPARE(previousYearFolder(), QStringLiteral("Data/Data01"));
    QCOMPARE(contactsFolder(), QStringLiteral("RiVa Data"));
    QCOMPARE(previousYearTableName(QStringLiteral("Unor.db")), QStringLiteral("Data01\\Unor.db"));
    QVERIFY(hasPreviousYearPrefix(previousYearTableName(monthFileName(3))));
}

QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_data_folders.moc"
