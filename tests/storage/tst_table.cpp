// Table: opening, row order, editing, bookmarks, filter, bulk walks and notifications.
#include "platform/error.h"
#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QtTest>

using namespace zlatkor;
using zlatkor::test::RawTableFile;

namespace {

QStringList treeOf(const QString& dir) {
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    entries.sort();
    return entries;
}

QStringList textsOf(Table& table) {
    QStringList texts;
    for (table.first(); !table.eof(); table.next())
        texts << table.asString(QStringLiteral("Text 80"));
    return texts;
}

QStringList textsInFile(const QString& name = QStringLiteral("Leden.db")) {
    Table table;
    table.open(QStringLiteral("Data"), name);
    return textsOf(table);
}

TableLayout ledgerWithout(const QString& field) {
    TableLayout layout = ledgerLayout();
    layout.fields.removeAt(layout.indexOf(field));
    return layout;
}

} // namespace

class TestTable : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openErrors_data();
    void openErrors();
    void caseInsensitiveOpen_data();
    void caseInsensitiveOpen();
    void rowOrderKeptAfterReopen_data();
    void rowOrderKeptAfterReopen();
    void manyInsertsAtOnePlaceRenumber();
    void unusedFieldsSurviveEdits();
    void cancel();
    void leavingANewRow_data();
    void leavingANewRow();
    void remove_data();
    void remove();
    void bookmarks();
    void filterAndRecordCount();
    void bulkRollbackAndCommit();
    void notificationsSuspended();
    void valueRules_data();
    void valueRules();
    void sixteenBitFieldOfAnOlderFile_data();
    void sixteenBitFieldOfAnOlderFile();
    void failedWritesChangeNothing_data();
    void failedWritesChangeNothing();
    void autoincrementNumbersNewRows();
    void appendRowsAsOneAfterAnother();
    void removeAllAndSumOfFile();
    void stateMachine();

private:
    // Data/Leden.db with the given informative texts, written through the engine.
    void makeLedger(const QStringList& texts);
    QString ledgerPath() const { return m_folder->filePath(QStringLiteral("Data/Leden.db")); }

    std::unique_ptr<test::TempProgramFolder> m_folder;
};

void TestTable::init() {
    m_folder = std::make_unique<test::TempProgramFolder>(true);
    QVERIFY(m_folder->isValid());
    QDir(m_folder->path()).mkpath(QStringLiteral("Data"));
}

void TestTable::cleanup() {
    m_folder.reset();
}

void TestTable::makeLedger(const QStringList& texts) {
    createTableFile(ledgerPath(), ledgerLayout());
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    for (const QString& text : texts) {
        table.append();
        table.setText(QStringLiteral("Text 80"), text);
        table.post();
    }
}

void TestTable::openErrors_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << ""
                                  << "Data"
                                  << "Tabulku Data/Leden.db nelze otevřít: soubor neexistuje";
    QTest::newRow("missing folder")
        << ""
        << "Data\\Data01"
        << "Tabulku Data/Data01/Leden.db nelze otevřít: soubor neexistuje";
    QTest::newRow("missing field") << "no Datum"
                                   << "Data"
                                   << "Tabulka Data/Leden.db nemá pole „Datum“";
    QTest::newRow("field of another kind") << "text Castka"
                                           << "Data"
                                           << "Tabulka Data/Leden.db má pole „Castka“ jiného typu";
    QTest::newRow("not a database")
        << "garbage"
        << "Data"
        << "Tabulku Data/Leden.db nelze otevřít: soubor je poškozený nebo to není tabulka\n"
           "(file is not a database)";
    QTest::newRow("database without the table")
        << "other table"
        << "Data"
        << "Tabulku Data/Leden.db nelze otevřít: soubor není tabulka";
}

