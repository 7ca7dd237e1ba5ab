// One Zlatkor per program folder: a second copy is refused and brings the first forward, a killed
// copy's lock is taken over, the converter and Zlatkor keep each other out.
#include "platform/program_folder_lock.h"
#include "shell/running_copy.h"
#include "shell/statement_import.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>
#include <cstring>

using namespace zlatkor;

namespace {

const char* const CopyArgument = "--copy-of-zlatkor";

// One copy as the program runs it: claims the folder and, when it is the first, prints "first"
// and each front request until its input closes; a refused copy prints its refusal and whether
// it reached the first.
int runCopy(const QString& folder) {
    QTextStream out(stdout);
    RunningCopy copy(folder);
    if (!copy.claim()) {
        out << "refused: " << copy.refusal() << Qt::endl;
        out << (copy.bringFirstToFront() ? "reached" : "unreached") << Qt::endl;
        return 0;
    }
    QObject::connect(&copy, &RunningCopy::frontRequested, [&out] { out << "front" << Qt::endl; });
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    out << "first" << Qt::endl;
    return QCoreApplication::exec();
}

class Copy {
public:
    explicit Copy(const QString& folder) {
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(CopyArgument), folder});
    }
    ~Copy() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The lines printed so far, once `line` is among them (or after a wait).
    QStringList waitFor(const QString& line) {
        QDeadlineTimer deadline(20000);
        while (!m_lines.contains(line) && !deadline.hasExpired()) {
            if (m_process.state() == QProcess::NotRunning && !m_process.bytesAvailable())
                break;
            m_process.waitForReadyRead(100);
            while (m_process.canReadLine())
                m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
        }
        return m_lines;
    }
    QStringList finish() {
        m_process.waitForFinished(20000);
        m_lines
            << QString::fromUtf8(m_process.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return m_lines;
    }
    void kill() {
        m_process.kill(); // SIGKILL: nothing of the copy runs any more
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    QStringList m_lines;
};

const QString Refused = QStringLiteral("refused: Zlatkor už je spuštěn.");

} // namespace

class TestRunningCopy : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefusedAndBringsTheFirstForward();
    void copyOfAnotherFolderRuns();
    void killedCopyLeavesNoLockBehind();
    void converterAndZlatkorKeepEachOtherOut();
    void sameFolderAnySpelling();
    void statementImportKeepsOutWhileZlatkorRuns();
};

void TestRunningCopy::secondCopyIsRefusedAndBringsTheFirstForward() {
    QTemporaryDir dir;
    Copy first(dir.path());
    QVERIFY(first.waitFor(QStringLiteral("first")).contains(QStringLiteral("first")));

    Copy second(dir.path());
    QCOMPARE(second.finish(), (QStringList{Refused, QStringLiteral("reached")}));
    QVERIFY(first.waitFor(QStringLiteral("front")).contains(QStringLiteral("front")));
}

void TestRunningCopy::copyOfAnotherFolderRuns() {
    QTemporaryDir one;
    QTemporaryDir other;
    Copy first(one.path());
    QVERIFY(first.waitFor(QStringLiteral("first")).contains(QStringLiteral("first")));
    Copy second(other.path());
    QVERIFY(second.waitFor(QStringLiteral("first")).contains(QStringLiteral("first")));
}

// The lock goes with the process; the socket file it leaves is replaced by the next copy.
void TestRunningCopy::killedCopyLeavesNoLockBehind() {
    QTemporaryDir dir;
    {
        Copy killed(dir.path());
        QVERIFY(killed.waitFor(QStringLiteral("first")).contains(QStringLiteral("first")));
        killed.kill();
    }
    QVERIFY(QFileInfo::exists(dir.filePath(ProgramFolderLock::fileName())));
    Copy next(dir.path());
    QVERIFY(next.waitFor(QStringLiteral("first")).contains(QStringLiteral("first")));
    Copy third(dir.path());
    QCOMPARE(third.finish(), (QStringList{Refused, QStringLiteral("reached")}));
    QVERIFY(next.waitFor(QStringLiteral("front")).contains(QStringLiteral("front")));
}

void TestRunningCopy::converterAndZlatkorKeepEachOtherOut() {
    QTemporaryDir dir;
    {
        ProgramFolderLock converter(dir.path());
        QVERIFY(converter.tryLock(converterHolderName()));
        RunningCopy copy(dir.path());
        QVERIFY(!copy.claim());
        QCOMPARE(copy.refusal(), RunningCopy::converterRunningMessage());
        QVERIFY(!copy.bringFirstToFront()); // the converter does not listen
    }
    Copy zlatkor(dir.path());
    QVERIFY(zlatkor.waitFor(QStringLiteral("first")).contains(QStringLiteral("first")));
    ProgramFolderLock converter(dir.path());
    QVERIFY(!converter.tryLock(converterHolderName()));
    QCOMPARE(converter.holder(), zlatkorHolderName());
    QCOMPARE(converter.error(), QString());
}

void TestRunningCopy::sameFolderAnySpelling() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a/b")));
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("a/b")), dir.filePath(QStringLiteral("odkaz"))));
    const QString name = RunningCopy::serverName(dir.filePath(QStringLiteral("a/b")));
    QCOMPARE(RunningCopy::serverName(dir.filePath(QStringLiteral("a/./b/"))), name);
    QCOMPARE(RunningCopy::serverName(dir.filePath(QStringLiteral("odkaz"))), name);
    QVERIFY(RunningCopy::serverName(dir.filePath(QStringLiteral("a"))) != name);
}

// The command line's import writes the month ledgers a running copy holds open.
void TestRunningCopy::statementImportKeepsOutWhileZlatkorRuns() {
    QTemporaryDir dir;
    qputenv("ZLATKOR_HOME", dir.path().toLocal8Bit());
    ImportArguments arguments;
    arguments.requested = arguments.write = true;
    arguments.file = dir.filePath(QStringLiteral("chybi.gpc"));
    const auto import = [&] {
        QString printed;
        QTextStream out(&printed);
        const int code = importStatementInProgramFolder(arguments, out);
        return qMakePair(code, printed.trimmed());
    };
    {
        Copy zlatkor(dir.path());
        QVERIFY(zlatkor.waitFor(QStringLiteral("first")).contains(QStringLiteral("first")));
        QCOMPARE(import(), qMakePair(1, RunningCopy::alreadyRunningMessage()));
    }
    // Once it has ended the import goes on to the file, which is missing here.
    const auto [code, printed] = import();
    QCOMPARE(code, 1);
    QVERIFY2(!printed.contains(RunningCopy::alreadyRunningMessage()), qPrintable(printed));
    QVERIFY2(printed.contains(QStringLiteral("chybi.gpc")), qPrintable(printed));
    qunsetenv("ZLATKOR_HOME");
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], CopyArgument) == 0)
        return runCopy(QString::fromLocal8Bit(argv[2]));
    TestRunningCopy test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_running_copy.moc"
