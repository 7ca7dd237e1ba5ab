// Creating empty table files: refusal to overwrite, no leftovers after a failure.
#include "platform/error.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zlatkor;

namespace {

QStringList columnsOf(const QString& path) {
    QStringList columns;
    for (const QVariantList& row : test::RawTableFile(path).rows(
             QStringLiteral("SELECT name, type FROM pragma_table_info('data') ORDER BY cid")))
        columns << row.at(0).toString() + QLatin1Char(' ') + row.at(1).toString();
    return columns;
}

TableLayout oddNames() {
    return {"odd",
            {{"Poznámka", FieldType::Text, 20},
             {"Say \"hi\"", FieldType::Money, 0},
             {"Kc/m3", FieldType::Number, 0}}};
}

} // namespace

class TestTableFile : public QObject {
    Q_OBJECT
private slots:
    void createsColumnsWithAnyName();
    void refusesToOverwrite();
    void missingFolderLeavesNothing();
    void staleSideFileFromAnInterruptedRunIsReplaced();
};

void TestTableFile::createsColumnsWithAnyName() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Položky9.db");
    createTableFile(path, oddNames());
    QCOMPARE(columnsOf(path), (QStringList{"Poznámka ALPHA TEXT(20)", "Say \"hi\" MONEY INTEGER",
                                           "Kc/m3 NUMBER REAL", "_order INTEGER"}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Položky9.db"});
}

void TestTableFile::refusesToOverwrite() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Leden.db");
    {
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("user data");
    }
    QVERIFY_THROWS_EXCEPTION(StorageError, createTableFile(path, ledgerLayout()));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("user data"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Leden.db"});
}

void TestTableFile::missingFolderLeavesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Data/Leden.db");
    QVERIFY_THROWS_EXCEPTION(StorageError, createTableFile(path, ledgerLayout()));
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestTableFile::staleSideFileFromAnInterruptedRunIsReplaced() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Unor.db");
    {
        QFile stale(path + ".new");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("half written");
    }
    createTableFile(path, textLayout());
    QCOMPARE(columnsOf(path), (QStringList{"Text ALPHA TEXT(255)", "_order INTEGER"}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Unor.db"});
}

QTEST_GUILESS_MAIN(TestTableFile)
#include "tst_table_file.moc"