void TestTable::openErrors() {
    QFETCH(QString, setup);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    if (setup == QLatin1String("no Datum")) {
        createTableFile(ledgerPath(), ledgerWithout(QStringLiteral("Datum")));
    } else if (setup == QLatin1String("text Castka")) {
        TableLayout layout = ledgerLayout();
        layout.fields[layout.indexOf(QStringLiteral("Castka"))].type = FieldType::Text;
        createTableFile(ledgerPath(), layout);
    } else if (setup == QLatin1String("garbage")) {
        QFile file(ledgerPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    } else if (setup == QLatin1String("other table")) {
        createTableFile(ledgerPath(), ledgerLayout());
        RawTableFile(ledgerPath()).exec(QStringLiteral("ALTER TABLE data RENAME TO other"));
    }
    const QStringList before = treeOf(m_folder->path());

    Table table;
    QSignalSpy resets(&table, &Table::dataReset);
    try {
        table.open(folder, QStringLiteral("Leden.db"));
        QFAIL("the table opened");
    } catch (const StorageError& error) {
        QCOMPARE(error.message(), message);
    }
    QVERIFY(!table.isOpen());
    QCOMPARE(resets.count(), 0);
    QCOMPARE(treeOf(m_folder->path()), before);
}

void TestTable::caseInsensitiveOpen_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("upper-case file") << "Data/Leden.db"
                                     << "Data"
                                     << "LEDEN.DB";
    QTest::newRow("previous year prefix") << "Data/Data01/Leden.db"
                                          << "DATA"
                                          << "Data01\\Leden.db";
    QTest::newRow("prefix in other case") << "Data/Data01/Unor.db"
                                          << "data"
                                          << "DATA01\\unor.DB";
    QTest::newRow("accented name") << "Data/Položky1.db"
                                   << "Data"
                                   << "POLOŽKY1.DB";
    QTest::newRow("folder with a blank") << "RiVa Data/TextData.db"
                                         << "riva DATA"
                                         << "textdata.db";
    QTest::newRow("forward slashes") << "Data/Data01/Zaznam010.db"
                                     << "data"
                                     << "data01/ZAZNAM010.DB";
}

