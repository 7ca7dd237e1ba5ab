// Engine failures told in Czech: damaged, locked, read-only and vanished files, full disk;
// the engine's own words follow only as a detail.
#include "platform/error.h"
#include "storage/engine_errors.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/storage_failure.h"
#include "tests/support/temp_program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

using namespace zlatkor;
using zlatkor::test::RawTableFile;

using zlatkor::test::failureOf;

namespace {

const QString Ledger = QStringLiteral("Data/Leden.db");
const char* const ChildArgument = "--write-as-child";
constexpr uid_t Nobody = 65534;

// Opens Data/Leden.db of the current folder and writes one cell: the message of the
// failure, empty when there is none. Another connection may hold the file meanwhile.
QString writeFailure(const QString& fixture) {
    Table table;
    const QString opening =
        failureOf([&] { table.open(QStringLiteral("Data"), QStringLiteral("Leden.db")); });
    if (!opening.isEmpty())
        return opening;
    RawTableFile other(QFileInfo(Ledger).absoluteFilePath());
    if (fixture == QLatin1String("locked"))
        other.exec(QStringLiteral("BEGIN IMMEDIATE")); // held until the write has failed
    if (fixture == QLatin1String("removed"))
        QFile::remove(Ledger);
    return failureOf([&] {
        table.edit();
        table.setText(QStringLiteral("Text 80"), QStringLiteral("změna"));
        table.post();
    });
}

// Permissions do not stop root: the write runs in a child of this test that gave root up.
// A null text when root could not give up its rights here.
QString writeFailureWithoutRoot(const QString& fixture) {
    QProcess child;
    child.setChildProcessModifier([] {
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
            _exit(3);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(ChildArgument), QDir::currentPath(), fixture});
    if (!child.waitForFinished(60000))
        return QStringLiteral("the unprivileged child did not finish");
    if (child.exitCode() == 3)
        return QString();
    if (child.exitCode() != 0)
        return QStringLiteral("the unprivileged child failed");
    return QString::fromUtf8(child.readAllStandardOutput());
}

// Overwrites one page in the middle of the file with bytes no page can hold.
void damagePage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || file.size() < 8 * 4096)
        throw std::runtime_error("fixture too small");
    file.seek(file.size() / 2 / 4096 * 4096);
    file.write(QByteArray(4096, '\xff'));
}

} // namespace

class TestEngineErrors : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void failuresOfRealFiles_data();
    void failuresOfRealFiles();
    void reasonsWithoutAFixture_data();
    void reasonsWithoutAFixture();

private:
    std::unique_ptr<test::TempProgramFolder> m_folder;
};

void TestEngineErrors::init() {
    m_folder = std::make_unique<test::TempProgramFolder>(true);
    QVERIFY(m_folder->isValid());
    QDir(m_folder->path()).mkpath(QStringLiteral("Data"));
    test::createLedgerFile(m_folder->filePath(Ledger), 2000, 40);
}

void TestEngineErrors::cleanup() {
    QFile::setPermissions(m_folder->filePath(QStringLiteral("Data")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_folder.reset();
}

void TestEngineErrors::failuresOfRealFiles_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("told"); // the first line, all Czech
    const QString write = QStringLiteral("Chyba zápisu do tabulky Data/Leden.db: ");
    QTest::newRow("damaged pages")
        << "damaged"
        << "Chyba čtení tabulky Data/Leden.db: soubor je poškozený nebo to není tabulka";
    QTest::newRow("locked by another program")
        << "locked" << write + "soubor právě používá jiný program";
    QTest::newRow("removed while open")
        << "removed" << write + "soubor byl mezitím přesunut nebo smazán";
    QTest::newRow("read-only file")
        << "read-only file" << write + "soubor nebo jeho složka je jen pro čtení";
    QTest::newRow("read-only folder")
        << "read-only folder" << write + "do složky tabulky nelze zapisovat (je jen pro čtení)";
}

void TestEngineErrors::failuresOfRealFiles() {
    QFETCH(QString, fixture);
    QFETCH(QString, told);
    const QString path = m_folder->filePath(Ledger);
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const bool readOnly = fixture.startsWith(QLatin1String("read-only"));
    if (fixture == QLatin1String("damaged"))
        damagePage(path);
    else if (fixture == QLatin1String("read-only file"))
        QVERIFY(QFile::setPermissions(path, readable));
    else if (fixture == QLatin1String("read-only folder"))
        QVERIFY(QFile::setPermissions(path, readable | QFile::WriteOwner | QFile::WriteGroup |
                                                QFile::WriteOther) &&
                QFile::setPermissions(m_folder->filePath(QStringLiteral("Data")),
                                      readable | enterable));
    if (readOnly && geteuid() == 0)
        QVERIFY(QFile::setPermissions(m_folder->path(), readable | enterable | QFile::WriteOwner));

    const QString message =
        readOnly && geteuid() == 0 ? writeFailureWithoutRoot(fixture) : writeFailure(fixture);
    if (message.isNull())
        QSKIP("running as root, which cannot give up its rights here: permissions would not "
              "stop the write");
    const QStringList lines = message.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), told);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.last().startsWith(QLatin1Char('(')) && lines.last().endsWith(QLatin1Char(')')) &&
                 lines.last().size() > 2,
             qPrintable(message)); // the engine's own words, as a detail
}

void TestEngineErrors::reasonsWithoutAFixture_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << SQLITE_FULL << 0 << "disk je plný";
    QTest::newRow("extended code of a known kind")
        << SQLITE_IOERR_WRITE << EIO << "chyba čtení nebo zápisu na disk";
    QTest::newRow("write over the file-size limit")
        << SQLITE_IOERR_WRITE << EFBIG << "soubor by překročil povolenou velikost";
    QTest::newRow("journal on a read-only mount")
        << SQLITE_CANTOPEN << EROFS << "disk nebo složka je jen pro čtení";
    QTest::newRow("missing file") << SQLITE_CANTOPEN << ENOENT
                                  << "soubor chybí nebo ho nelze otevřít";
    QTest::newRow("system's word does not override a clear code")
        << SQLITE_BUSY << EACCES << "soubor právě používá jiný program";
    QTest::newRow("busy recovering")
        << SQLITE_BUSY_RECOVERY << 0 << "soubor právě používá jiný program";
    QTest::newRow("code the user cannot act on") << SQLITE_MISMATCH << 0 << "chyba databáze";
}

void TestEngineErrors::reasonsWithoutAFixture() {
    QFETCH(int, code);
    QFETCH(int, systemError);
    QFETCH(QString, reason);
    QCOMPARE(engineFailureReason(code, systemError), reason);
    QCOMPARE(
        engineFailureMessage(QStringLiteral("Chyba zápisu do tabulky X.db"), code,
                             QStringLiteral("database or disk is full"), systemError),
        QStringLiteral("Chyba zápisu do tabulky X.db: %1\n(database or disk is full)").arg(reason));
}

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], ChildArgument) == 0) {
        QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
        std::fputs(writeFailure(QString::fromLocal8Bit(argv[3])).toUtf8().constData(), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestEngineErrors test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_engine_errors.moc"
