// The conversion: the checks in their order, the copy with its replace question, the import
// of Paradox tables into our own table files, refused tables and the summary.
#include "converter/module/conversion_texts.h"
#include "converter/module/data_conversion.h"
#include "converter/module/paradox_table.h"
#include "platform/program_folder_lock.h"
#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/converter/conversion_fixture.h"
#include "tests/converter/paradox_samples.h"
#include "tests/support/fake_message_service.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

struct Run {
    FakeMessageService messages;
    FakeReplaceQuestion question;
    QStringList summary;
    bool done = false;

    void convert(const QString& oldFolder, const QString& newFolder) {
        DataConversion conversion(messages, question);
        done = conversion.convert(oldFolder, newFolder);
        summary = conversion.summary();
    }
};

bool summaryHas(const QStringList& summary, const QString& line) {
    return summary.contains(line);
}

} // namespace

class TestDataConversion : public QObject {
    Q_OBJECT
private slots:
    void checksInOrder_data() {
        QTest::addColumn<QString>("oldFolder"); // "old", "new" or "" for the fixture's folders
        QTest::addColumn<QString>("newFolder");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<QString>("message");
        QTest::newRow("old not chosen") << ""
                                        << "new" << true << conversion::notChosenMessage();
        QTest::newRow("new not chosen") << "old"
                                        << "" << true << conversion::notChosenMessage();
        QTest::newRow("same folder") << "old"
                                     << "old" << true << conversion::sameFoldersMessage();
        QTest::newRow("same folder, other spelling")
            << "old"
            << "old/." << true << conversion::sameFoldersMessage();
        QTest::newRow("empty Data") << "old"
                                    << "new" << false << conversion::nothingToScanMessage();
    }
    void checksInOrder() {
        QFETCH(QString, oldFolder);
        QFETCH(QString, newFolder);
        QFETCH(bool, withData);
        QFETCH(QString, message);
        ConversionFixture fixture;
        if (withData)
            fixture.putOld(QStringLiteral("Leden.db"), "x");
        const auto folder = [&](QString name) {
            return name.replace(QLatin1String("old"), fixture.oldFolder())
                .replace(QLatin1String("new"), fixture.newFolder());
        };
        Run run;
        run.convert(folder(oldFolder), folder(newFolder));
        QVERIFY(!run.done);
        QCOMPARE(run.messages.messageTexts(), QStringList{message});
        QVERIFY(!QFileInfo::exists(fixture.target()));
    }

    void missingDataFolderStopsAtTheScan() {
        ConversionFixture fixture;
        QVERIFY(QDir(fixture.oldData()).removeRecursively());
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        QCOMPARE(run.messages.messageTexts(), QStringList{conversion::nothingToScanMessage()});
        QVERIFY(!QFileInfo::exists(fixture.target()));
    }

    // Zlatkor holds the new installation while it runs: nothing is written under it, and the
    // conversion itself keeps Zlatkor out while it writes.
    void refusedWhileZlatkorRunsOnTheNewFolder() {
        ConversionFixture fixture;
        fixture.putOld(QStringLiteral("Zlatkor.txt"), "poznámka");
        QVERIFY(QDir().mkpath(fixture.newFolder()));
        {
            ProgramFolderLock zlatkor(fixture.newFolder());
            QVERIFY(zlatkor.tryLock(zlatkorHolderName()));
            Run run;
            run.convert(fixture.oldFolder(), fixture.newFolder());
            QVERIFY(!run.done);
            QCOMPARE(run.messages.messageTexts(), QStringList{conversion::programRunningMessage()});
            QVERIFY(!QFileInfo::exists(fixture.target()));
        }
        FakeMessageService messages;
        FakeReplaceQuestion question;
        DataConversion conversion(messages, question);
        QString holder;
        conversion.setProgress([&](const QString&) {
            ProgramFolderLock zlatkor(fixture.newFolder());
            if (!zlatkor.tryLock(zlatkorHolderName()))
                holder = zlatkor.holder();
        });
        QVERIFY(conversion.convert(fixture.oldFolder(), fixture.newFolder()));
        QCOMPARE(holder, converterHolderName());
        ProgramFolderLock afterwards(fixture.newFolder());
        QVERIFY(afterwards.tryLock(zlatkorHolderName()));
    }

