// A bulk walk killed midway leaves the table wholly as it was; a committed one wholly changed.
#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstring>

using namespace zlatkor;

namespace {

constexpr int RowCount = 32000;
const char* const ChildArgument = "--bulk-walk-child";

// The child: renumbers every row downwards in one bulk walk, says "ready" after
// `stopAfter` rows (or after the commit when it is 0) and waits to be killed.
int runChild(const QString& path, int stopAfter) {
    Table table;
    table.open(QFileInfo(path).path(), QFileInfo(path).fileName(), &ledgerLayout());
    BulkWalk walk(table);
    int number = RowCount;
    int done = 0;
    for (table.first(); !table.eof(); table.next()) {
        table.edit();
        table.setInteger(QStringLiteral("Kratky - Short"), number--);
        table.post();
        if (++done == stopAfter) {
            std::puts("ready");
            std::fflush(stdout);
            std::getchar();
        }
    }
    walk.commit();
    std::puts("ready");
    std::fflush(stdout);
    std::getchar();
    return 0;
}

} // namespace

class TestKillBulk : public QObject {
    Q_OBJECT
private slots:
    void killedWalk_data();
    void killedWalk();
};

void TestKillBulk::killedWalk_data() {
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<bool>("changed");
    QTest::newRow("after the first row") << 1 << false;
    QTest::newRow("in the middle") << RowCount / 2 << false;
    QTest::newRow("at the last row") << RowCount << false;
    QTest::newRow("after the commit") << 0 << true;
}

void TestKillBulk::killedWalk() {
    QFETCH(int, stopAfter);
    QFETCH(bool, changed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Leden.db"));
    // Long texts make the walk outgrow SQLite's page cache, so pages reach the file
    // before the commit and the journal has to undo them.
    test::createLedgerFile(path, RowCount, 100);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(ChildArgument), path, QString::number(stopAfter)});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine())
        QVERIFY2(child.waitForReadyRead(60000), "the child never got ready");
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    {
        test::RawTableFile raw(path); // opening rolls a hot journal back
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        const QString moved = changed ? QStringLiteral("%1 - \"Kratky - Short\" + 1").arg(RowCount)
                                      : QStringLiteral("\"Kratky - Short\"");
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM data WHERE _order = 1024 * (%1)")
                                .arg(moved))
                     .toInt(),
                 RowCount);
    }
    Table table;
    table.open(dir.path(), QStringLiteral("Leden.db"), &ledgerLayout());
    QCOMPARE(table.recordCount(), RowCount);
    table.first();
    QCOMPARE(table.asInteger(QStringLiteral("Kratky - Short")), changed ? RowCount : 1);
}

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], ChildArgument) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    QCoreApplication app(argc, argv);
    TestKillBulk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kill_bulk.moc"
