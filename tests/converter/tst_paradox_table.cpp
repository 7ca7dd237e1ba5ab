// Reading Paradox tables: the real samples field by field, our writer's ledgers, and every
// file that must be refused (encrypted, truncated, damaged, memo file missing).
#include "converter/module/paradox_table.h"
#include "tests/converter/paradox_samples.h"
#include "tests/converter/paradox_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace zlatkor;
using namespace zlatkor::test;
using paradox::RefusedTable;
using Reason = RefusedTable::Reason;

Q_DECLARE_METATYPE(RefusedTable::Reason)

namespace {

QVariantList column(const paradox::TableData& data, int field) {
    QVariantList values;
    for (const QVector<QVariant>& row : data.rows)
        values << row.at(field);
    return values;
}

// One ledger row with every kind of field filled, and one nearly empty.
QVector<QVector<QVariant>> ledgerRows(int count) {
    QVector<QVector<QVariant>> rows;
    for (int i = 0; i < count; ++i) {
        QVector<QVariant> row(24);
        row[0] = QStringLiteral("Nákup č. %1 – žluťoučký kůň").arg(i + 1);
        row[1] = QDate(2001, 1 + i % 12, 1 + i % 28);
        row[2] = -1234.5 - i;
        row[3] = QStringLiteral("doplněk");
        row[4] = 255.0;
        row[5] = 0.1;
        row[6] = qint64(i + 1);
        row[7] = qint64(-70000);
        row[8] = QStringLiteral("12.34");
        row[12] = QDate(1999, 12, 31);
        row[13] = QTime(23, 59, 58);
        row[14] = QDateTime(QDate(2001, 5, 6), QTime(7, 8, 9));
        row[15] =
            i % 2 ? QStringLiteral("krátká") : QStringLiteral("dlouhá poznámka ").repeated(20);
        row[16] = QStringLiteral("formátovaná");
        row[19] = i % 2 == 0;
        row[20] = qint64(i + 10);
        row[21] = QByteArray("\x01\x02\x03", 3);
        row[22] = QByteArray(5000, 'b'); // a block of its own in the memo file
        rows << row;
    }
    return rows;
}

QString writeLedger(const QTemporaryDir& dir, const QString& name, int rows,
                    const ParadoxOptions& options = {}) {
    const QString path = dir.filePath(name);
    saveParadoxTable(path, writeParadoxTable(ledgerParadoxFields(), ledgerRows(rows), options));
    return path;
}

void rewrite(const QString& path, const std::function<void(QByteArray&)>& change) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    change(bytes);
    QVERIFY(file.resize(0));
    QVERIFY(file.seek(0));
    file.write(bytes);
}

} // namespace

