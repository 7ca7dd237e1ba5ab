// A due payment accepted into a month and killed at any step of its write leaves the month's
// row and the payment's flag both written or neither.
#include "storage/data_folders.h"
#include "storage/due_payments.h"
#include "storage/layouts.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"
#include "tests/support/payment_rows.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

using namespace zlatkor;

namespace {

const char* const ChildArgument = "--payment-child";
const QDate Today(2026, 5, 20);

// The child's file system as SQLite sees it: before the `stopAt`-th opening or removal of a
// journal it says which and waits to be killed.
int g_stopAt = 0;
int g_steps = 0;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_pausing;

void pauseAt(const char* what, const char* name) {
    if (++g_steps != g_stopAt)
        return;
    std::printf("ready %s %s\n", what, name ? name : "");
    std::fflush(stdout);
    std::getchar();
}

int pausingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
    if (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL))
        pauseAt("open", name);
    return g_real->xOpen(g_real, name, file, flags, out);
}

int pausingDelete(sqlite3_vfs*, const char* name, int syncDir) {
    pauseAt("delete", name);
    return g_real->xDelete(g_real, name, syncDir);
}

void installPausingFileSystem(int stopAt) {
    g_stopAt = stopAt;
    g_real = sqlite3_vfs_find(nullptr);
    g_pausing = *g_real;
    g_pausing.zName = "pausing";
    g_pausing.xOpen = pausingOpen;
    g_pausing.xDelete = pausingDelete;
    sqlite3_vfs_register(&g_pausing, 1);
}

// In the program folder: January opened, its one due payment accepted.
int runChild(const QString& folder, int stopAt) {
    QDir::setCurrent(folder);
    installPausingFileSystem(stopAt); // before any connection opens
    TDataModule2 ledger;
    ledger.Soubor(monthFileName(1));
    Table payments;
    offerDuePayments(ledger, payments, 1, Today,
                     [](const QString&, const QString&, int) { return true; });
    std::puts("ready done");
    std::fflush(stdout);
    std::getchar();
    return 0;
}

} // namespace

class TestKillPayment : public QObject {
    Q_OBJECT
private slots:
    void bothOrNeither_data();
    void bothOrNeither();
};

void TestKillPayment::bothOrNeither_data() {
    QTest::addColumn<int>("stopAt"); // 0: after the whole write
    QTest::addColumn<bool>("written");
    // The steps SQLite takes for one transaction over two files; removing the common
    // journal is the moment both are committed together.
    QTest::newRow("before the month's journal") << 1 << false;
    QTest::newRow("before the list's journal") << 2 << false;
    QTest::newRow("before the common journal") << 3 << false;
    QTest::newRow("both files written, common journal left") << 4 << false;
    QTest::newRow("before the month's journal goes") << 5 << true;
    QTest::newRow("before the list's journal goes") << 6 << true;
    QTest::newRow("after the write") << 0 << true;
}

void TestKillPayment::bothOrNeither() {
    QFETCH(int, stopAt);
    QFETCH(bool, written);
    test::TempProgramFolder folder;
    QVERIFY(folder.isValid());
    const QString ledgerPath = folder.filePath("Data/" + monthFileName(1));
    const QString paymentsPath = folder.filePath("Data/" + paymentFileName(1));
    QVERIFY(QFile::remove(ledgerPath));
    test::createLedgerFile(ledgerPath, 2000, 60); // big enough to spill pages before the commit
    test::addPayments(paymentsPath, {{"Nájem", Today.addDays(30), {}, 800000}});

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(ChildArgument), folder.path(), QString::number(stopAt)});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine())
        QVERIFY2(child.waitForReadyRead(60000), "the child never got ready");
    const QByteArray line = child.readLine().trimmed();
    child.kill();
    QVERIFY(child.waitForFinished());
    QVERIFY2(line.startsWith("ready"), line.constData());
    // Each numbered step is one the write really takes.
    QCOMPARE(line == "ready done", stopAt == 0);

    // Opening rolls back what the journals say was not committed.
    Table ledger, payments;
    ledger.open(folder.filePath("Data"), monthFileName(1), &ledgerLayout());
    payments.open(folder.filePath("Data"), paymentFileName(1), &paymentLayout());
    QCOMPARE(ledger.recordCount(), written ? 2001 : 2000);
    ledger.first();
    QCOMPARE(ledger.asString(ledgerField::Text) == "Nájem", written);
    QCOMPARE(test::paymentFlags(paymentsPath), QStringList({written ? "1" : ""}));
    for (const QString& path : {ledgerPath, paymentsPath})
        QCOMPARE(test::RawTableFile(path).scalar("PRAGMA integrity_check").toString(),
                 QString("ok"));
}

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], ChildArgument) == 0) {
        QCoreApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestKillPayment test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kill_payment.moc"
