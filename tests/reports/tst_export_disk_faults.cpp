// Exports under disk faults: the text, HTML and CSV writers meet a file-size limit, a read-only
// folder and a full disk; the file already there keeps its contents and nothing half-written
// is left beside it.
#include "platform/error.h"
#include "reports/module/ledger_export.h"
#include "storage/ledger_module.h"
#include "tests/reports/ledger_rows_fixture.h"
#include "tests/support/disk_fault.h"
#include "tests/support/temp_program_folder.h"

#include <QtTest>
#include <unistd.h>

using namespace zlatkor;
using namespace zlatkor::test;

Q_DECLARE_METATYPE(zlatkor::test::DiskFaultKind)
Q_DECLARE_METATYPE(zlatkor::ExportFormat)

class TestExportDiskFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    void exportFailsAndKeepsTheOldFile_data();
    void exportFailsAndKeepsTheOldFile();
};

void TestExportDiskFaults::exportFailsAndKeepsTheOldFile_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<DiskFaultKind>("fault");
    QTest::addColumn<QString>("reason");
    const struct {
        const char* name;
        ExportFormat format;
    } formats[] = {
        {"text", ExportFormat::Text}, {"HTML", ExportFormat::Html}, {"CSV", ExportFormat::Csv}};
    for (const auto& f : formats) {
        QTest::addRow("%s, file-size limit", f.name)
            << f.format << DiskFaultKind::FileSizeLimit << "soubor by překročil povolenou velikost";
        // Root's read-only folder is a read-only mount, anyone else's a folder without rights.
        QTest::addRow("%s, read-only folder", f.name)
            << f.format << DiskFaultKind::ReadOnlyFolder
            << (geteuid() == 0 ? "disk nebo složka je jen pro čtení"
                               : "k souboru nebo jeho složce nemáte přístup");
        QTest::addRow("%s, full disk", f.name)
            << f.format << DiskFaultKind::FullDisk << "disk je plný";
    }
}

void TestExportDiskFaults::exportFailsAndKeepsTheOldFile() {
    QFETCH(ExportFormat, format);
    QFETCH(DiskFaultKind, fault);
    QFETCH(QString, reason);
    TempProgramFolder folder;
    writeRows(QStringLiteral("Leden.db"), householdRows(40));
    TDataModule2 ledger;
    ledger.Soubor(QStringLiteral("Leden.db"));
    const QString exports = folder.filePath(QStringLiteral("Výpisy"));
    QVERIFY(QDir().mkpath(exports));
    const QString path = exports + QStringLiteral("/leden.txt");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("starý výpis\r\n") > 0);
    }
    DiskFault disk(fault, exports);
    if (!disk.unavailable().isEmpty())
        QSKIP(qPrintable(disk.unavailable()));
    const QMap<QString, QByteArray> before = filesBelow(exports);

    QString message;
    disk.start();
    try {
        exportLedger(ledger, format, path, QStringLiteral("Měsíc Leden"));
    } catch (const Error& error) {
        message = error.message();
    }
    disk.stop();

    QCOMPARE(message, QStringLiteral("Soubor %1 nelze zapsat: %2").arg(path, reason));
    QCOMPARE(filesBelow(exports), before);
    exportLedger(ledger, format, path, QStringLiteral("Měsíc Leden")); // usable again
    QVERIFY(filesBelow(exports).value(QStringLiteral("leden.txt")).size() > 1000);
}

QTEST_GUILESS_MAIN(TestExportDiskFaults)
#include "tst_export_disk_faults.moc"
