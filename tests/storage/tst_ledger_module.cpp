// Ledger data modules: total and colour, marked-rows filter, switching tables, error announcements.
#include "platform/error.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/quick_texts_module.h"
#include "storage/second_ledger_module.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace zlatkor;
using zlatkor::test::RawTableFile;
using zlatkor::test::refuseWrites;
using zlatkor::test::sqlLiteral;

// Checks on real table files that the data modules open tables by name, sum them exactly and
// report failures through signals. A test usually writes rows straight into a file with raw SQL,
// opens it with Soubor, acts on the module and compares the signals caught by QSignalSpy with the
// module's state or the file. The program folder is built anew around every test and data row, so
// no rows carry over. The colour enumeration is declared as a meta type because it travels inside
// QVariant, both as a test data column and as an argument of totalChanged.
Q_DECLARE_METATYPE(zlatkor::TDataModule2::TotalColor)

namespace {

// Serves both as the default locale and as the source of the expected group separator, so the
// comparisons hold whichever space character Qt's Czech data uses.
const QLocale Czech(QLocale::Czech, QLocale::CzechRepublic);

// Money given in ten-thousandths; each row gets its running number 1..N.
void fillLedger(const QString& path, const QList<qint64>& amounts,
                const QList<qint64>& hidden = {}) {
    RawTableFile raw(path);
    // One transaction covers the whole list; without it SQLite would commit after every INSERT,
    // which is slow for the test that writes 10 000 rows.
    raw.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < amounts.size(); ++i) {
        // A hidden list shorter than amounts leaves NULL in "Cena" for the remaining rows, so the
        // sum is also tried on empty fields. Row 3 gets running number 3 and _order 3072.
        raw.exec(QStringLiteral("INSERT INTO data (\"Text 80\", \"Castka\", \"Cena\", "
                                "\"Kratky - Short\", _order) VALUES (%1, %2, %3, %4, %5)")
                     .arg(sqlLiteral(QStringLiteral("Řádek %1").arg(i + 1)))
                     .arg(amounts[i])
                     .arg(i < hidden.size() ? QString::number(hidden[i]) : QStringLiteral("NULL"))
                     .arg(i + 1)
                     .arg((i + 1) * 1024));
    }
    raw.exec(QStringLiteral("COMMIT"));
}

} // namespace

// Qt runs initTestCase once, then init, one test and cleanup in turn. A function ending in _data
// feeds the test of the same name, which then runs once per row with a fresh folder each time.
class TestLedgerModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void totalAndColour_data();
    void totalAndColour();
    void manySmallAmountsSumExactly();
    void filterTotalsOnlyMarkedRows();
    void recalcKeepsCurrentRow();
    void recalcAfterPostNotDuringSuspendedWalk();
    void souborAndZpetSoubor();
    void souborOfPreviousYearTable();
    void souborOfMissingFileLeavesTableClosed();
    void errorsAnnouncedThenRethrown_data();
    void errorsAnnouncedThenRethrown();
    void deleteOnEmptyTableIsNotAnnounced();
    void secondLedgerSoubor();
    void quickTextsInTableOrder();
    void quickTextsMissingFile();

private:
    // Paths are relative to Data, so a name such as Data01/LEDEN.DB reaches a subfolder.
    QString dataPath(const QString& name) const { return m_folder->filePath("Data/" + name); }
    std::unique_ptr<test::TempProgramFolder> m_folder;
};

void TestLedgerModule::initTestCase() {
    // The default locale is process-wide, so setting it once is enough. Amounts formatted with it
    // then read 0,00 and not 0.00 on a machine set to another language.
    QLocale::setDefault(Czech);
}

void TestLedgerModule::init() {
    m_folder = std::make_unique<test::TempProgramFolder>();
    // A failed check in init makes Qt skip the test that would follow, so no test runs against a
    // half-built folder.
    QVERIFY(m_folder->isValid());
}

void TestLedgerModule::cleanup() {
    // The modules and tables of a test are locals and are gone by now. That order matters on
    // Windows, where an open file cannot be deleted.
    m_folder.reset();
}