    void copiesEverythingIntoData01() {
        ConversionFixture fixture;
        fixture.putOld(QStringLiteral("Zlatkor.txt"), "poznámka");
        fixture.putOld(QStringLiteral("Data01/Leden.db"), "loňský rok");
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(run.done);
        QCOMPARE(run.messages.messageTexts(), QStringList{conversion::successMessage()});
        QCOMPARE(fixture.targetFiles(),
                 QStringList({QStringLiteral("Data01/Leden.db"), QStringLiteral("Zlatkor.txt")}));
        QCOMPARE(fixture.readTarget(QStringLiteral("Data01/Leden.db")), QByteArray("loňský rok"));
        QCOMPARE(run.summary, QStringList({QStringLiteral("Data01\\Leden.db – zkopírován"),
                                           QStringLiteral("Zlatkor.txt – zkopírován")}));
        QVERIFY(run.question.asked.isEmpty());
    }

    void copiesOurOwnTablesWithTheirRowCount() {
        ConversionFixture fixture;
        const QString path = QDir(fixture.oldData()).filePath(QStringLiteral("Unor.db"));
        createTableFile(path, ledgerLayout());
        Table table;
        table.open(fixture.oldData(), QStringLiteral("Unor.db"));
        for (int i = 0; i < 3; ++i) {
            table.append();
            table.setText(QStringLiteral("Text 80"), QStringLiteral("řádek %1").arg(i));
            table.post();
        }
        table.close();
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        QCOMPARE(run.summary,
                 QStringList{QStringLiteral("Unor.db – zkopírována tabulka, 3 řádky")});
    }

