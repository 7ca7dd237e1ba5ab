// resolvePathCaseInsensitive: folder and file names found in any letter case.
#include "storage/path_resolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zlatkor;

class TestPathResolver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void resolve_data();
    void resolve();

private:
    QTemporaryDir m_dir;
};

void TestPathResolver::initTestCase() {
    QVERIFY(m_dir.isValid());
    const QDir root(m_dir.path());
    for (const QString folder : {"Data/Data01", "RiVa Data"})
        QVERIFY(root.mkpath(folder));
    for (const QString file : {"Data/Leden.db", "Data/Položky1.db", "Data/Data01/Leden.db",
                               "RiVa Data/TextData.db", "Data/LEDEN.DB.bak"}) {
        QFile f(root.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void TestPathResolver::resolve_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected"); // empty: not found
    QTest::newRow("exact") << "Data/Leden.db"
                           << "Data/Leden.db";
    QTest::newRow("upper case") << "DATA/LEDEN.DB"
                                << "Data/Leden.db";
    QTest::newRow("backslashes and prefix") << "data\\Data01\\leden.db"
                                            << "Data/Data01/Leden.db";
    QTest::newRow("accent in upper case") << "Data\\POLOŽKY1.DB"
                                          << "Data/Položky1.db";
    QTest::newRow("decomposed accent")
        << QString::fromUtf8("Data/Polo\x5a\xcc\x8cky1.db") << "Data/Položky1.db";
    QTest::newRow("blank in the folder") << "RIVA DATA/textdata.db"
                                         << "RiVa Data/TextData.db";
    QTest::newRow("doubled separators") << "Data\\\\Leden.db"
                                        << "Data/Leden.db";
    QTest::newRow("folder alone") << "data\\DATA01"
                                  << "Data/Data01";
    QTest::newRow("missing file") << "Data/Unor.db"
                                  << "";
    QTest::newRow("missing folder") << "Data02/Leden.db"
                                    << "";
    QTest::newRow("file used as folder") << "Data/Leden.db/x"
                                         << "";
    QTest::newRow("no partial match") << "Data/Leden"
                                      << "";
}

void TestPathResolver::resolve() {
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    const QString resolved = resolvePathCaseInsensitive(m_dir.path(), relative);
    if (expected.isEmpty())
        QCOMPARE(resolved, QString());
    else
        QCOMPARE(resolved, QDir(m_dir.path()).filePath(expected));
}

QTEST_GUILESS_MAIN(TestPathResolver)
#include "tst_path_resolver.moc"