void TestTable::caseInsensitiveOpen() {
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    const QString path = m_folder->filePath(file);
    QDir().mkpath(QFileInfo(path).path());
    const QString canonical = QFileInfo(path).fileName();
    const TableLayout* layout = nullptr;
    for (const DeliveredTable& delivered : deliveredTables()) {
        if (delivered.fileName == canonical)
            layout = delivered.layout;
    }
    QVERIFY(layout);
    createTableFile(path, *layout);

    Table table;
    table.open(folder, name);
    QVERIFY(table.isOpen());
    QCOMPARE(QFileInfo(table.filePath()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    QCOMPARE(table.fieldCount(), layout->fields.size());
}

void TestTable::rowOrderKeptAfterReopen_data() {
    QTest::addColumn<int>("aboveRecNo"); // 0 appends
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("above the first row") << 1 << QStringList{"Nový", "A", "B", "C", "D"};
    QTest::newRow("above the third row") << 3 << QStringList{"A", "B", "Nový", "C", "D"};
    QTest::newRow("above the last row") << 4 << QStringList{"A", "B", "C", "Nový", "D"};
    QTest::newRow("appended") << 0 << QStringList{"A", "B", "C", "D", "Nový"};
}

void TestTable::rowOrderKeptAfterReopen() {
    QFETCH(int, aboveRecNo);
    QFETCH(QStringList, expected);
    makeLedger({"A", "B", "C", "D"});
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    if (aboveRecNo > 0) {
        table.setRecNo(aboveRecNo);
        table.insert();
    } else {
        table.append();
    }
    table.setText(QStringLiteral("Text 80"), QStringLiteral("Nový"));
    table.post();
    QCOMPARE(table.recNo(), int(expected.indexOf("Nový")) + 1);
    QCOMPARE(textsOf(table), expected);
    table.close();
    QCOMPARE(textsInFile(), expected);
}

void TestTable::manyInsertsAtOnePlaceRenumber() {
    makeLedger({"A", "B"});
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.setRecNo(2);
    QStringList expected{"A"};
    for (int i = 1; i <= 40; ++i) {
        table.insert(); // above the row inserted just before
        table.setText(QStringLiteral("Text 80"), QStringLiteral("N%1").arg(i));
        table.post();
        expected.insert(1, QStringLiteral("N%1").arg(i));
    }
    expected << "B";
    QCOMPARE(textsOf(table), expected);
    table.close();
    QCOMPARE(textsInFile(), expected);
    RawTableFile raw(ledgerPath());
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(DISTINCT _order) FROM data")).toInt(), 42);
}

void TestTable::unusedFieldsSurviveEdits() {
    test::createLedgerFile(ledgerPath(), 3);
    const QString unused = QStringLiteral(
        "\"Vysoke Cislo\", \"BCD 2\", \"BCD 3\", \"BCD 5\", \"BCD 10\", \"Datum 2\", \"Cas - "
        "Time\", "
        "\"Time Stamp\", \"Memo Polozka 10\", \"Formated Memo 10\", \"Graph 10\", \"Ole 10\", "
        "\"Logical\", \"Autoincrement\", \"Bytes 2 20\", \"Binary 10\", \"Bytes\"");
    {
        RawTableFile raw(ledgerPath());
        raw.exec(QStringLiteral(
            "UPDATE data SET \"Vysoke Cislo\" = 123456, \"BCD 2\" = '12.34', \"BCD 3\" = '1.234', "
            "\"BCD 5\" = '0.00001', \"BCD 10\" = '1.0000000001', \"Datum 2\" = '2001-02-03', "
            "\"Cas - Time\" = '10:11:12', \"Time Stamp\" = '2001-02-03T04:05:06', "
            "\"Memo Polozka 10\" = 'skrytá poznámka', \"Formated Memo 10\" = 'fm', "
            "\"Graph 10\" = x'0102', \"Ole 10\" = x'03', \"Logical\" = 1, \"Autoincrement\" = 7, "
            "\"Bytes 2 20\" = x'04', \"Binary 10\" = x'05', \"Bytes\" = x'06' "
            "WHERE \"Kratky - Short\" = 2"));
    }
    RawTableFile before(ledgerPath());
    const QVector<QVariantList> expected =
        before.rows(QStringLiteral("SELECT %1 FROM data ORDER BY _order").arg(unused));

    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.setRecNo(2);
    QCOMPARE(table.value(QStringLiteral("Datum 2")), QVariant(QDate(2001, 2, 3)));
    QCOMPARE(table.value(QStringLiteral("Cas - Time")), QVariant(QTime(10, 11, 12)));
    QCOMPARE(table.value(QStringLiteral("Time Stamp")).toDateTime(),
             QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    QCOMPARE(table.value(QStringLiteral("Graph 10")), QVariant(QByteArray("\x01\x02")));
    QCOMPARE(table.asBool(QStringLiteral("Logical")), true);
    QCOMPARE(table.asInteger(QStringLiteral("Vysoke Cislo")), 123456);
    QCOMPARE(table.asString(QStringLiteral("BCD 2")), QStringLiteral("12.34"));

    table.edit();
    table.setText(QStringLiteral("Text 80"), QStringLiteral("Změněno"));
    table.setText(QStringLiteral("Text 2 100"), QStringLiteral("Doplněk"));
    table.setMoney(QStringLiteral("Castka"), Money::fromKoruny(-5));
    table.setMoney(QStringLiteral("Cena"), Money::fromUnits(1));
    table.setDate(QStringLiteral("Datum"), QDate(2009, 3, 1));
    table.setDouble(QStringLiteral("Cislo"), 255);
    table.setInteger(QStringLiteral("Kratky - Short"), 9);
    table.post();
    table.first();
    table.insert();
    table.setText(QStringLiteral("Text 80"), QStringLiteral("Nahoře"));
    table.post();
    table.close();

    RawTableFile after(ledgerPath());
    const QVector<QVariantList> rows =
        after.rows(QStringLiteral("SELECT %1 FROM data ORDER BY _order").arg(unused));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.mid(1), expected); // the new first row gets only its autoincrement number
    QCOMPARE(
        after.scalar(QStringLiteral("SELECT \"Text 80\" FROM data WHERE \"Kratky - Short\" = 9")),
        QVariant(QStringLiteral("Změněno")));
}

void TestTable::cancel() {
    makeLedger({"A", "B", "C"});
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.setRecNo(2);
    table.edit();
    table.setText(QStringLiteral("Text 80"), QStringLiteral("X"));
    QCOMPARE(table.asString(QStringLiteral("Text 80")), QStringLiteral("X"));
    table.cancel();
    QCOMPARE(table.state(), Table::State::Browse);
    QCOMPARE(table.asString(QStringLiteral("Text 80")), QStringLiteral("B"));

    QSignalSpy removed(&table, &Table::rowRemoved);
    table.insert();
    QCOMPARE(table.recordCount(), 4);
    table.setText(QStringLiteral("Text 80"), QStringLiteral("Y"));
    table.cancel();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toInt(), 1);
    QCOMPARE(table.recordCount(), 3);
    QCOMPARE(table.asString(QStringLiteral("Text 80")), QStringLiteral("B"));
    table.close();
    QCOMPARE(textsInFile(), QStringList({"A", "B", "C"}));
}

// Moving off a new row drops it when nobody filled it in and writes it otherwise; the move
// still lands on the row it aimed at.
void TestTable::leavingANewRow_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QStringList>("inFile");
    QTest::addColumn<QString>("landsOn");
    const QStringList untouched{"A", "B", "C"};
    const QStringList kept{"A", "N", "B", "C"};
    for (const bool typed : {false, true}) {
        const QStringList file = typed ? kept : untouched;
        const char* state = typed ? "typed" : "untouched";
        QTest::addRow("%s, next", state) << "next" << typed << file << "B";
        QTest::addRow("%s, prior", state) << "prior" << typed << file << "A";
        QTest::addRow("%s, first", state) << "first" << typed << file << "A";
        QTest::addRow("%s, last", state) << "last" << typed << file << "C";
        QTest::addRow("%s, third row", state) << "recno3" << typed << file << "B"; // as shown
        QTest::addRow("%s, another insert", state) << "insert" << typed << file << "";
    }
}