    void secondConversionAsksBeforeReplacing_data() {
        QTest::addColumn<QList<ReplaceAnswer>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("replaced");
        using A = ReplaceAnswer;
        QTest::newRow("yes, no, yes")
            << QList<A>{A::Yes, A::No, A::Yes} << QStringList{"a.txt", "b.txt", "c.txt"}
            << QStringList{"a.txt", "c.txt"};
        QTest::newRow("no, then all")
            << QList<A>{A::No, A::YesToAll} << QStringList{"a.txt", "b.txt"}
            << QStringList{"b.txt", "c.txt"};
        QTest::newRow("none") << QList<A>{A::NoToAll} << QStringList{"a.txt"} << QStringList{};
    }
    void secondConversionAsksBeforeReplacing() {
        QFETCH(QList<ReplaceAnswer>, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, replaced);
        ConversionFixture fixture;
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            fixture.putOld(QString::fromLatin1(name), "first");
        Run first;
        first.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(first.done);
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            fixture.putOld(QString::fromLatin1(name), "second");
        Run second;
        for (const ReplaceAnswer answer : answers)
            second.question.answers.enqueue(answer);
        second.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(second.done);
        const QString shownNew = conversion::shownPath(fixture.newFolder());
        QCOMPARE(second.messages.messageTexts(),
                 QStringList({QStringLiteral("Nelze vytvořit adresář: ") + shownNew +
                                  QStringLiteral("\\Data\\Data01  Možná již existuje."),
                              conversion::successMessage()}));
        QCOMPARE(second.messages.messages().at(0).kind, MessageKind::Warning);
        QCOMPARE(second.question.asked, asked);
        QCOMPARE(second.question.folders.value(0), shownNew + QStringLiteral("\\Data\\Data01"));
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            const QString file = QString::fromLatin1(name);
            QCOMPARE(fixture.readTarget(file),
                     QByteArray(replaced.contains(file) ? "second" : "first"));
            if (!replaced.contains(file))
                QVERIFY(summaryHas(second.summary,
                                   file + QStringLiteral(" – ponechán dosavadní soubor")));
        }
    }

    void missingNewDataFolderIsMade() {
        ConversionFixture fixture;
        QVERIFY(QDir(fixture.newFolder() + QStringLiteral("/Data")).removeRecursively());
        fixture.putOld(QStringLiteral("a.txt"), "a");
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(run.done);
        QVERIFY(run.messages.messageTexts().first().startsWith(QStringLiteral("Nelze vytvořit")));
        QCOMPARE(fixture.targetFiles(), QStringList{QStringLiteral("a.txt")});
    }

    void paradoxLedgerBecomesOurTable() {
        ConversionFixture fixture;
        ParadoxOptions options;
        options.rowsPerBlock = 4; // three blocks, lying backwards in the file
        fixture.putOldLedger(QStringLiteral("LEDEN.DB"), 10, options);
        fixture.putOld(QStringLiteral("LEDEN.PX"), "index");
        fixture.putOldLedger(QStringLiteral("zaznam010.db"), 1);
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(run.done);
        // The memo files and the index are the old tables' own: not copied.
        QCOMPARE(fixture.targetFiles(),
                 QStringList({QStringLiteral("Leden.db"), QStringLiteral("Zaznam010.db")}));
        QCOMPARE(run.summary.first(),
                 QStringLiteral("Leden.db – převedena tabulka Paradox „LEDEN.DB“, 10 řádků"));
        QVERIFY(summaryHas(
            run.summary,
            QStringLiteral("Zaznam010.db – převedena tabulka Paradox „zaznam010.db“, 1 řádek")));
        Table table;
        table.open(fixture.target(), QStringLiteral("Leden.db"), &ledgerLayout());
        const QVector<QVector<QVariant>> rows = fixtureLedgerRows(10);
        QCOMPARE(table.recordCount(), 10);
        for (int r = 0; r < 10; ++r, table.next()) {
            QCOMPARE(table.asString(QStringLiteral("Text 80")), rows[r][0].toString());
            QCOMPARE(table.asDate(QStringLiteral("Datum")), rows[r][1].toDate());
            QCOMPARE(table.asMoney(QStringLiteral("Castka")),
                     Money::fromUnits(qint64(std::llround(rows[r][2].toDouble() * 10000))));
            QCOMPARE(table.asInteger(QStringLiteral("Kratky - Short")), r + 1);
            QCOMPARE(table.asString(QStringLiteral("Memo Polozka 10")), rows[r][15].toString());
            QVERIFY(table.isNull(QStringLiteral("Cena")));
            QVERIFY(table.isNull(QStringLiteral("Datum 2")));
        }
    }

    void everyFieldKindOfTheLedger() {
        ConversionFixture fixture;
        QVector<QVariant> row(24);
        row[0] = QStringLiteral("Žluťoučký kůň");
        row[1] = QDate(2001, 12, 31);
        row[2] = -1234567.8912; // money keeps its ten-thousandths exactly
        row[3] = QStringLiteral("Doplněk");
        row[4] = 16711680.0;
        row[5] = 0.1;
        row[6] = qint64(-3);
        row[7] = qint64(2000000000);
        row[8] = QStringLiteral("-12.34");
        row[11] = QStringLiteral("0.0000000001");
        row[12] = QDate(1, 1, 1);
        row[13] = QTime(12, 34, 56);
        row[14] = QDateTime(QDate(2002, 2, 2), QTime(2, 2, 2));
        row[15] = QStringLiteral("skrytá poznámka");
        row[16] = QStringLiteral("formátovaná poznámka");
        row[17] = QByteArray("GIF89a", 6);
        row[18] = QByteArray(3000, 'o');
        row[19] = false;
        row[20] = qint64(77);
        row[21] = QByteArray("\x00\x01", 2);
        row[22] = QByteArray("\xff\xfe", 2);
        saveParadoxTable(QDir(fixture.oldData()).filePath(QStringLiteral("Zaznam3.db")),
                         writeParadoxTable(ledgerParadoxFields(), {row}));
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(run.done);
        Table t;
        t.open(fixture.target(), QStringLiteral("Zaznam3.db"), &ledgerLayout());
        QCOMPARE(t.asString(QStringLiteral("Text 80")), QStringLiteral("Žluťoučký kůň"));
        QCOMPARE(t.asDate(QStringLiteral("Datum")), QDate(2001, 12, 31));
        QCOMPARE(t.asMoney(QStringLiteral("Castka")).units(), qint64(-12345678912));
        QCOMPARE(t.asString(QStringLiteral("Text 2 100")), QStringLiteral("Doplněk"));
        QCOMPARE(t.asDouble(QStringLiteral("Cislo")), 16711680.0);
        QCOMPARE(t.asMoney(QStringLiteral("Cena")).units(), qint64(1000));
        QCOMPARE(t.asInteger(QStringLiteral("Kratky - Short")), -3);
        QCOMPARE(t.asInteger(QStringLiteral("Vysoke Cislo")), 2000000000);
        QCOMPARE(t.asString(QStringLiteral("BCD 2")), QStringLiteral("-12.34"));
        QCOMPARE(t.asString(QStringLiteral("BCD 10")), QStringLiteral("0.0000000001"));
        QCOMPARE(t.asDate(QStringLiteral("Datum 2")), QDate(1, 1, 1));
        QCOMPARE(t.value(QStringLiteral("Cas - Time")).toTime(), QTime(12, 34, 56));
        QCOMPARE(t.value(QStringLiteral("Time Stamp")).toDateTime(),
                 QDateTime(QDate(2002, 2, 2), QTime(2, 2, 2)));
        QCOMPARE(t.asString(QStringLiteral("Memo Polozka 10")), QStringLiteral("skrytá poznámka"));
        QCOMPARE(t.asString(QStringLiteral("Formated Memo 10")),
                 QStringLiteral("formátovaná poznámka"));
        QCOMPARE(t.value(QStringLiteral("Graph 10")).toByteArray(), QByteArray("GIF89a"));
        QCOMPARE(t.value(QStringLiteral("Ole 10")).toByteArray(), QByteArray(3000, 'o'));
        QVERIFY(!t.isNull(QStringLiteral("Logical")));
        QCOMPARE(t.asBool(QStringLiteral("Logical")), false);
        QCOMPARE(t.asInteger(QStringLiteral("Autoincrement")), 77);
        QCOMPARE(t.value(QStringLiteral("Bytes 2 20")).toByteArray(),
                 QByteArray("\x00\x01", 2) + QByteArray(18, '\0'));
        QCOMPARE(t.value(QStringLiteral("Binary 10")).toByteArray(), QByteArray("\xff\xfe"));
        QVERIFY(t.isNull(QStringLiteral("Bytes")));
    }

    void fieldsOutsideTheLayoutAreNoted() {
        ConversionFixture fixture;
        const QVector<ParadoxField> fields = {{QStringLiteral("Text 80"), paradox::Alpha, 80},
                                              {QStringLiteral("Navic"), paradox::Alpha, 10},
                                              {QStringLiteral("Datum"), paradox::Alpha, 10},
                                              {QStringLiteral("Castka"), paradox::Number, 8}};
        saveParadoxTable(QDir(fixture.oldData()).filePath(QStringLiteral("Unor.db")),
                         writeParadoxTable(fields, {{QStringLiteral("a"), QStringLiteral("b"),
                                                     QStringLiteral("c"), 2.5}}));
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(run.done);
        QVERIFY(
            summaryHas(run.summary, QStringLiteral("    pole „Navic“ tabulka nemá, vynecháno")));
        QVERIFY(
            summaryHas(run.summary, QStringLiteral("    pole „Datum“ je jiného druhu, vynecháno")));
        QVERIFY(summaryHas(run.summary,
                           QStringLiteral("    pole „Cena“ v souboru chybí, zůstává prázdné")));
        Table t;
        t.open(fixture.target(), QStringLiteral("Unor.db"), &ledgerLayout());
        QCOMPARE(t.asString(QStringLiteral("Text 80")), QStringLiteral("a"));
        QCOMPARE(t.asMoney(QStringLiteral("Castka")).units(), qint64(25000));
        QVERIFY(t.isNull(QStringLiteral("Datum")));
    }

    void tableOfUnknownNameKeepsItsOwnFields() {
        ConversionFixture fixture;
        saveParadoxTable(QDir(fixture.oldData()).filePath(QStringLiteral("Stare.DB")),
                         writeParadoxTable({{QStringLiteral("Jmeno"), paradox::Alpha, 20},
                                            {QStringLiteral("Kolik"), paradox::Money, 8}},
                                           {{QStringLiteral("x"), 1.5}}));
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        Table t;
        t.open(fixture.target(), QStringLiteral("Stare.DB"), nullptr);
        QCOMPARE(t.fieldCount(), 2);
        QCOMPARE(t.fieldDef(1).type, FieldType::Money);
        QCOMPARE(t.asMoney(QStringLiteral("Kolik")).units(), qint64(15000));
    }

    void refusedTablesAreSkippedAndTheOthersConverted() {
        ConversionFixture fixture;
        fixture.putOldLedger(QStringLiteral("Leden.db"), 3);
        ParadoxOptions locked;
        locked.encryption = 0x0A25E09A;
        fixture.putOldLedger(QStringLiteral("Unor.db"), 3, locked);
        fixture.putOldLedger(QStringLiteral("Brezen.db"), 3);
        QFile cut(QDir(fixture.oldData()).filePath(QStringLiteral("Brezen.db")));
        QVERIFY(cut.resize(cut.size() - 10));
        fixture.putOldLedger(QStringLiteral("Duben.db"), 3);
        QVERIFY(QFile::remove(QDir(fixture.oldData()).filePath(QStringLiteral("Duben.mb"))));
        fixture.putOldLedger(QStringLiteral("Kveten.db"), 2);
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(!run.done);
        QCOMPARE(run.messages.messageTexts(), QStringList{conversion::failureMessage()});
        QCOMPARE(fixture.targetFiles(),
                 QStringList({QStringLiteral("Kveten.db"), QStringLiteral("Leden.db")}));
        QCOMPARE(run.summary,
                 QStringList({
                     QStringLiteral("Brezen.db – nepřevedeno: Tabulka „Brezen.db“ je poškozená "
                                    "nebo neúplná (soubor je zkrácený), nelze ji převést."),
                     QStringLiteral("Duben.db – nepřevedeno: K tabulce „Duben.db“ chybí soubor "
                                    "poznámek „Duben.mb“, nelze ji převést."),
                     QStringLiteral("Kveten.db – převedena tabulka Paradox „Kveten.db“, 2 řádky"),
                     QStringLiteral("Leden.db – převedena tabulka Paradox „Leden.db“, 3 řádky"),
                     QStringLiteral("Unor.db – nepřevedeno: Tabulka „Unor.db“ je zašifrovaná "
                                    "(chráněná heslem), nelze ji převést."),
                 }));
    }

    void refusedTableKeepsTheOneAlreadyThere() {
        ConversionFixture fixture;
        fixture.putOldLedger(QStringLiteral("Leden.db"), 3);
        Run first;
        first.convert(fixture.oldFolder(), fixture.newFolder());
        const QByteArray converted = fixture.readTarget(QStringLiteral("Leden.db"));
        QVERIFY(QFile::remove(QDir(fixture.oldData()).filePath(QStringLiteral("Leden.mb"))));
        Run second;
        second.question.answers.enqueue(ReplaceAnswer::YesToAll);
        second.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(!second.done);
        QCOMPARE(fixture.readTarget(QStringLiteral("Leden.db")), converted);
        QCOMPARE(fixture.targetFiles(), QStringList{QStringLiteral("Leden.db")});
    }

    void theSamplesConvertExceptTheEncryptedOne() {
        SKIP_WITHOUT_PARADOX_SAMPLES();
        ConversionFixture fixture;
        const QDir samples(paradoxSample(QString()));
        for (const QString& name : samples.entryList({"*.db", "*.mb", "*.px"}, QDir::Files))
            QVERIFY(QFile::copy(samples.filePath(name), QDir(fixture.oldData()).filePath(name)));
        Run run;
        run.convert(fixture.oldFolder(), fixture.newFolder());
        QVERIFY(!run.done);
        const QStringList expected = {
            "bcd.db – převedena tabulka Paradox „bcd.db“, 3 řádky",
            "bytes.db – převedena tabulka Paradox „bytes.db“, 1 řádek",
            "date4.db – převedena tabulka Paradox „date4.db“, 3 řádky",
            "date5.db – převedena tabulka Paradox „date5.db“, 3 řádky",
            "date7.db – převedena tabulka Paradox „date7.db“, 5 řádků",
            "encrypted.db – nepřevedeno: Tabulka „encrypted.db“ je zašifrovaná (chráněná heslem), "
            "nelze ji převést.",
            "fmemo.db – převedena tabulka Paradox „fmemo.db“, 2 řádky",
            "logical.db – převedena tabulka Paradox „logical.db“, 4 řádky",
            "long.db – převedena tabulka Paradox „long.db“, 3 řádky",
            "memo.db – převedena tabulka Paradox „memo.db“, 2 řádky",
            "time.db – převedena tabulka Paradox „time.db“, 3 řádky",
            "timestamp.db – převedena tabulka Paradox „timestamp.db“, 2 řádky"};
        QStringList tables;
        for (const QString& line : run.summary) {
            if (!line.startsWith(QLatin1Char(' ')))
                tables << line;
        }
        QCOMPARE(tables, expected);
        QVERIFY(summaryHas(
            run.summary, QStringLiteral("    pole „C“: 3 nečitelných hodnot ponecháno prázdných")));
        Table memo;
        memo.open(fixture.target(), QStringLiteral("memo.db"), nullptr);
        QCOMPARE(memo.asString(QStringLiteral("MEMO")).size(), 555);
        QCOMPARE(memo.asInteger(QStringLiteral("Id")), 1);
    }
};

QTEST_GUILESS_MAIN(TestDataConversion)
#include "tst_data_conversion.moc"
