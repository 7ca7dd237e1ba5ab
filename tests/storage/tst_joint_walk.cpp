// A bulk walk over two table files: committed it changes both, in the files and in memory;
// dropped or refused anywhere, neither file nor either table keeps any of it.
#include "platform/error.h"
#include "storage/layouts.h"
#include "storage/ledger_walks.h"
#include "storage/payment_fields.h"
#include "storage/table.h"
#include "tests/support/payment_rows.h"
#include "tests/support/raw_table_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

class TestJointWalk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void committedWalkChangesBoth();
    void failedOrDroppedWalkChangesNeither_data();
    void failedOrDroppedWalkChangesNeither();
    void refusedWalks();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void open(Table& ledger, Table& payments) const;
    // A row above the first ledger row and the first payment's January flag, in one walk.
    static void change(Table& ledger, Table& payments);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestJointWalk::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    createLedgerFile(path("Leden.db"), 3);
    createTableFile(path("PravPl1.db"), paymentLayout());
    addPayments(path("PravPl1.db"), {{"Nájem", QDate(2030, 1, 1)}, {"Půjčka", QDate(2030, 1, 1)}});
}

void TestJointWalk::open(Table& ledger, Table& payments) const {
    ledger.open(m_dir->path(), "Leden.db", &ledgerLayout());
    payments.open(m_dir->path(), "PravPl1.db", &paymentLayout());
}

void TestJointWalk::change(Table& ledger, Table& payments) {
    ledger.first();
    ledger.insert();
    ledger.setText(ledgerField::Text, "Nájem");
    ledger.post();
    payments.first();
    payments.edit();
    payments.setBool(paymentField::flag(1), true);
    payments.post();
}

void TestJointWalk::committedWalkChangesBoth() {
    Table ledger, payments;
    open(ledger, payments);
    {
        BulkWalk walk(ledger, payments);
        change(ledger, payments);
        walk.commit();
    }
    QVERIFY(!ledger.inBulk());
    QVERIFY(!payments.inBulk());
    QCOMPARE(RawTableFile(path("Leden.db"))
                 .scalar("SELECT \"Text 80\" FROM data ORDER BY _order LIMIT 1")
                 .toString(),
             QString("Nájem"));
    QCOMPARE(paymentFlags(path("PravPl1.db")), QStringList({"1", ""}));
    QCOMPARE(ledger.recordCount(), 4);
    payments.first();
    QVERIFY(payments.asBool(paymentField::flag(1)));

    // Each table writes on its own again, and can join another walk.
    payments.next();
    payments.edit();
    payments.setBool(paymentField::flag(2), true);
    payments.post();
    QCOMPARE(paymentFlags(path("PravPl1.db")), QStringList({"1", "2"}));
    BulkWalk again(payments, ledger);
    again.commit();
}

void TestJointWalk::failedOrDroppedWalkChangesNeither_data() {
    QTest::addColumn<QString>("refusedFile"); // empty: the walk is dropped uncommitted
    QTest::addColumn<QByteArray>("event");
    QTest::newRow("the ledger row refused") << "Leden.db" << QByteArray("INSERT");
    QTest::newRow("the flag refused") << "PravPl1.db" << QByteArray("UPDATE");
    QTest::newRow("never committed") << "" << QByteArray();
}

void TestJointWalk::failedOrDroppedWalkChangesNeither() {
    QFETCH(QString, refusedFile);
    QFETCH(QByteArray, event);
    if (!refusedFile.isEmpty())
        refuseWrites(path(refusedFile), event.constData());
    Table ledger, payments;
    open(ledger, payments);
    bool threw = false;
    try {
        BulkWalk walk(ledger, payments);
        change(ledger, payments);
        if (refusedFile.isEmpty())
            return; // the walk goes out of scope uncommitted
        walk.commit();
    } catch (const StorageError&) {
        threw = true;
    }
    if (refusedFile.isEmpty()) {
        QVERIFY(!threw);
    } else {
        QVERIFY(threw);
    }
    QCOMPARE(RawTableFile(path("Leden.db")).scalar("SELECT COUNT(*) FROM data").toInt(), 3);
    QCOMPARE(paymentFlags(path("PravPl1.db")), QStringList({"", ""}));
    QCOMPARE(ledger.recordCount(), 3);
    QCOMPARE(ledger.state(), Table::State::Browse);
    QCOMPARE(payments.state(), Table::State::Browse);
    payments.first();
    QVERIFY(!payments.asBool(paymentField::flag(1)));
    QVERIFY(!ledger.inBulk());
    QVERIFY(!payments.inBulk());
}

void TestJointWalk::refusedWalks() {
    Table ledger, payments;
    open(ledger, payments);
    QVERIFY_THROWS_EXCEPTION(StorageError, ledger.beginBulkWith(ledger));
    ledger.beginBulk();
    QVERIFY_THROWS_EXCEPTION(StorageError, ledger.beginBulkWith(payments));
    QVERIFY_THROWS_EXCEPTION(StorageError, payments.beginBulkWith(ledger));
    ledger.rollbackBulk();
    Table closed;
    QVERIFY_THROWS_EXCEPTION(StorageError, ledger.beginBulkWith(closed));
    // Closing either table of a walk drops all of it.
    ledger.beginBulkWith(payments);
    change(ledger, payments);
    payments.close();
    QVERIFY(!ledger.inBulk());
    QCOMPARE(ledger.recordCount(), 3);
    QCOMPARE(paymentFlags(path("PravPl1.db")), QStringList({"", ""}));
}

QTEST_GUILESS_MAIN(TestJointWalk)
#include "tst_joint_walk.moc"