void TestTable::leavingANewRow() {
    QFETCH(QString, move);
    QFETCH(bool, typed);
    QFETCH(QStringList, inFile);
    QFETCH(QString, landsOn);
    makeLedger({"A", "B", "C"});
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.setRecNo(2);
    table.insert(); // above "B"
    if (typed)
        table.setText(QStringLiteral("Text 80"), QStringLiteral("N"));
    if (move == "next")
        table.next();
    else if (move == "prior")
        table.prior();
    else if (move == "first")
        table.first();
    else if (move == "last")
        table.last();
    else if (move == "recno3")
        table.setRecNo(3);
    else
        table.insert();
    QCOMPARE(table.asString(QStringLiteral("Text 80")), landsOn);
    table.cancel(); // the second insert's row, if any
    QCOMPARE(textsOf(table), inFile);
    table.close();
    QCOMPARE(textsInFile(), inFile);
}

void TestTable::remove_data() {
    QTest::addColumn<int>("recNo");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("currentAfter");
    QTest::newRow("first") << 1 << QStringList{"B", "C", "D"} << "B";
    QTest::newRow("middle") << 3 << QStringList{"A", "B", "D"} << "D";
    QTest::newRow("last") << 4 << QStringList{"A", "B", "C"} << "C";
}

void TestTable::remove() {
    QFETCH(int, recNo);
    QFETCH(QStringList, expected);
    QFETCH(QString, currentAfter);
    makeLedger({"A", "B", "C", "D"});
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    QSignalSpy deleted(&table, &Table::afterDelete);
    table.setRecNo(recNo);
    table.remove();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(table.asString(QStringLiteral("Text 80")), currentAfter);
    QCOMPARE(textsOf(table), expected);
    table.close();
    QCOMPARE(textsInFile(), expected);
}

void TestTable::bookmarks() {
    makeLedger({"A", "B", "C", "D"});
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.setRecNo(3);
    const Bookmark mark = table.bookmark();
    table.first();
    table.insert();
    table.setText(QStringLiteral("Text 80"), QStringLiteral("Nový"));
    table.post();
    QVERIFY(table.gotoBookmark(mark));
    QCOMPARE(table.asString(QStringLiteral("Text 80")), QStringLiteral("C"));
    QCOMPARE(table.recNo(), 4);

    table.setFilter([](const Table& t, int row) {
        return t.valueAt(row, QStringLiteral("Text 80")).toString() != QLatin1String("C");
    });
    table.setFiltered(true);
    QVERIFY(!table.bookmarkValid(mark));
    QVERIFY(!table.gotoBookmark(mark));
    table.setFiltered(false);
    QVERIFY(table.gotoBookmark(mark));
    table.remove();
    QVERIFY(!table.bookmarkValid(mark));
    QVERIFY(!table.gotoBookmark(mark));
}

void TestTable::filterAndRecordCount() {
    test::createLedgerFile(ledgerPath(), 10);
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    const int shortField = table.fieldIndex(QStringLiteral("Kratky - Short"));
    int divisor = 2;
    table.setFilter([&divisor, shortField](const Table& t, int row) {
        return t.valueAt(row, shortField).toInt() % divisor == 0;
    });
    table.setRecNo(3); // row 3 is hidden by the filter: the next shown row becomes current
    QSignalSpy resets(&table, &Table::dataReset);
    table.setFiltered(true);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(table.recordCount(), 5);
    QCOMPARE(table.asInteger(QStringLiteral("Kratky - Short")), 4);
    QCOMPARE(table.recNo(), 2);
    QCOMPARE(table.storedRowOfVisible(2), 5);
    QCOMPARE(table.visibleRowOfStored(4), -1);
    QStringList seen;
    for (table.first(); !table.eof(); table.next())
        seen << table.asString(QStringLiteral("Kratky - Short"));
    QCOMPARE(seen, QStringList({"2", "4", "6", "8", "10"}));
    for (table.last(); !table.bof(); table.prior())
        seen.removeLast();
    QVERIFY(seen.isEmpty());

    divisor = 5;
    table.refilter();
    QCOMPARE(table.recordCount(), 2);
    table.setFiltered(false);
    QCOMPARE(table.recordCount(), 10);
    QCOMPARE(table.storedRowCount(), 10);
}

