// Starting outside programs: which failure gives which message; a fixture program is started.
#include "platform/linux/process_program_starter.h"
#include "tests/support/fake_message_service.h"
#include "tests/support/fake_program_starter.h"
#include "tests/support/temp_program_folder.h"

#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

Q_DECLARE_METATYPE(zlatkor::StartFailure)

namespace {

void writeFile(const QString& path, const QByteArray& content, bool executable) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
}

// Writes its first argument to "spusteno.txt" in the directory it was started in.
const QByteArray FixtureScript = "#!/bin/sh\nprintf '%s' \"$1\" > spusteno.txt\n";

QByteArray readMarker() {
    QFile f(QStringLiteral("spusteno.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestProgramStarter : public QObject {
    Q_OBJECT
private slots:
    void messages_data();
    void messages();
    void failures_data();
    void failures();
    void startsFixtureInTheProgramFolder_data();
    void startsFixtureInTheProgramFolder();
    void startProgramShowsOnlyTheFourMessages_data();
    void startProgramShowsOnlyTheFourMessages();
};

void TestProgramStarter::messages_data() {
    QTest::addColumn<StartFailure>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("memory") << StartFailure::OutOfMemory << "Pro spuštění programu je málo paměti";
    QTest::newRow("damaged") << StartFailure::Damaged << "Program je poškozen";
    QTest::newRow("bad path") << StartFailure::BadPath << "Zadána špatná cesta";
    QTest::newRow("not found") << StartFailure::NotFound << "Program nebyl nalezen";
    QTest::newRow("started") << StartFailure::None << QString();
    QTest::newRow("other") << StartFailure::Other << QString();
}

void TestProgramStarter::messages() {
    QFETCH(StartFailure, failure);
    QFETCH(QString, message);
    QCOMPARE(startFailureMessage(failure), message);
}

void TestProgramStarter::failures_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<StartFailure>("failure");
    QTest::newRow("missing file") << "prec.exe" << StartFailure::NotFound;
    QTest::newRow("missing folder") << "Chybi/prec.exe" << StartFailure::BadPath;
    QTest::newRow("missing folder, Windows separator")
        << "Chybi\\prec.exe" << StartFailure::BadPath;
    QTest::newRow("not a program") << "poskozeny.exe" << StartFailure::Damaged;
    QTest::newRow("script without permission") << "bezprava.exe" << StartFailure::Damaged;
    QTest::newRow("folder") << "Data" << StartFailure::Damaged;
}

void TestProgramStarter::failures() {
    QFETCH(QString, program);
    QFETCH(StartFailure, failure);
    TempProgramFolder folder(true);
    QVERIFY(folder.isValid());
    QDir().mkdir(QStringLiteral("Data"));
    writeFile(QStringLiteral("poskozeny.exe"), QByteArray("MZ\x90\x00 not for this system", 24),
              true);
    writeFile(QStringLiteral("bezprava.exe"), FixtureScript, false);

    ProcessProgramStarter starter;
    QCOMPARE(starter.start(program, {}), failure);
    QTest::qWait(50);
    QVERIFY(!QFile::exists(QStringLiteral("spusteno.txt"))); // nothing ran
}

void TestProgramStarter::startsFixtureInTheProgramFolder_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("exact name") << "fixture.exe";
    QTest::newRow("other letter case") << "FIXTURE.EXE";
    QTest::newRow("sub-folder, Windows separator") << "Nastroje\\fixture.exe";
}

void TestProgramStarter::startsFixtureInTheProgramFolder() {
    QFETCH(QString, program);
    TempProgramFolder folder(true);
    QVERIFY(folder.isValid());
    QDir().mkdir(QStringLiteral("Nastroje"));
    writeFile(QStringLiteral("fixture.exe"), FixtureScript, true);
    writeFile(QStringLiteral("Nastroje/fixture.exe"), FixtureScript, true);

    ProcessProgramStarter starter;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(starter.start(program, {QStringLiteral("Voda")}), StartFailure::None);
    QVERIFY(timer.elapsed() < 2000); // does not wait for the program
    QTRY_COMPARE(readMarker(), QByteArray("Voda"));
}

void TestProgramStarter::startProgramShowsOnlyTheFourMessages_data() {
    QTest::addColumn<StartFailure>("failure");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("started");
    QTest::newRow("started") << StartFailure::None << QStringList() << true;
    QTest::newRow("not found") << StartFailure::NotFound << QStringList{"Program nebyl nalezen"}
                               << false;
    QTest::newRow("memory") << StartFailure::OutOfMemory
                            << QStringList{"Pro spuštění programu je málo paměti"} << false;
    QTest::newRow("other failure is silent") << StartFailure::Other << QStringList() << false;
}

void TestProgramStarter::startProgramShowsOnlyTheFourMessages() {
    QFETCH(StartFailure, failure);
    QFETCH(QStringList, shown);
    QFETCH(bool, started);
    FakeProgramStarter starter;
    FakeMessageService messages;
    starter.setResult(failure);
    QCOMPARE(startProgram(starter, messages, QStringLiteral("prec.exe")), started);
    QCOMPARE(starter.starts().size(), 1);
    QCOMPARE(starter.starts().first().program, QStringLiteral("prec.exe"));
    QCOMPARE(messages.messageTexts(), shown);
}

QTEST_GUILESS_MAIN(TestProgramStarter)
#include "tst_program_starter.moc"
