// Backup and restore under disk faults: a file-size limit, a read-only folder and a full disk on
// the side being written. Each file is reported in Czech, the written side keeps every file as
// it was, nothing half-written is left, and the same run goes through once the fault is gone.
#include "backup/module/backup_parts.h"
#include "backup/module/restore_session.h"
#include "tests/backup/backup_files_fixture.h"
#include "tests/support/disk_fault.h"

#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace zlatkor;
using namespace zlatkor::test;

Q_DECLARE_METATYPE(zlatkor::test::DiskFaultKind)

namespace {

const QDateTime Started(QDate(2026, 12, 18), QTime(14, 5, 9));

// Copies the data part one way: a backup from the program folder, or a restore into it.
CopyReport run(bool restore, const QString& program, const QString& backup) {
    CopyReport report;
    if (restore)
        RestoreSession(program, Started).restorePart(backup, BackupPart::Data, report);
    else
        backUpPart(program, backup, BackupPart::Data, report);
    return report;
}

} // namespace

class TestBackupDiskFaults : public QObject {
    Q_OBJECT
private slots:
    void copyFailsAndKeepsTheWrittenSide_data();
    void copyFailsAndKeepsTheWrittenSide();
};

void TestBackupDiskFaults::copyFailsAndKeepsTheWrittenSide_data() {
    QTest::addColumn<bool>("restore");
    QTest::addColumn<DiskFaultKind>("fault");
    QTest::addColumn<QString>("reason");
    for (const bool restore : {false, true}) {
        const char* name = restore ? "restore" : "backup";
        QTest::addRow("%s, file-size limit", name)
            << restore << DiskFaultKind::FileSizeLimit << "soubor by překročil povolenou velikost";
        // Root's read-only folder is a read-only mount, anyone else's a folder without rights.
        QTest::addRow("%s, read-only folder", name)
            << restore << DiskFaultKind::ReadOnlyFolder
            << (geteuid() == 0 ? "disk nebo složka je jen pro čtení"
                               : "k souboru nebo jeho složce nemáte přístup");
        QTest::addRow("%s, full disk", name)
            << restore << DiskFaultKind::FullDisk << "disk je plný";
    }
}

void TestBackupDiskFaults::copyFailsAndKeepsTheWrittenSide() {
    QFETCH(bool, restore);
    QFETCH(DiskFaultKind, fault);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("Zlatkor"));
    const QString backup = dir.filePath(QStringLiteral("disketa"));
    makeProgramFolder(program);
    makeTwoBackups(backup, dir.filePath(QStringLiteral("druha")));
    const QString written = restore ? program : backup;
    DiskFault disk(fault, written);
    if (!disk.unavailable().isEmpty())
        QSKIP(qPrintable(disk.unavailable()));
    const QMap<QString, QByteArray> before = filesBelow(written);
    const QMap<QString, QByteArray> source = filesBelow(restore ? backup : program);

    disk.start();
    const CopyReport failed = run(restore, program, backup);
    disk.stop();

    QCOMPARE(failed.verified, 0);
    QVERIFY(!failed.failures.isEmpty());
    for (const QString& failure : failed.failures)
        QVERIFY2(failure.endsWith(QStringLiteral(": %1.").arg(reason)), qPrintable(failure));
    QCOMPARE(filesBelow(written), before);
    QCOMPARE(filesBelow(restore ? backup : program), source);

    const CopyReport done = run(restore, program, backup);
    QCOMPARE(done.failures, QStringList());
    QCOMPARE(done.verified, failed.failures.size());
    QCOMPARE(rowCount(program + QStringLiteral("/Data/Leden.db")), restore ? 10 : 3);
    QCOMPARE(rowCount(backup + QStringLiteral("/Data/Leden.db")), restore ? 10 : 3);
}

QTEST_GUILESS_MAIN(TestBackupDiskFaults)
#include "tst_backup_disk_faults.moc"