void TestTable::bulkRollbackAndCommit() {
    test::createLedgerFile(ledgerPath(), 50);
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    auto renumberDownwards = [&table] {
        int number = table.recordCount();
        for (table.first(); !table.eof(); table.next()) {
            table.edit();
            table.setInteger(QStringLiteral("Kratky - Short"), number--);
        }
    };
    auto fileSum = [this] {
        RawTableFile raw(ledgerPath());
        return raw
            .scalar(QStringLiteral("SELECT \"Kratky - Short\" FROM data ORDER BY _order LIMIT 1"))
            .toInt();
    };

    table.beginBulk();
    renumberDownwards();
    QCOMPARE(fileSum(), 1); // nothing is committed while the walk is open
    table.rollbackBulk();
    QVERIFY(!table.inBulk());
    table.first();
    QCOMPARE(table.asInteger(QStringLiteral("Kratky - Short")), 1);
    QCOMPARE(fileSum(), 1);

    {
        BulkWalk walk(table);
        renumberDownwards();
    } // left without commit
    table.first();
    QCOMPARE(table.asInteger(QStringLiteral("Kratky - Short")), 1);
    QCOMPARE(fileSum(), 1);

    {
        BulkWalk walk(table);
        renumberDownwards();
        walk.commit();
    }
    table.first();
    QCOMPARE(table.asInteger(QStringLiteral("Kratky - Short")), 50);
    QCOMPARE(fileSum(), 50);
}

void TestTable::notificationsSuspended() {
    makeLedger({"A", "B", "C"});
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    QSignalSpy resets(&table, &Table::dataReset);
    QSignalSpy scrolls(&table, &Table::currentRowChanged);
    QSignalSpy changes(&table, &Table::rowChanged);
    QSignalSpy inserts(&table, &Table::rowInserted);
    QSignalSpy posts(&table, &Table::afterPost);
    QSignalSpy states(&table, &Table::stateChanged);

    table.disableControls();
    table.disableControls();
    for (table.first(); !table.eof(); table.next()) {
        table.edit();
        table.setText(QStringLiteral("Text 2 100"), QStringLiteral("auto"));
    }
    table.append();
    table.setText(QStringLiteral("Text 80"), QStringLiteral("D"));
    table.post();
    table.enableControls();
    QVERIFY(table.controlsDisabled());
    for (QSignalSpy* spy : {&resets, &scrolls, &changes, &inserts, &posts, &states})
        QCOMPARE(spy->count(), 0);
    table.enableControls();
    QVERIFY(!table.controlsDisabled());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(scrolls.count(), 1);
    QCOMPARE(changes.count() + inserts.count() + posts.count() + states.count(), 0);

    table.first();
    table.edit();
    table.setText(QStringLiteral("Text 80"), QStringLiteral("a"));
    table.post();
    QCOMPARE(posts.count(), 1);
    QVERIFY(changes.count() >= 1);

    // A suspended walk that only moved: the rows are as they were, so no reset.
    table.disableControls();
    for (table.first(); !table.eof(); table.next())
        table.edit(); // editing alone changes nothing
    table.enableControls();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(scrolls.count(), 3);
}