void TestLedgerModule::totalAndColour_data() {
    QTest::addColumn<QList<qint64>>("amounts");
    QTest::addColumn<QList<qint64>>("hidden");
    QTest::addColumn<QString>("text"); // '_' stands for the locale's group separator
    QTest::addColumn<TDataModule2::TotalColor>("color");
    using C = TDataModule2::TotalColor;
    QTest::newRow("empty ledger") << QList<qint64>{} << QList<qint64>{} << "0,00 Kč" << C::Red;
    // 1 000 000 units are 100 Kč. The two amounts cancel out and the hidden 100 units leave 0,01
    // Kč, so dropping the hidden column would turn this total to zero and red.
    QTest::newRow("100, -100 and hidden 0,01")
        << QList<qint64>{1000000, -1000000} << QList<qint64>{0, 100} << "0,01 Kč" << C::Green;
    // Green needs a total above zero; a ledger that balances exactly shares red with debts.
    QTest::newRow("sum zero is red")
        << QList<qint64>{50000, -50000} << QList<qint64>{} << "0,00 Kč" << C::Red;
    QTest::newRow("negative") << QList<qint64>{-12345000} << QList<qint64>{} << "-1_234,50 Kč"
                              << C::Red;
    QTest::newRow("hidden amounts alone")
        << QList<qint64>{0, 0} << QList<qint64>{20000, 30000} << "5,00 Kč" << C::Green;
    // The colour follows the exact total, not its rounded text.
    QTest::newRow("below half a haléř")
        << QList<qint64>{40} << QList<qint64>{} << "0,00 Kč" << C::Green;
    // Past what one amount can hold: the sum must not wrap.
    const qint64 largest = 999999999999990000; // 99 999 999 999 999 Kč
    // Ten times this amount is 9 999 999 999 999 900 000 units, above the signed 64-bit limit of 9
    // 223 372 036 854 775 807. The total therefore needs a wider type than a single amount.
    QTest::newRow("ten largest amounts")
        << QList<qint64>(10, largest) << QList<qint64>{} << "999_999_999_999_990,00 Kč" << C::Green;
    // The same size on the negative side, reached by five amounts and five hidden amounts
    // together, so both columns have to go into the wide sum.
    QTest::newRow("ten largest debts, hidden amounts too")
        << QList<qint64>(5, -largest) << QList<qint64>(5, -largest) << "-999_999_999_999_990,00 Kč"
        << C::Red;
}

