// Disk faults under every write of a ledger: a post, an insert above, a delete and the activation
// walk meet a file-size limit, a read-only folder and a full disk, and lose nothing.
#include "platform/error.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"
#include "tests/support/disk_fault.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/storage_failure.h"
#include "tests/support/temp_program_folder.h"

#include <QSignalSpy>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

Q_DECLARE_METATYPE(zlatkor::test::DiskFaultKind)

using zlatkor::test::failureOf;

namespace {

enum class WritePath { Post, InsertAbove, Delete, ActivationWalk };

const QString NewText = QStringLiteral("Nájem za únor");
constexpr int CurrentRow = 3; // 1-based

// Every stored row of the table as it is in memory.
QVector<QVariantList> rowsInMemory(const Table& table) {
    QVector<QVariantList> rows;
    for (int row = 0; row < table.storedRowCount(); ++row) {
        QVariantList values;
        for (int field = 0; field < table.fieldCount(); ++field)
            values << table.valueAt(row, field);
        rows << values;
    }
    return rows;
}

// What the user has typed and not yet written, ready for the write that fails.
void prepare(Table& table, WritePath path) {
    table.setRecNo(CurrentRow);
    if (path == WritePath::Post) {
        table.edit();
        table.setText(ledgerField::Text, NewText);
    } else if (path == WritePath::InsertAbove) {
        table.insert();
        table.setText(ledgerField::Text, NewText);
        table.setMoney(ledgerField::Amount, Money::fromUnits(-125000));
    }
}

void write(TDataModule2& module, WritePath path) {
    switch (path) {
    case WritePath::Post:
    case WritePath::InsertAbove:
        module.postRow();
        break;
    case WritePath::Delete:
        module.deleteRow();
        break;
    case WritePath::ActivationWalk:
        activationWalk(module.table(), QStringLiteral("Domácnost"));
        break;
    }
}

// How the user is told of each fault; root's read-only folder is a read-only mount, anyone
// else's a folder without write permission, told in other words around these.
QString reasonOf(DiskFaultKind fault) {
    switch (fault) {
    case DiskFaultKind::FileSizeLimit:
        return QStringLiteral("soubor by překročil povolenou velikost");
    case DiskFaultKind::ReadOnlyFolder:
        return QStringLiteral("jen pro čtení");
    case DiskFaultKind::FullDisk:
        return QStringLiteral("disk je plný");
    }
    return {};
}

} // namespace

class TestDiskFaults : public QObject {
    Q_OBJECT
private slots:
    void writeFailsAndLosesNothing_data();
    void writeFailsAndLosesNothing();
};

void TestDiskFaults::writeFailsAndLosesNothing_data() {
    QTest::addColumn<WritePath>("path");
    QTest::addColumn<DiskFaultKind>("fault");
    QTest::addColumn<QString>("announced"); // by the ledger module before the error
    const struct {
        const char* name;
        WritePath path;
        const char* announced;
    } paths[] = {{"post", WritePath::Post, "Chyba v potvrzování"},
                 {"insert above", WritePath::InsertAbove, "Chyba v potvrzování"},
                 {"delete", WritePath::Delete, "Chyba ve výmazu"},
                 {"activation walk", WritePath::ActivationWalk, ""}};
    for (const auto& p : paths) {
        for (DiskFaultKind fault : allDiskFaults())
            QTest::addRow("%s, %s", p.name, diskFaultName(fault))
                << p.path << fault << QString::fromUtf8(p.announced);
    }
}

// The file stays byte for byte, the rows in memory row for row, what was typed stays pending;
// once the fault is gone the same write goes through.
void TestDiskFaults::writeFailsAndLosesNothing() {
    QFETCH(WritePath, path);
    QFETCH(DiskFaultKind, fault);
    QFETCH(QString, announced);
    TempProgramFolder folder(true);
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Data")));
    const QString file = folder.filePath(QStringLiteral("Data/Leden.db"));
    createLedgerFile(file, 60, 40);
    // Running numbers and a supplement the activation walk must rewrite.
    RawTableFile(file).exec(QStringLiteral(
        "UPDATE data SET \"Kratky - Short\" = 0; UPDATE data SET \"Text 2 100\" = NULL "
        "WHERE rowid = 2"));

    DiskFault disk(fault, folder.path());
    if (!disk.unavailable().isEmpty())
        QSKIP(qPrintable(disk.unavailable()));
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    Table& table = module.table();
    QSignalSpy announcements(&module, &TDataModule2::errorAnnounced);
    prepare(table, path);
    const QMap<QString, QByteArray> filesBefore = filesBelow(folder.path());
    const QVector<QVariantList> rowsBefore = rowsInMemory(table);
    const Table::State stateBefore = table.state();

    disk.start();
    const QString message = failureOf([&] { write(module, path); });
    disk.stop();

    const QString told = message.section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(told.startsWith(QStringLiteral("Chyba zápisu do tabulky Data/Leden.db: ")),
             qPrintable(message));
    QVERIFY2(told.contains(reasonOf(fault)), qPrintable(message));
    QCOMPARE(announcements.size(), announced.isEmpty() ? 0 : 1);
    if (!announced.isEmpty())
        QCOMPARE(announcements.first().first().toString(), announced);
    QCOMPARE(filesBelow(folder.path()), filesBefore);
    QCOMPARE(rowsInMemory(table), rowsBefore);
    QCOMPARE(table.state(), stateBefore);
    QCOMPARE(table.recNo(), CurrentRow);
    if (path == WritePath::Post || path == WritePath::InsertAbove)
        QCOMPARE(table.asString(ledgerField::Text), NewText);

    // Usable again: the same write, now through.
    QCOMPARE(failureOf([&] { write(module, path); }), QString());
    QCOMPARE(table.state(), Table::State::Browse);
    Table reopened;
    reopened.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    QCOMPARE(reopened.storedRowCount(), 60 + (path == WritePath::InsertAbove ? 1
                                              : path == WritePath::Delete    ? -1
                                                                             : 0));
    reopened.setRecNo(CurrentRow);
    if (path == WritePath::Post || path == WritePath::InsertAbove)
        QCOMPARE(reopened.asString(ledgerField::Text), NewText);
    if (path == WritePath::ActivationWalk) {
        QCOMPARE(reopened.asInteger(ledgerField::Number), CurrentRow);
        reopened.setRecNo(2);
        QCOMPARE(reopened.asString(ledgerField::Supplement), QStringLiteral("Domácnost"));
    }
}

QTEST_GUILESS_MAIN(TestDiskFaults)
#include "tst_disk_faults.moc"
