// A settings write under disk faults: a file-size limit, a read-only folder and a full disk leave
// "Zlatkor.ini" byte for byte as it was, say why in Czech, and the next write goes through.
#include "platform/error.h"
#include "settings/ini_entry.h"
#include "tests/support/disk_fault.h"

#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace zlatkor;
using namespace zlatkor::test;

Q_DECLARE_METATYPE(zlatkor::test::DiskFaultKind)

class TestSettingsDiskFaults : public QObject {
    Q_OBJECT
private slots:
    void writeFailsAndKeepsTheFile_data();
    void writeFailsAndKeepsTheFile();
};

void TestSettingsDiskFaults::writeFailsAndKeepsTheFile_data() {
    QTest::addColumn<DiskFaultKind>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file-size limit")
        << DiskFaultKind::FileSizeLimit << "soubor by překročil povolenou velikost";
    // Root's read-only folder is a read-only mount, anyone else's a folder without rights.
    QTest::newRow("read-only folder")
        << DiskFaultKind::ReadOnlyFolder
        << (geteuid() == 0 ? "disk nebo složka je jen pro čtení"
                           : "k souboru nebo jeho složce nemáte přístup");
    QTest::newRow("full disk") << DiskFaultKind::FullDisk << "disk je plný";
}

void TestSettingsDiskFaults::writeFailsAndKeepsTheFile() {
    QFETCH(DiskFaultKind, fault);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Zlatkor.ini"));
    {
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(
            "[Nastaveni]\r\nScr=1\r\nTextBudik=Vstávat\r\n\r\n[SetMesice]\r\nCelkem=1\r\n");
    }
    DiskFault disk(fault, folder.path());
    if (!disk.unavailable().isEmpty())
        QSKIP(qPrintable(disk.unavailable()));
    const QMap<QString, QByteArray> before = filesBelow(folder.path());
    IniEntry entry(file, QStringLiteral("Nastaveni"));

    QString message;
    disk.start();
    try {
        entry.writeString(QStringLiteral("TextBudik"), QStringLiteral("Zalít květiny"));
    } catch (const SettingsError& error) {
        message = error.message();
    }
    disk.stop();

    QCOMPARE(message, QStringLiteral("Nastavení nelze zapsat do souboru \"%1\": %2.")
                          .arg(QFileInfo(file).absoluteFilePath(), reason));
    QCOMPARE(filesBelow(folder.path()), before);
    QCOMPARE(entry.readString(QStringLiteral("TextBudik")), QStringLiteral("Vstávat"));
    entry.writeString(QStringLiteral("TextBudik"), QStringLiteral("Zalít květiny"));
    QCOMPARE(entry.readString(QStringLiteral("TextBudik")), QStringLiteral("Zalít květiny"));
    QCOMPARE(IniEntry(file, QStringLiteral("SetMesice")).readBool(QStringLiteral("Celkem")), true);
}

QTEST_GUILESS_MAIN(TestSettingsDiskFaults)
#include "tst_settings_disk_faults.moc"