class TestParadoxTable : public QObject {
    Q_OBJECT
private slots:
    void recognisedByHeaderWhateverTheName() {
        QTemporaryDir dir;
        const QString table = writeLedger(dir, QStringLiteral("leden.TXT"), 1);
        QCOMPARE(paradox::fileKindOf(table), paradox::FileKind::Table);
        QFile other(dir.filePath(QStringLiteral("Unor.db")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(QByteArray("SQLite format 3\0", 16) + QByteArray(200, 'x'));
        other.close();
        QCOMPARE(paradox::fileKindOf(other.fileName()), paradox::FileKind::NotParadox);
        QCOMPARE(paradox::fileKind(QByteArray(50, '\0')), paradox::FileKind::NotParadox);
    }

    void samplesFieldByField() {
        SKIP_WITHOUT_PARADOX_SAMPLES();
        const auto read = [](const char* name) {
            return paradox::readTable(paradoxSample(QString::fromLatin1(name)));
        };
        const QVariant null;
        QCOMPARE(column(read("date4.db"), 0),
                 QVariantList({QDate(2018, 1, 1), QDate(2018, 2, 1), QDate(2018, 1, 2)}));
        const paradox::TableData date7 = read("date7.db");
        QCOMPARE(column(date7, 0), QVariantList({QDate(2018, 1, 1), QDate(2018, 2, 1),
                                                 QDate(2018, 1, 2), null, QDate(2018, 1, 1)}));
        QCOMPARE(column(date7, 1),
                 QVariantList({QTime(10, 0), QTime(10, 30), QTime(9, 25, 25), QTime(10, 0), null}));
        QCOMPARE(column(read("time.db"), 0), QVariantList({QTime(1, 0, 1), null, QTime(3, 0, 3)}));
        QCOMPARE(column(read("timestamp.db"), 0),
                 QVariantList({null, QDateTime(QDate(2020, 2, 1), QTime(1, 0, 1))}));
        QCOMPARE(column(read("logical.db"), 0), QVariantList({true, false, true, true}));
        const paradox::TableData longs = read("long.db");
        QCOMPARE(longs.fields.at(0).type, quint8(paradox::Autoincrement));
        QCOMPARE(column(longs, 0), QVariantList({qint64(1), qint64(2), qint64(3)}));
        QCOMPARE(column(longs, 1), QVariantList({qint64(1), qint64(2), null}));
        const paradox::TableData bcd = read("bcd.db");
        QCOMPARE(column(bcd, 0), QVariantList({"1.23", "-1.23", "0.00"}));
        QCOMPARE(column(bcd, 1), QVariantList({"1", "-1", null}));
        QCOMPARE(bcd.unreadable, QVector<int>({0, 0, 3})); // digits that are not decimal
        const QByteArray bytes = column(read("bytes.db"), 0).at(0).toByteArray();
        QCOMPARE(bytes.size(), 255);
        QCOMPARE(bytes.left(7), QByteArray("1\0"
                                           "2\0"
                                           "3\0\0",
                                           7));
    }

    void sampleMemos() {
        SKIP_WITHOUT_PARADOX_SAMPLES();
        const QString line = QStringLiteral("01234567890").repeated(10);
        const paradox::TableData memo =
            paradox::readTable(paradoxSample(QStringLiteral("memo.db")));
        QCOMPARE(memo.fields.at(1).name, QStringLiteral("MEMO"));
        QCOMPARE(memo.fields.at(1).width, 250);
        QCOMPARE(column(memo, 1), QVariantList({(line + QLatin1Char('\n')).repeated(5),
                                                QStringLiteral("01234567890\n")}));
        const paradox::TableData formatted =
            paradox::readTable(paradoxSample(QStringLiteral("fmemo.db")));
        QCOMPARE(column(formatted, 1), QVariantList({QStringLiteral("123"),
                                                     (line + QStringLiteral("\r\n")).repeated(5)}));
        QCOMPARE(formatted.codePage, 850);
    }

    void encryptedSampleRefused() {
        SKIP_WITHOUT_PARADOX_SAMPLES();
        try {
            paradox::readTable(paradoxSample(QStringLiteral("encrypted.db")));
            QFAIL("an encrypted table was read");
        } catch (const RefusedTable& refused) {
            QCOMPARE(refused.reason(), Reason::Encrypted);
            QCOMPARE(refused.message(), QStringLiteral("Tabulka „encrypted.db“ je zašifrovaná "
                                                       "(chráněná heslem), nelze ji převést."));
        }
    }

    void ledgerRowsInTheOrderOfTheBlockList_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("rowsPerBlock");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("Paradox 7, blocks backwards") << 12 << 3 << true;
        QTest::newRow("Paradox 5, blocks in order") << 11 << 0 << false;
        QTest::newRow("Paradox 4, one row a block") << 9 << 1 << true;
    }
    void ledgerRowsInTheOrderOfTheBlockList() {
        QFETCH(int, version);
        QFETCH(int, rowsPerBlock);
        QFETCH(bool, reversed);
        QTemporaryDir dir;
        ParadoxOptions options;
        options.version = version;
        options.rowsPerBlock = rowsPerBlock;
        options.reversedBlocks = reversed;
        const QVector<QVector<QVariant>> rows = ledgerRows(10);
        const QString path = writeLedger(dir, QStringLiteral("LEDEN.DB"), 10, options);
        const paradox::TableData data = paradox::readTable(path);
        QCOMPARE(data.fields.size(), 24);
        QCOMPARE(data.fields.at(15).name, QStringLiteral("Memo Polozka 10"));
        QCOMPARE(data.codePage, 1250);
        QCOMPARE(data.rows.size(), 10);
        for (int r = 0; r < rows.size(); ++r) {
            for (int f = 0; f < 24; ++f) {
                if (f == 21) // bytes fields keep their whole width
                    QCOMPARE(data.rows.at(r).at(f).toByteArray().left(3), QByteArray("\1\2\3"));
                else
                    QCOMPARE(data.rows.at(r).at(f), rows.at(r).at(f));
            }
        }
        QCOMPARE(data.unreadable, QVector<int>(24, 0));
    }

    void emptyTable() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zaznam1.db"));
        saveParadoxTable(path, writeParadoxTable(ledgerParadoxFields(), {}));
        QCOMPARE(paradox::readTable(path).rows.size(), 0);
    }

