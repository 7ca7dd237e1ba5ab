// The backup's data side: collection order, erasing only the backup's own entries, the
// consistent and verified copy, the copy phase with the previous year apart, and the restore's
// refusals, its kept-aside folder and a second location winning.
#include "backup/module/backup_files.h"
#include "backup/module/backup_location.h"
#include "backup/module/backup_parts.h"
#include "backup/module/restore_session.h"
#include "backup/module/verified_copy.h"
#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/backup/backup_files_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

const QDateTime Started(QDate(2026, 12, 18), QTime(14, 5, 9));

CopyReport backUpAll(const QString& program, const QString& backup) {
    CopyReport report;
    for (BackupPart part : {BackupPart::Data, BackupPart::Contacts, BackupPart::Settings})
        backUpPart(program, backup, part, report);
    return report;
}

} // namespace

class TestBackupModule : public QObject {
    Q_OBJECT

private slots:
    void init();

    void collectsFilesBeforeSubfoldersByName();
    void erasesOnlyTheBackupsOwnEntries();
    void copyTakesTheCommittedStateOfAnOpenTable();
    void copyWaitsForNoWriteInTheMiddle();
    void backupKeepsLastYearApart();
    void restoreRefusesBadTablesAndKeepsTheCurrent_data();
    void restoreRefusesBadTablesAndKeepsTheCurrent();
    void restoreKeepsReplacedFilesAside();
    void secondLocationWinsAndTheFirstStateStaysKept();
    void restoreTakesOnlyTopIniFiles();
    void pickerStartFolder_data();
    void pickerStartFolder();
    void locationsThatWouldCopyIntoThemselves_data();
    void locationsThatWouldCopyIntoThemselves();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_backup;
};

void TestBackupModule::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->filePath("program");
    m_backup = m_dir->filePath("usb");
    QDir().mkpath(m_program);
    QDir().mkpath(m_backup);
    makeProgramFolder(m_program);
}

void TestBackupModule::collectsFilesBeforeSubfoldersByName() {
    const QString root = m_dir->filePath("tree");
    for (const char* file :
         {"b.db", "A.db", "a-journal", "sub/z.db", "Sub2/y.db", "b.db.zlatkor-kopie", "c.ini"})
        writeFile(root + "/" + file, "x");
    QCOMPARE(collectFiles(root), QStringList({"A.db", "b.db", "c.ini", "sub/z.db", "Sub2/y.db"}));
    QCOMPARE(collectFiles(m_dir->filePath("missing")), QStringList());
}

void TestBackupModule::erasesOnlyTheBackupsOwnEntries() {
    backUpAll(m_program, m_backup);
    writeFile(m_backup + "/ZALOHA2.INI", "x");
    writeFile(m_backup + "/Fotky/dovolena.jpg", "photo");
    writeFile(m_backup + "/dopis.txt", "letter");
    QVERIFY(holdsBackup(m_backup));
    QVERIFY(eraseBackup(m_backup));
    const QDir backup(m_backup);
    QCOMPARE(
        backup.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase),
        QStringList({"dopis.txt", "Fotky"}));
    QCOMPARE(readFile(m_backup + "/Fotky/dovolena.jpg"), QByteArray("photo"));
    QVERIFY(!holdsBackup(m_backup));

    // A link named like a backup folder goes; what it points to is not the backup's.
    const QString linked = m_dir->filePath("linked");
    writeFile(m_dir->filePath("elsewhere/keep.db"), "mine");
    QVERIFY(QDir().mkpath(linked));
    QVERIFY(QFile::link(m_dir->filePath("elsewhere"), linked + "/Data"));
    QVERIFY(eraseBackup(linked));
    QVERIFY(!QFileInfo(linked + "/Data").isSymLink());
    QCOMPARE(readFile(m_dir->filePath("elsewhere/keep.db")), QByteArray("mine"));
}

void TestBackupModule::copyTakesTheCommittedStateOfAnOpenTable() {
    const QString source = m_program + "/Data/Leden.db";
    Table open;
    open.open(m_program + "/Data", "Leden.db");
    RawTableFile writer(source);
    writer.exec("BEGIN IMMEDIATE");
    writer.exec("INSERT INTO data (\"Text 80\", _order) VALUES ('rozepsaná', 99999)");

    const QString target = m_backup + "/Data/Leden.db";
    QCOMPARE(copyVerified(source, target, "Data/Leden.db"), QString());
    writer.exec("ROLLBACK");
    QCOMPARE(rowCount(target), 3);
    QVERIFY(!QFile::exists(target + sideFileSuffix()));
    QVERIFY(isTableFile(target));
}