void TestTable::valueRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("inFile"); // invalid QVariant: the setter must refuse
    QTest::addColumn<bool>("refused");
    const QString x100(100, QLatin1Char('x'));
    QTest::newRow("text cut to the size")
        << "Text 80" << QVariant(x100) << QVariant(x100.left(80)) << false;
    QTest::newRow("text of the size kept")
        << "Text 2 100" << QVariant(x100) << QVariant(x100) << false;
    QTest::newRow("empty text is no value")
        << "Text 80" << QVariant(QString()) << QVariant() << false;
    QTest::newRow("smallest money")
        << "Castka" << QVariant(qint64(1)) << QVariant(qint64(1)) << false;
    QTest::newRow("negative smallest money")
        << "Cena" << QVariant(qint64(-1)) << QVariant(qint64(-1)) << false;
    QTest::newRow("large money") << "Castka" << QVariant(qint64(9000000000000000001LL))
                                 << QVariant(qint64(9000000000000000001LL)) << false;
    QTest::newRow("money typed") << "Castka" << QVariant(QStringLiteral("-1 234,5"))
                                 << QVariant(qint64(-12345000)) << false;
    QTest::newRow("money as double koruny")
        << "Castka" << QVariant(0.1) << QVariant(qint64(1000)) << false;
    QTest::newRow("money not a number")
        << "Castka" << QVariant(QStringLiteral("abc")) << QVariant() << true;
    QTest::newRow("date") << "Datum" << QVariant(QDate(2009, 2, 28))
                          << QVariant(QStringLiteral("2009-02-28")) << false;
    QTest::newRow("invalid date clears") << "Datum" << QVariant(QDate()) << QVariant() << false;
    QTest::newRow("running number past 16 bits")
        << "Kratky - Short" << QVariant(40000) << QVariant(qint64(40000)) << false;
    QTest::newRow("running number over 32 bits")
        << "Kratky - Short" << QVariant(qint64(1) << 31) << QVariant() << true;
    QTest::newRow("long over the top")
        << "Vysoke Cislo" << QVariant(qint64(1) << 31) << QVariant() << true;
    QTest::newRow("logical") << "Logical" << QVariant(true) << QVariant(qint64(1)) << false;
    QTest::newRow("number") << "Cislo" << QVariant(16711680.0) << QVariant(16711680.0) << false;
}

void TestTable::valueRules() {
    QFETCH(QString, field);
    QFETCH(QVariant, input);
    QFETCH(QVariant, inFile);
    QFETCH(bool, refused);
    test::createLedgerFile(ledgerPath(), 1);
    const QString select = QStringLiteral("SELECT \"%1\" FROM data").arg(field);
    const QVariant original = RawTableFile(ledgerPath()).scalar(select);

    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.edit();
    if (refused) {
        QVERIFY_THROWS_EXCEPTION(StorageError, table.setValue(field, input));
        QCOMPARE(table.state(), Table::State::Edit);
        table.post();
        QCOMPARE(RawTableFile(ledgerPath()).scalar(select), original);
        return;
    }
    table.setValue(field, input);
    table.post();
    const QVariant inMemory = table.value(field);
    QCOMPARE(RawTableFile(ledgerPath()).scalar(select), inFile);
    table.close();
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    QCOMPARE(table.value(field), inMemory);
}

void TestTable::sixteenBitFieldOfAnOlderFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wideAccepted");
    QTest::newRow("ledger: the layout widens it") << "Leden.db" << true;
    QTest::newRow("table of no known layout keeps 16 bits") << "Stary.db" << false;
}

// Files written while the running number was 16-bit declare it SHORT; they keep opening.
void TestTable::sixteenBitFieldOfAnOlderFile() {
    QFETCH(QString, name);
    QFETCH(bool, wideAccepted);
    TableLayout layout = ledgerLayout();
    layout.fields[layout.indexOf(QStringLiteral("Kratky - Short"))].type = FieldType::Short;
    const QString path = m_folder->filePath(QStringLiteral("Data/") + name);
    createTableFile(path, layout);
    RawTableFile(path).exec(QStringLiteral(
        "INSERT INTO data (\"Text 80\", \"Kratky - Short\", _order) VALUES ('A', -32768, 1)"));

    Table table;
    table.open(QStringLiteral("Data"), name);
    QCOMPARE(table.asInteger(QStringLiteral("Kratky - Short")), -32768);
    table.edit();
    if (!wideAccepted) {
        QVERIFY_THROWS_EXCEPTION(StorageError,
                                 table.setInteger(QStringLiteral("Kratky - Short"), 32768));
        return;
    }
    table.setInteger(QStringLiteral("Kratky - Short"), 32768);
    table.post();
    QCOMPARE(RawTableFile(path).scalar(QStringLiteral("SELECT \"Kratky - Short\" FROM data")),
             QVariant(qint64(32768)));
}

void TestTable::failedWritesChangeNothing_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("edit") << "edit";
    QTest::newRow("insert that renumbers") << "insert";
    QTest::newRow("insert that renumbers in a bulk walk") << "bulk insert";
    QTest::newRow("remove") << "remove";
    QTest::newRow("remove all") << "remove all";
    QTest::newRow("append rows") << "append rows";
}

