// Seeding the program folder from the installation template on the first start: only a whole
// template is copied, an existing folder is never touched, and a refused seeding leaves nothing.
#include "platform/error.h"
#include "shell/program_folder.h"
#include "storage/template_manifest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zlatkor;

// Seeds a program folder from a small template, both below one temporary root, and checks what
// arrives there. The template is rebuilt before each test and each data row, so damage done by one
// does not reach the next. The tests change the template or the target, call seedProgramFolder and
// then look at the target and at the ".seeding" folder beside it. A refused seeding must leave
// neither behind, so that a later call can succeed.
class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void seedsListedFilesOnly();
    void existingFolderUntouched();
    void damagedTemplateRefused_data();
    void damagedTemplateRefused();

private:
    static void write(const QString& path, const QByteArray& bytes);
    QString templatePath() const { return m_root.filePath(QStringLiteral("share/zlatkor")); }
    QString programPath() const { return m_root.filePath(QStringLiteral("home/Zlatkor")); }

    QTemporaryDir m_root;
};

void TestProgramFolder::write(const QString& path, const QByteArray& bytes) {
    // Creates the parent folders first, because opening a file for writing does not create them.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A small template: a settings file and a table below Data/, installed read-only.
void TestProgramFolder::init() {
    // The temporary root lives as long as the test object, so its contents, including a program
    // folder seeded earlier, must be cleared by hand.
    QDir(m_root.path()).removeRecursively();
    QDir().mkpath(m_root.path());
    write(templatePath() + "/Zlatkor.ini", "[Nastaveni]\r\n");
    write(templatePath() + "/Data/Leden.db", "table");
    // Written after both files exist, so that it covers them.
    writeTemplateManifest(templatePath());
    // A plain copy would keep this read-only permission, so the seeded table shows whether write
    // access is restored.
    QFile::setPermissions(templatePath() + "/Data/Leden.db", QFile::ReadOwner);
    // Only the parent is created; the program folder itself must be absent, or seeding would leave
    // it alone.
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("home"))));
}

void TestProgramFolder::seedsListedFilesOnly() {
    // Added after the manifest was written, so the file is in the template but not listed.
    write(templatePath() + "/stray.txt", "not listed");
    seedProgramFolder(programPath(), templatePath());

    const QDir seeded(programPath());
    QVERIFY(seeded.exists(QStringLiteral("Zlatkor.ini")));
    QVERIFY(seeded.exists(QStringLiteral("Data/Leden.db")));
    QVERIFY(!seeded.exists(QStringLiteral("stray.txt")));
    // The manifest guides the copying and is not itself part of the program folder.
    QVERIFY(!seeded.exists(TemplateManifestName));
    QVERIFY(QFile::permissions(seeded.filePath("Data/Leden.db")) & QFile::WriteOwner);
    QVERIFY(!QDir(programPath() + ".seeding").exists());
}

void TestProgramFolder::existingFolderUntouched() {
    write(programPath() + "/Zlatkor.ini", "mine");
    seedProgramFolder(programPath(), templatePath());
    QFile ini(programPath() + "/Zlatkor.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), QByteArray("mine"));
    // The missing tables are not filled in either: an existing folder is left as it is, even when
    // incomplete.
    QVERIFY(!QDir(programPath()).exists(QStringLiteral("Data")));
}

void TestProgramFolder::damagedTemplateRefused_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("named"); // what the message must name
    QTest::newRow("no template") << "template"
                                 << "share/zlatkor";
    QTest::newRow("no manifest") << "manifest" << TemplateManifestName;
    // The manifest still lists the table, so the message must name the lost file, not the
    // manifest.
    QTest::newRow("listed file missing") << "table"
                                         << "Data/Leden.db";
    QTest::newRow("path leaves the template") << "escape" << TemplateManifestName;
}

void TestProgramFolder::damagedTemplateRefused() {
    QFETCH(QString, damage);
    QFETCH(QString, named);
    const QString manifest = templatePath() + '/' + TemplateManifestName;
    // The last branch lists a valid file first and then a path that climbs out of the template. No
    // such file is created, and the message must name the manifest, so the path itself has to be
    // refused.
    if (damage == "template")
        QVERIFY(QDir(templatePath()).removeRecursively());
    else if (damage == "manifest")
        QVERIFY(QFile::remove(manifest));
    else if (damage == "table")
        QVERIFY(QFile::remove(templatePath() + "/Data/Leden.db"));
    else
        write(manifest, "Zlatkor.ini\n../../secret\n");

    try {
        seedProgramFolder(programPath(), templatePath());
        // Reached only if the call returns without throwing.
        QFAIL("a damaged template was seeded");
    } catch (const Error& e) {
        QVERIFY2(e.message().contains(named), qPrintable(e.message()));
    }
    // Neither a partial program folder nor the ".seeding" folder may remain; a leftover program
    // folder would count as existing and block the next seeding.
    QVERIFY(!QDir(programPath()).exists());
    QVERIFY(!QDir(programPath() + ".seeding").exists());

    // Once the template is whole again, the next start seeds the folder.
    init();
    seedProgramFolder(programPath(), templatePath());
    QVERIFY(QDir(programPath()).exists(QStringLiteral("Data/Leden.db")));
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