void TestLedgerModule::totalAndColour() {
    QFETCH(QList<qint64>, amounts);
    QFETCH(QList<qint64>, hidden);
    QFETCH(QString, text);
    QFETCH(TDataModule2::TotalColor, color);
    fillLedger(dataPath("Leden.db"), amounts, hidden);
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    // The spies are attached after Soubor because opening a table raises busyChanged too, and
    // those signals would upset the counts below.
    QSignalSpy calculating(&module, &TDataModule2::totalCalculating);
    QSignalSpy changed(&module, &TDataModule2::totalChanged);
    QSignalSpy busy(&module, &TDataModule2::busyChanged);
    module.ReCalc();
    QCOMPARE(calculating.count(), 1);
    QCOMPARE(changed.count(), 1);
    text.replace(QLatin1Char('_'), Czech.groupSeparator());
    QCOMPARE(changed.first().at(0).toString(), text);
    QCOMPARE(changed.first().at(1).value<TDataModule2::TotalColor>(), color);
    // The busy state must be switched on and off again exactly once; a missing second signal would
    // leave the interface looking busy.
    QCOMPARE(busy.count(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
}

void TestLedgerModule::manySmallAmountsSumExactly() {
    // 10 000 rows of 0,10 Kč plus 0,10 Kč hidden give 20 000 000 units, which is 2000 Kč. Adding
    // 0.1 in binary floating point would drift away from that, so the total is compared exactly.
    fillLedger(dataPath("Leden.db"), QList<qint64>(10000, 1000), QList<qint64>(10000, 1000));
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    QSignalSpy changed(&module, &TDataModule2::totalChanged);
    module.ReCalc();
    QCOMPARE(module.total(), Money::fromKoruny(2000));
    QCOMPARE(changed.first().at(0).toString(),
             QStringLiteral("2") + Czech.groupSeparator() + QStringLiteral("000,00 Kč"));
}

void TestLedgerModule::filterTotalsOnlyMarkedRows() {
    // The rows are worth 10, 20 and 40 Kč, with 1 Kč hidden on the third, 71 Kč in all. Marks are
    // running numbers, so {1, 3} selects 10 + 40 + 1 = 51 Kč once the filter is on.
    fillLedger(dataPath("Leden.db"), {100000, 200000, 400000}, {0, 0, 10000});
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    module.setMarks({1, 3});
    module.ReCalc();
    QCOMPARE(module.total(), Money::fromKoruny(71)); // marks alone filter nothing

    module.setFilterOn(true);
    QCOMPARE(module.table().recordCount(), 2);
    module.ReCalc();
    QCOMPARE(module.total(), Money::fromKoruny(51));

    module.setMarks({2}); // refilters at once
    QCOMPARE(module.table().recordCount(), 1);
    module.ReCalc();
    QCOMPARE(module.total(), Money::fromKoruny(20));

    // Switching the filter off brings back all three rows although the mark on row 2 is still set.
    module.setFilterOn(false);
    QCOMPARE(module.table().recordCount(), 3);
    module.ReCalc();
    QCOMPARE(module.total(), Money::fromKoruny(71));
}

void TestLedgerModule::recalcKeepsCurrentRow() {
    fillLedger(dataPath("Leden.db"), {10000, 20000, 30000});
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    // Row 2 is neither the first nor the last, so a sum that left the table at either end would be
    // noticed.
    module.table().setRecNo(2);
    QSignalSpy moved(&module.table(), &Table::currentRowChanged);
    module.ReCalc();
    QCOMPARE(module.table().recNo(), 2);
    // The sum must not announce moves either, since listeners would follow the walk through the
    // rows.
    QCOMPARE(moved.count(), 0);
    QCOMPARE(module.total(), Money::fromKoruny(6));
}

void TestLedgerModule::recalcAfterPostNotDuringSuspendedWalk() {
    fillLedger(dataPath("Leden.db"), {10000, 20000});
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    QSignalSpy changed(&module, &TDataModule2::totalChanged);

    Table& table = module.table();
    table.setRecNo(2);
    module.editRow();
    table.setMoney(ledgerField::Amount, Money::fromKoruny(5));
    module.postRow();
    // Posting row 2 with 5 Kč recomputes by itself, without a call to ReCalc: 1 + 5 = 6 Kč.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(module.total(), Money::fromKoruny(6));

    activationWalk(table, QStringLiteral("Doplněk")); // writes both rows, suspended
    {
        // The first row becomes 100 Kč inside a bulk walk, so the file now adds up to 105 Kč. The
        // module still reports 6, because posts made during such a walk do not trigger the sum; a
        // caller that changes amounts this way has to call ReCalc.
        BulkWalk walk(table);
        table.first();
        table.edit();
        table.setMoney(ledgerField::Amount, Money::fromKoruny(100));
        table.post();
        walk.commit();
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(module.total(), Money::fromKoruny(6));
}

void TestLedgerModule::souborAndZpetSoubor() {
    TDataModule2 module;
    QVERIFY(!module.table().isOpen());
    QSignalSpy status(&module, &TDataModule2::statusText);
    QSignalSpy busy(&module, &TDataModule2::busyChanged);
    module.Soubor(QStringLiteral("Unor.db"));
    module.Soubor(QStringLiteral("Duben.db"));
    QCOMPARE(module.tableName(), QStringLiteral("Duben.db"));
    // The remembered name is the table that was open before the last switch, and ZpetSoubor
    // returns to it.
    QCOMPARE(module.rememberedName(), QStringLiteral("Unor.db"));
    module.ZpetSoubor();
    QVERIFY(module.table().isOpen());
    QCOMPARE(module.tableName(), QStringLiteral("Unor.db"));
    QCOMPARE(QFileInfo(module.table().filePath()).fileName(), QStringLiteral("Unor.db"));
    QCOMPARE(module.table().folder(), QStringLiteral("Data"));
    // Two texts come from the Soubor calls and the third from ZpetSoubor, which reports an open
    // database instead of one being opened.
    QCOMPARE(status.count(), 3);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Otevírám databázi..."));
    QCOMPARE(status.at(2).at(0).toString(), QStringLiteral("Databáze je otevřená"));
    // Each Soubor ends the busy state it started.
    QCOMPARE(busy.count(), 4);
    for (int i = 0; i < busy.count(); ++i)
        QCOMPARE(busy.at(i).at(0).toBool(), i % 2 == 0);
}

void TestLedgerModule::souborOfPreviousYearTable() {
    // QFile::copy does not create folders, so the target has to exist first.
    QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("Data/Data01")));
    QVERIFY(QFile::copy(dataPath("Leden.db"), dataPath("Data01/LEDEN.DB")));
    fillLedger(dataPath("Data01/LEDEN.DB"), {70000});
    TDataModule2 module;
    // The name differs from the file in letter case and uses a backslash, yet has to find it. The
    // total of 7 Kč proves that the copy was opened, since the Leden.db of the current year has no
    // rows.
    module.Soubor(QStringLiteral("Data01\\Leden.db"));
    module.ReCalc();
    QCOMPARE(module.total(), Money::fromKoruny(7));

    // Last year's books are read only, whichever way a change is tried; the file stays as it
    // was. Back to this year the table is writable again.
    Table& table = module.table();
    QVERIFY(table.isReadOnly());
    QFile file(dataPath("Data01/LEDEN.DB"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QVERIFY_THROWS_EXCEPTION(StorageError, table.edit());
    QVERIFY_THROWS_EXCEPTION(StorageError, table.append());
    QVERIFY_THROWS_EXCEPTION(StorageError, table.remove());
    QVERIFY_THROWS_EXCEPTION(StorageError, table.writeCells({{0, 0, QStringLiteral("x")}}));
    QVERIFY_THROWS_EXCEPTION(StorageError, table.beginBulk());
    // A refused call must not leave the table half way into an edit or an insert.
    QCOMPARE(table.state(), Table::State::Browse);
    QCOMPARE(table.recordCount(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // SQLite keeps a rollback journal beside the file while a write transaction is open, so its
    // absence shows that none was left behind.
    QVERIFY(!QFile::exists(dataPath("Data01/LEDEN.DB-journal")));
    module.Soubor(QStringLiteral("Leden.db"));
    QVERIFY(!module.table().isReadOnly());
    // Starting an edit and cancelling it proves that the table accepts changes without writing
    // one.
    module.table().edit();
    module.table().cancel();
}

void TestLedgerModule::souborOfMissingFileLeavesTableClosed() {
    TDataModule2 module;
    module.Soubor(QStringLiteral("Unor.db"));
    QVERIFY_THROWS_EXCEPTION(StorageError, module.Soubor(QStringLiteral("Nic.db")));
    // A failed switch does not fall back to the table open before, so a caller that catches the
    // error holds a closed table until it opens another. The remembered name survives, which lets
    // ZpetSoubor recover.
    QVERIFY(!module.table().isOpen());
    QCOMPARE(module.rememberedName(), QStringLiteral("Unor.db"));
    module.ZpetSoubor();
    QVERIFY(module.table().isOpen());
    QCOMPARE(module.tableName(), QStringLiteral("Unor.db"));
}

void TestLedgerModule::errorsAnnouncedThenRethrown_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");
    QTest::newRow("delete") << "delete"
                            << "Chyba ve výmazu";
    QTest::newRow("edit of a closed table") << "edit"
                                            << "Chyba Editace";
    QTest::newRow("post of a changed row") << "post"
                                           << "Chyba v potvrzování";
    QTest::newRow("post of a new row") << "post new"
                                       << "Chyba v potvrzování";
}

void TestLedgerModule::errorsAnnouncedThenRethrown() {
    QFETCH(QString, operation);
    QFETCH(QString, message);
    fillLedger(dataPath("Leden.db"), {10000, 20000});
    // The refusal is matched to the statement the operation will issue: a changed row is posted
    // with UPDATE, a new one with INSERT. The edit case fails earlier, on the closed table, and
    // never gets as far as a write.
    refuseWrites(dataPath("Leden.db"), operation == QLatin1String("delete")     ? "DELETE"
                                       : operation == QLatin1String("post new") ? "INSERT"
                                                                                : "UPDATE");
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    Table& table = module.table();
    QSignalSpy announced(&module, &TDataModule2::errorAnnounced);
    QSignalSpy totals(&module, &TDataModule2::totalChanged);
    if (operation == QLatin1String("delete")) {
        QVERIFY_THROWS_EXCEPTION(StorageError, module.deleteRow());
        QCOMPARE(table.recordCount(), 2);
    } else if (operation == QLatin1String("edit")) {
        table.close();
        QVERIFY_THROWS_EXCEPTION(StorageError, module.editRow());
    } else {
        if (operation == QLatin1String("post new"))
            table.insert();
        else
            module.editRow();
        table.setText(ledgerField::Text, QStringLiteral("Nový"));
        QVERIFY_THROWS_EXCEPTION(StorageError, module.postRow());
        QVERIFY(table.state() != Table::State::Browse); // the edit stays for the user
    }
    // The announcement does not replace the exception: the caller gets both, and the message
    // appears once. A failed operation must not recompute the total.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().at(0).toString(), message);
    QCOMPARE(totals.count(), 0);
}

void TestLedgerModule::deleteOnEmptyTableIsNotAnnounced() {
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    QSignalSpy announced(&module, &TDataModule2::errorAnnounced);
    // Having nothing to delete still throws, but it is no engine failure, so no message is raised.
    // Callers have to handle the exception themselves.
    QVERIFY_THROWS_EXCEPTION(StorageError, module.deleteRow());
    QCOMPARE(announced.count(), 0);
}

void TestLedgerModule::secondLedgerSoubor() {
    fillLedger(dataPath("Brezen.db"), {30000});
    TDataModule2 current;
    current.Soubor(QStringLiteral("Leden.db"));
    TDataModule23 second;
    QSignalSpy status(&second, &TDataModule23::statusText);
    QSignalSpy busy(&second, &TDataModule23::busyChanged);
    // Opening by an upper-case name must find Brezen.db and leave the first module on its own
    // table, as the two hold separate tables.
    second.Soubor(QStringLiteral("BREZEN.DB"));
    QCOMPARE(second.table().fieldCount(), 24);
    QCOMPARE(second.table().recordCount(), 1);
    QCOMPARE(current.tableName(), QStringLiteral("Leden.db"));
    QVERIFY(current.table().isOpen());
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.first().at(0).toString(), QStringLiteral("Otevírám databázi..."));
    QCOMPARE(busy.count(), 2);
    QVERIFY(busy.at(0).at(0).toBool() && !busy.at(1).at(0).toBool());

    QVERIFY_THROWS_EXCEPTION(StorageError, second.Soubor(QStringLiteral("Nic.db")));
    QVERIFY(!second.table().isOpen());
    // The busy state has to end even when opening throws; the failed call adds its own pair of
    // signals, making four.
    QCOMPARE(busy.count(), 4);
    QVERIFY(!busy.last().at(0).toBool());
}

void TestLedgerModule::quickTextsInTableOrder() {
    {
        // The rows are inserted out of order, with 1024 given to the second one, so a list read in
        // insertion order would start with Nájem and fail.
        RawTableFile raw(m_folder->filePath(QStringLiteral("RiVa Data/TextData.db")));
        raw.exec(QStringLiteral("DELETE FROM data"));
        raw.exec(QStringLiteral("INSERT INTO data (\"Text\", _order) VALUES "
                                "('Nájem', 2048), ('Elektřina', 1024), ('Plyn', 3072)"));
    }
    TDataModule6 texts;
    QVERIFY(texts.table().isOpen());
    QCOMPARE(texts.texts(), QStringList({"Elektřina", "Nájem", "Plyn"}));
}

void TestLedgerModule::quickTextsMissingFile() {
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("RiVa Data/TextData.db"))));
    // The module opens its table in the constructor, so a missing file shows up as an exception
    // there and no object comes into being.
    QVERIFY_THROWS_EXCEPTION(StorageError, TDataModule6());
}

QTEST_GUILESS_MAIN(TestLedgerModule)
#include "tst_ledger_module.moc"
