// A table file replaced or changed by another program while a table holds it open: no write
// reaches the new file, the user is told in Czech, reopening shows the new file and works.
#include "platform/error.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"
#include "tests/support/disk_fault.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

enum class Replacement { RenamedOver, CopiedOverInPlace, WrittenByAnotherProgram };
enum class Write { Post, Delete, ActivationWalk };

const QString Ledger = QStringLiteral("Data/Leden.db");

// Another ledger file of `rows` rows, as another program or a restore would bring it.
QString otherLedger(const QString& folder, int rows) {
    const QString path = folder + QStringLiteral("/jiny.db");
    createLedgerFile(path, rows, 30);
    return path;
}

void replace(Replacement how, const QString& folder) {
    const QString other = otherLedger(folder, 7);
    switch (how) {
    case Replacement::RenamedOver:
        QVERIFY(::rename(QFile::encodeName(other).constData(),
                         QFile::encodeName(Ledger).constData()) == 0);
        break;
    case Replacement::CopiedOverInPlace: { // as cp does: the same file, other bytes
        QFile from(other);
        QFile to(Ledger);
        QVERIFY(from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly));
        to.write(from.readAll());
        break;
    }
    case Replacement::WrittenByAnotherProgram:
        RawTableFile(Ledger).exec(QStringLiteral("DELETE FROM data WHERE rowid % 2 = 0"));
        break;
    }
}

QString failureOf(TDataModule2& module, Write write) {
    Table& table = module.table();
    try {
        switch (write) {
        case Write::Post:
            table.setRecNo(2);
            table.edit();
            table.setText(ledgerField::Text, QStringLiteral("Opravený nájem"));
            module.postRow();
            break;
        case Write::Delete:
            table.setRecNo(2);
            module.deleteRow();
            break;
        case Write::ActivationWalk:
            activationWalk(table, QStringLiteral("Domácnost"));
            break;
        }
    } catch (const StorageError& error) {
        return error.message();
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Replacement)
Q_DECLARE_METATYPE(Write)

class TestReplacedFile : public QObject {
    Q_OBJECT
private slots:
    void writeToAReplacedFileIsRefused_data();
    void writeToAReplacedFileIsRefused();
    void anotherHandleOfTheProgramIsNoStranger();
};

void TestReplacedFile::writeToAReplacedFileIsRefused_data() {
    QTest::addColumn<Replacement>("how");
    QTest::addColumn<Write>("write");
    const struct {
        const char* name;
        Replacement how;
    } replacements[] = {{"renamed over", Replacement::RenamedOver},
                        {"copied over in place", Replacement::CopiedOverInPlace},
                        {"written by another program", Replacement::WrittenByAnotherProgram}};
    const struct {
        const char* name;
        Write write;
    } writes[] = {{"post", Write::Post},
                  {"delete", Write::Delete},
                  {"activation walk", Write::ActivationWalk}};
    for (const auto& r : replacements) {
        for (const auto& w : writes)
            QTest::addRow("%s, %s", r.name, w.name) << r.how << w.write;
    }
}

void TestReplacedFile::writeToAReplacedFileIsRefused() {
    QFETCH(Replacement, how);
    QFETCH(Write, write);
    TempProgramFolder folder(true);
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Data")));
    createLedgerFile(folder.filePath(Ledger), 20, 40);
    RawTableFile(folder.filePath(Ledger))
        .exec(QStringLiteral("UPDATE data SET \"Kratky - Short\" = 0"));
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));

    replace(how, folder.path());
    const QMap<QString, QByteArray> replaced = filesBelow(folder.filePath(QStringLiteral("Data")));
    const QString message = failureOf(module, write);

    QCOMPARE(message, QStringLiteral("Chyba zápisu do tabulky Data/Leden.db: soubor mezitím "
                                     "nahradil nebo změnil jiný program. Úpravu zrušte (Esc), "
                                     "okno zavřete a tabulku otevřete znovu."));
    QCOMPARE(filesBelow(folder.filePath(QStringLiteral("Data"))), replaced);
    QCOMPARE(module.table().storedRowCount(), 20); // what the window shows stays as it was
    // An edit is still refused on the next try, also after re-reading the rows into the old
    // handle: only a table opened again may write.
    module.table().cancel();
    module.table().refresh();
    QVERIFY(!failureOf(module, Write::Post).isEmpty());
    module.table().cancel();

    module.Soubor(QStringLiteral("Leden.db")); // reopened: the new file, and it takes writes
    const int rows = how == Replacement::WrittenByAnotherProgram ? 10 : 7;
    QCOMPARE(module.table().storedRowCount(), rows);
    QCOMPARE(failureOf(module, write), QString());
    QCOMPARE(RawTableFile(folder.filePath(Ledger))
                 .scalar(QStringLiteral("SELECT count(*) FROM data"))
                 .toInt(),
             write == Write::Delete ? rows - 1 : rows);
}

// The second ledger handle, the payment insertion and the like write the same file: their
// writes are the program's own and do not stop the first handle.
void TestReplacedFile::anotherHandleOfTheProgramIsNoStranger() {
    TempProgramFolder folder(true);
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Data")));
    createLedgerFile(folder.filePath(Ledger), 20, 40);
    TDataModule2 module;
    module.Soubor(QStringLiteral("Leden.db"));
    Table other;
    other.open(QStringLiteral("Data"), QStringLiteral("Leden.db"));
    for (int i = 0; i < 3; ++i) {
        other.append();
        other.setText(ledgerField::Text, QStringLiteral("Výsledek měsíce"));
        other.post();
        QCOMPARE(failureOf(module, Write::Post), QString());
    }
    other.first();
    other.remove();
    QCOMPARE(failureOf(module, Write::ActivationWalk), QString());
}

QTEST_GUILESS_MAIN(TestReplacedFile)
#include "tst_replaced_file.moc"