void TestBackupModule::copyWaitsForNoWriteInTheMiddle() {
    const QString source = m_program + "/Data/Leden.db";
    const QString target = m_backup + "/Leden.db";
    writeFile(target, "older backup");
    RawTableFile writer(source);
    writer.exec("BEGIN EXCLUSIVE"); // a commit under way: the file may be half written
    const QString failure = copyVerified(source, target, "Data/Leden.db");
    writer.exec("ROLLBACK");
    QVERIFY2(failure.contains("Data/Leden.db"), qPrintable(failure));
    QCOMPARE(readFile(target), QByteArray("older backup"));
    QVERIFY(!QFile::exists(target + sideFileSuffix()));
}

void TestBackupModule::backupKeepsLastYearApart() {
    const CopyReport report = backUpAll(m_program, m_backup);
    QCOMPARE(report.failures, QStringList());
    QCOMPARE(report.verified, 4);
    QCOMPARE(rowCount(m_backup + "/Data/Leden.db"), 3);
    QCOMPARE(rowCount(m_backup + "/Data/Data01/Leden.db"), 5);
    QVERIFY(QFile::exists(m_backup + "/RiVa Data/TextData.db"));
    QCOMPARE(readFile(m_backup + "/Zlatkor.ini"), readFile(m_program + "/Zlatkor.ini"));
}

void TestBackupModule::restoreRefusesBadTablesAndKeepsTheCurrent_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("damaged bytes") << "Data/Leden.db"
                                   << "damaged";
    QTest::newRow("cut short") << "Data/Leden.db"
                               << "truncated";
    QTest::newRow("another layout") << "Data/Leden.db"
                                    << "layout";
    QTest::newRow("not a table at all") << "RiVa Data/TextData.db"
                                        << "text";
}

void TestBackupModule::restoreRefusesBadTablesAndKeepsTheCurrent() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    backUpAll(m_program, m_backup);
    const QString bad = m_backup + "/" + file;
    if (kind == "damaged") {
        QByteArray bytes = readFile(bad);
        bytes.replace(100, 4000, QByteArray(4000, '\x5a'));
        writeFile(bad, bytes);
    } else if (kind == "truncated") {
        writeFile(bad, readFile(bad).left(1500));
    } else if (kind == "layout") {
        QFile::remove(bad);
        createTableFile(bad, itemNameLayout());
    } else {
        writeFile(bad, "Toto není tabulka.");
    }
    ledger(m_backup + "/Data/Data01/Leden.db", 7);
    const QByteArray current = readFile(m_program + "/" + file);

    RestoreSession session(m_program, Started);
    CopyReport report;
    for (BackupPart part : {BackupPart::Data, BackupPart::Contacts, BackupPart::Settings})
        session.restorePart(m_backup, part, report);
    QCOMPARE(report.failures.size(), 1);
    QVERIFY2(report.failures.first().contains(file), qPrintable(report.failures.first()));
    QCOMPARE(readFile(m_program + "/" + file), current);
    QCOMPARE(rowCount(m_program + "/Data/Data01/Leden.db"), 7);
    QCOMPARE(report.verified, 3);
    QVERIFY(!QFile::exists(m_program + "/" + file + sideFileSuffix()));
}