    void refused_data() {
        QTest::addColumn<std::function<void(const QString&)>>("spoil");
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<QString>("message");
        const QString damaged = QStringLiteral("Tabulka „LEDEN.DB“ je poškozená nebo neúplná (%1), "
                                               "nelze ji převést.");
        const auto bytes = [](std::function<void(QByteArray&)> change) {
            return std::function<void(const QString&)>(
                [change](const QString& path) { rewrite(path, change); });
        };
        QTest::newRow("truncated") << bytes([](QByteArray& b) { b.chop(100); }) << Reason::Damaged
                                   << damaged.arg("soubor je zkrácený");
        QTest::newRow("block list loops") << bytes([](QByteArray& b) {
            const int header = qFromLittleEndian<quint16>(b.constData() + 2);
            const int last = qFromLittleEndian<quint16>(b.constData() + 0x10);
            const int first = qFromLittleEndian<quint16>(b.constData() + 0x0E);
            qToLittleEndian(quint16(first), b.data() + header + (last - 1) * 2048);
        }) << Reason::Damaged << damaged.arg("porušený seznam bloků");
        QTest::newRow("row count")
            << bytes([](QByteArray& b) { b[0x06] = char(b[0x06] + 1); }) << Reason::Damaged
            << damaged.arg("počet řádků neodpovídá hlavičce");
        QTest::newRow("record size")
            << bytes([](QByteArray& b) { b[0x00] = char(b[0x00] + 1); }) << Reason::Damaged
            << damaged.arg("délka řádku neodpovídá polím");
        QTest::newRow("encrypted")
            << bytes([](QByteArray& b) { b[0x5C] = 0x11; }) << Reason::Encrypted
            << QStringLiteral("Tabulka „LEDEN.DB“ je zašifrovaná (chráněná "
                              "heslem), nelze ji převést.");
        QTest::newRow("memo file missing")
            << std::function<void(const QString&)>([](const QString& path) {
                   QVERIFY(QFile::remove(QString(path).replace(".DB", ".MB")));
               })
            << Reason::MissingMemoFile
            << QStringLiteral("K tabulce „LEDEN.DB“ chybí soubor poznámek „LEDEN.MB“, "
                              "nelze ji převést.");
        QTest::newRow("memo file cut")
            << std::function<void(const QString&)>([](const QString& path) {
                   QFile mb(QString(path).replace(".DB", ".MB"));
                   QVERIFY(mb.open(QIODevice::ReadWrite));
                   QVERIFY(mb.resize(4096 + 100));
               })
            << Reason::Damaged << damaged.arg("soubor poznámek: odkaz mimo soubor poznámek");
    }
    void refused() {
        QFETCH(std::function<void(const QString&)>, spoil);
        QFETCH(Reason, reason);
        QFETCH(QString, message);
        QTemporaryDir dir;
        ParadoxOptions options;
        options.rowsPerBlock = 2;
        const QString path = writeLedger(dir, QStringLiteral("LEDEN.DB"), 6, options);
        spoil(path);
        try {
            paradox::readTable(path);
            QFAIL("a spoilt table was read");
        } catch (const RefusedTable& refused) {
            QCOMPARE(refused.message(), message);
            QCOMPARE(refused.reason(), reason);
        }
    }
};

QTEST_GUILESS_MAIN(TestParadoxTable)
#include "tst_paradox_table.moc"
