// Registry: the per-user values shared by every running copy of the program.
#include "settings/registry.h"

#include "platform/error.h"

#include "tests/support/user_home.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zlatkor;

namespace {

// Run as a second copy: write one flag and end.
constexpr char ChildVariable[] = "ZLATKOR_REGISTRY_WRITE_RUNFRM";

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void flags_data();
    void flags();
    void missingValues();
    void texts_data();
    void texts();
    void sectionsAreSeparate();
    void anotherProcessIsSeenAtOnce();
    void failedWriteNamesTheFile();

private:
    QTemporaryDir m_home;
};

void TestRegistry::initTestCase() {
    QVERIFY(m_home.isValid());
    test::redirectUserHome(m_home);
    if (!Registry::fileName().startsWith(m_home.path()))
        QFAIL(qPrintable("the registry would be written outside the temporary folder: " +
                         Registry::fileName()));
    QVERIFY(Registry::fileName().contains(QStringLiteral("Kovbit")));
}

void TestRegistry::init() {
    QFile::remove(Registry::fileName());
}

void TestRegistry::flags_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    QTest::newRow("RunFrm") << "RunFrm"
                            << "RunFrm";
    QTest::newRow("FrmGraf") << "RunFrm"
                             << "FrmGraf";
    QTest::newRow("Prevod") << "Registrace"
                            << "Prevod";
}

void TestRegistry::flags() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    Registry registry(section);
    registry.writeBool(key, true);
    QCOMPARE(registry.readBool(key), true);
    registry.writeBool(key, false);
    QCOMPARE(registry.readBool(key), false);
}

void TestRegistry::missingValues() {
    const Registry registry(QStringLiteral("Registrace"));
    QCOMPARE(registry.readBool("Prevod"), false);
    QCOMPARE(registry.readString("SrcData"), QStringLiteral("ERROR"));
    QCOMPARE(registry.readInteger("SrcData"), -11073);

    Registry(QStringLiteral("Registrace")).writeString("SrcData", "Voda");
    QCOMPARE(registry.readBool("SrcData"), false); // text is no flag
    QCOMPARE(registry.readInteger("SrcData"), MissingInteger);
}

void TestRegistry::texts_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("consumption kind") << "Elekt"
                                      << "Elekt";
    QTest::newRow("path with blanks and czech letters")
        << "/home/uživatel/Zvuky budíku/zvonění.wav"
        << "/home/uživatel/Zvuky budíku/zvonění.wav";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("long text is cut") << QString(1100, u'ř') << QString(1023, u'ř');
}

void TestRegistry::texts() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    Registry registry(QStringLiteral("Registrace"));
    registry.writeString("BudikZvuk", value);
    QCOMPARE(registry.readString("BudikZvuk"), expected);
}

void TestRegistry::sectionsAreSeparate() {
    Registry(QStringLiteral("RunFrm")).writeBool("RunFrm", true);
    QCOMPARE(Registry(QStringLiteral("Registrace")).readBool("RunFrm"), false);
    QCOMPARE(Registry(QStringLiteral("RunFrm")).readBool("FrmGraf"), false);
}

void TestRegistry::anotherProcessIsSeenAtOnce() {
    const Registry registry(QStringLiteral("RunFrm"));
    Registry(QStringLiteral("RunFrm")).writeBool("RunFrm", false);
    QCOMPARE(registry.readBool("RunFrm"), false);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    second.setProcessEnvironment(environment);
    second.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);

    QCOMPARE(registry.readBool("RunFrm"), true);
}

void TestRegistry::failedWriteNamesTheFile() {
    // A plain file where the folder of the store belongs: no one can write there, not even root.
    const QString folder = QFileInfo(Registry::fileName()).absolutePath();
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    try {
        Registry(QStringLiteral("RunFrm")).writeBool("RunFrm", true);
        QFAIL("the write should have failed");
    } catch (const SettingsError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("Zlatkor 2004")),
                 qPrintable(error.message()));
    }
    QVERIFY(QFile::remove(folder));
    Registry(QStringLiteral("RunFrm")).writeBool("RunFrm", true);
    QCOMPARE(Registry(QStringLiteral("RunFrm")).readBool("RunFrm"), true);
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        QStandardPaths::setTestModeEnabled(true); // the same store as the parent
        Registry(QStringLiteral("RunFrm")).writeBool("RunFrm", true);
        return 0;
    }
    TestRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registry.moc"