void TestBackupModule::restoreKeepsReplacedFilesAside() {
    backUpAll(m_program, m_backup);
    ledger(m_program + "/Data/Leden.db", 9); // the month changed after the backup
    writeFile(m_program + "/Data/Leden.db-journal", "left by a crash");
    const QByteArray changed = readFile(m_program + "/Data/Leden.db");

    RestoreSession session(m_program, Started);
    QCOMPARE(session.keptFolder(), QString());
    CopyReport report;
    session.restorePart(m_backup, BackupPart::Data, report);
    QCOMPARE(report.failures, QStringList());
    QCOMPARE(rowCount(m_program + "/Data/Leden.db"), 3);
    QVERIFY(!QFile::exists(m_program + "/Data/Leden.db-journal"));

    const QString kept = m_program + "/Před obnovou 2026-12-18 14.05.09";
    QCOMPARE(session.keptFolder(), kept);
    QCOMPARE(readFile(kept + "/Data/Leden.db"), changed);
    QCOMPARE(readFile(kept + "/Data/Leden.db-journal"), QByteArray("left by a crash"));
    QCOMPARE(rowCount(kept + "/Data/Data01/Leden.db"), 5);

    // The kept folder is a backup itself: restoring from it takes the restore back.
    RestoreSession undo(m_program, Started.addSecs(60));
    undo.restorePart(kept, BackupPart::Data, report);
    QCOMPARE(rowCount(m_program + "/Data/Leden.db"), 9);
    QCOMPARE(rowCount(undo.keptFolder() + "/Data/Leden.db"), 3);

    // Another run in the same second gets a folder of its own.
    RestoreSession again(m_program, Started);
    again.restorePart(m_backup, BackupPart::Data, report);
    QCOMPARE(again.keptFolder(), kept + " (2)");
}

void TestBackupModule::secondLocationWinsAndTheFirstStateStaysKept() {
    const QString second = m_dir->filePath("usb2");
    makeTwoBackups(m_backup, second);
    const QByteArray before = readFile(m_program + "/Data/Leden.db");

    RestoreSession session(m_program, Started);
    CopyReport report;
    session.restorePart(m_backup, BackupPart::Data, report);
    session.restorePart(second, BackupPart::Data, report);
    QCOMPARE(report.verified, 3);
    QCOMPARE(rowCount(m_program + "/Data/Leden.db"), 20);
    QCOMPARE(rowCount(m_program + "/Data/Unor.db"), 11);
    QCOMPARE(readFile(session.keptFolder() + "/Data/Leden.db"), before);
    QVERIFY(!QFile::exists(session.keptFolder() + "/Data/Unor.db")); // there was none
}

void TestBackupModule::restoreTakesOnlyTopIniFiles() {
    writeFile(m_backup + "/ZLATKOR.INI", "[Nastaveni]\nScr=0\n");
    writeFile(m_backup + "/Fotky/album.ini", "not ours");
    QCOMPARE(restoreFilesOf(m_backup, BackupPart::Settings), QStringList({"ZLATKOR.INI"}));
    QCOMPARE(backupFilesOf(m_program, BackupPart::Settings), QStringList({"Zlatkor.ini"}));
}

void TestBackupModule::pickerStartFolder_data() {
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("remembered folder first") << true << true << "remembered";
    QTest::newRow("a mounted medium") << false << true << "media/user/KINGSTON";
    QTest::newRow("home otherwise") << false << false << "home";
}

void TestBackupModule::pickerStartFolder() {
    QFETCH(bool, remembered);
    QFETCH(bool, mounted);
    QFETCH(QString, expected);
    const QString root = m_dir->filePath("places");
    QDir().mkpath(root + "/home");
    QDir().mkpath(root + "/media/user");
    if (mounted) {
        QDir().mkpath(root + "/media/user/KINGSTON");
        QDir().mkpath(root + "/media/user/SANDISK");
    }
    if (remembered)
        QDir().mkpath(root + "/remembered");
    const QStringList media{root + "/run/media/user", root + "/media/user"};
    QCOMPARE(zlatkor::pickerStartFolder(root + "/remembered", media, root + "/home"),
             root + "/" + expected);
}

void TestBackupModule::locationsThatWouldCopyIntoThemselves_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the program folder") << "program" << true;
    QTest::newRow("inside its data") << "program/Data/zaloha" << true;
    QTest::newRow("inside its contacts") << "program/RiVa Data" << true;
    QTest::newRow("a folder of its own inside") << "program/Zaloha" << false;
    QTest::newRow("a stick") << "usb" << false;
    QTest::newRow("a sibling with a like name") << "program-zaloha" << false;
}

void TestBackupModule::locationsThatWouldCopyIntoThemselves() {
    QFETCH(QString, folder);
    QFETCH(bool, refused);
    QCOMPARE(!refusalOfLocation(m_dir->filePath(folder), m_program).isEmpty(), refused);
}

QTEST_GUILESS_MAIN(TestBackupModule)
#include "tst_backup_module.moc"