void TestTable::failedWritesChangeNothing() {
    QFETCH(QString, action);
    makeLedger({"A", "B", "C"});
    {
        RawTableFile raw(ledgerPath());
        raw.exec(QStringLiteral("UPDATE data SET _order = rowid")); // no room between rows
        int trigger = 0;
        for (const char* event : {"UPDATE OF \"Text 80\"", "INSERT", "DELETE"})
            raw.exec(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE %2 ON data "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(++trigger)
                         .arg(QLatin1String(event)));
    }
    const QString orders = QStringLiteral("SELECT group_concat(_order) FROM data");
    const QVariant ordersBefore = RawTableFile(ledgerPath()).scalar(orders);

    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.setRecNo(2);
    if (action == QLatin1String("edit")) {
        table.edit();
        table.setText(QStringLiteral("Text 80"), QStringLiteral("X"));
        QVERIFY_THROWS_EXCEPTION(StorageError, table.post());
        QCOMPARE(table.state(), Table::State::Edit);
        table.cancel();
    } else if (action == QLatin1String("remove")) {
        QVERIFY_THROWS_EXCEPTION(StorageError, table.remove());
    } else if (action == QLatin1String("remove all")) {
        QVERIFY_THROWS_EXCEPTION(StorageError, table.removeAll());
    } else if (action == QLatin1String("append rows")) {
        const int text = table.fieldIndex(QStringLiteral("Text 80"));
        QVERIFY_THROWS_EXCEPTION(StorageError, table.appendRows({text}, {"X", "Y"}));
    } else {
        const bool bulk = action.startsWith(QLatin1String("bulk"));
        if (bulk)
            table.beginBulk();
        table.edit();
        table.setText(QStringLiteral("Text 2 100"), QStringLiteral("kept"));
        table.insert(); // posts the edit above first
        table.setText(QStringLiteral("Text 80"), QStringLiteral("X"));
        QVERIFY_THROWS_EXCEPTION(StorageError, table.post());
        QCOMPARE(table.state(), Table::State::Insert);
        table.cancel();
        if (bulk)
            table.commitBulk();
        QCOMPARE(
            RawTableFile(ledgerPath())
                .scalar(QStringLiteral("SELECT \"Text 2 100\" FROM data WHERE \"Text 80\" = 'B'")),
            QVariant(QStringLiteral("kept")));
    }
    QCOMPARE(table.recNo(), 2);
    QCOMPARE(textsOf(table), QStringList({"A", "B", "C"}));
    QCOMPARE(RawTableFile(ledgerPath()).scalar(orders), ordersBefore);
    table.close();
    QCOMPARE(textsInFile(), QStringList({"A", "B", "C"}));
}

void TestTable::autoincrementNumbersNewRows() {
    makeLedger({"A", "B", "C"});
    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.first();
    table.insert();
    table.post();
    QVERIFY_THROWS_EXCEPTION(StorageError,
                             (table.edit(), table.setInteger(QStringLiteral("Autoincrement"), 1)));
    table.cancel();
    RawTableFile raw(ledgerPath());
    QCOMPARE(raw.scalar(QStringLiteral("SELECT group_concat(\"Autoincrement\") FROM "
                                       "(SELECT \"Autoincrement\" FROM data ORDER BY _order)")),
             QVariant(QStringLiteral("4,1,2,3")));
}

// The same rows written at once and one after another give the same file and memory.
void TestTable::appendRowsAsOneAfterAnother() {
    const QStringList fieldNames{"Datum", "Text 80", "Castka"};
    const QVector<QVariantList> rows{
        {QDate(2009, 1, 5), QStringLiteral("Nájem"), qint64(-12345000)},
        {QVariant(), QString(100, QLatin1Char('x')), QStringLiteral("12,5")},
        {QDate(2009, 1, 31), QString(), QVariant()},
    };
    QStringList contents;
    for (const bool atOnce : {false, true}) {
        makeLedger({"A"});
        Table table;
        table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
        QSignalSpy posted(&table, &Table::afterPost);
        if (atOnce) {
            QVector<int> fields;
            for (const QString& name : fieldNames)
                fields << table.fieldIndex(name);
            QVector<QVariant> values;
            for (const QVariantList& row : rows)
                values += row.toVector();
            table.setHistoryEnabled(true);
            table.appendRows(fields, values);
            QCOMPARE(posted.count(), 1);
            QCOMPARE(table.recNo(), 1); // the current row stays
            // All of them are one step of the history, taken back and done again whole.
            QVERIFY(table.undo());
            QCOMPARE(table.storedRowCount(), 1);
            QVERIFY(!table.canUndo());
            QVERIFY(table.redo());
        } else {
            for (const QVariantList& row : rows) {
                table.append();
                for (int i = 0; i < fieldNames.size(); ++i)
                    table.setValue(fieldNames[i], row[i]);
                table.post();
            }
        }
        QStringList inMemory;
        for (table.first(); !table.eof(); table.next())
            inMemory << table.asString(QStringLiteral("Text 80")) +
                            table.asString(QStringLiteral("Datum")) +
                            table.asString(QStringLiteral("Castka")) +
                            table.asString(QStringLiteral("Autoincrement"));
        table.close();
        QString file;
        for (const QVariantList& row :
             RawTableFile(ledgerPath()).rows(QStringLiteral("SELECT * FROM data ORDER BY _order")))
            for (const QVariant& value : row)
                file += value.toString() + QLatin1Char('|');
        contents << inMemory.join(QLatin1Char('/')) + QLatin1Char('\n') + file;
        QVERIFY(QFile::remove(ledgerPath()));
    }
    QCOMPARE(contents.at(1), contents.at(0));
    QVERIFY(contents.at(0).contains(QString(80, QLatin1Char('x')) + QStringLiteral("12.5")));
}

void TestTable::removeAllAndSumOfFile() {
    makeLedger({"A", "B", "C"});
    RawTableFile(ledgerPath()).exec(QStringLiteral("UPDATE data SET \"Castka\" = rowid * -10000"));
    const Money sum = *Table::sumOfFile(QStringLiteral("data"), QStringLiteral("LEDEN.db"),
                                        QStringLiteral("Castka"))
                           .toMoney();
    QCOMPARE(sum, Money::fromKoruny(-6));
    QVERIFY_THROWS_EXCEPTION(StorageError,
                             Table::sumOfFile(QStringLiteral("Data"), QStringLiteral("Leden.db"),
                                              QStringLiteral("Nic")));
    QVERIFY_THROWS_EXCEPTION(StorageError,
                             Table::sumOfFile(QStringLiteral("Data"), QStringLiteral("Unor.db"),
                                              QStringLiteral("Castka")));

    Table table;
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    table.setFilter([](const Table& t, int row) {
        return t.valueAt(row, QStringLiteral("Text 80")).toString() == QLatin1String("B");
    });
    table.setFiltered(true);
    table.edit();
    table.setText(QStringLiteral("Text 80"), QStringLiteral("dropped"));
    QSignalSpy reset(&table, &Table::dataReset);
    table.removeAll(); // the hidden rows too; the pending edit is dropped
    QCOMPARE(reset.count(), 1);
    QCOMPARE(table.state(), Table::State::Browse);
    QCOMPARE(table.storedRowCount(), 0);
    QVERIFY(table.eof() && table.bof());
    QCOMPARE(RawTableFile(ledgerPath()).scalar(QStringLiteral("SELECT count(*) FROM data")),
             QVariant(qint64(0)));
}

void TestTable::stateMachine() {
    makeLedger({});
    Table table;
    QCOMPARE(table.state(), Table::State::Inactive);
    table.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    QVERIFY(table.isEmpty());
    QVERIFY(table.eof() && table.bof());
    QCOMPARE(table.recNo(), 0);
    QVERIFY_THROWS_EXCEPTION(StorageError, table.setText(QStringLiteral("Text 80"), "x"));
    QVERIFY_THROWS_EXCEPTION(StorageError, table.remove());
    QVERIFY_THROWS_EXCEPTION(StorageError, table.value(QStringLiteral("Neexistuje")));

    table.edit(); // on an empty table: a new row
    QCOMPARE(table.state(), Table::State::Insert);
    table.setText(QStringLiteral("Text 80"), QStringLiteral("A"));
    table.append(); // posts the pending row first
    table.setText(QStringLiteral("Text 80"), QStringLiteral("B"));
    table.first(); // moving posts
    QCOMPARE(table.state(), Table::State::Browse);
    QCOMPARE(textsOf(table), QStringList({"A", "B"}));
    table.first();
    table.edit();
    table.setText(QStringLiteral("Text 80"), QStringLiteral("A2"));
    table.next(); // past the last row: eof, the row stays
    table.next();
    QVERIFY(table.eof());
    QCOMPARE(table.recNo(), 2);
    table.close();
    QCOMPARE(textsInFile(), QStringList({"A2", "B"}));
}

QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
