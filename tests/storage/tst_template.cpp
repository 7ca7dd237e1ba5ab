// The installation template: every delivered table at its place, with its columns and first rows.
#include "storage/layouts.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <sqlite3.h>

using namespace zlatkor;
using zlatkor::test::templateDir;

namespace {

// Read-only view of one table file through the sqlite3 C API.
class RawFile {
public:
    explicit RawFile(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~RawFile() { sqlite3_close(m_db); }
    bool isOpen() const { return m_db != nullptr; }

    // Every row of `sql`, each row's columns as text ("NULL" for NULL).
    QList<QStringList> rows(const QString& sql) const {
        QList<QStringList> result;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return {{QStringLiteral("SQL ERROR: ") + QString::fromUtf8(sqlite3_errmsg(m_db))}};
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = sqlite3_column_text(st, c);
                row << (text ? QString::fromUtf8(reinterpret_cast<const char*>(text))
                             : QStringLiteral("NULL"));
            }
            result << row;
        }
        sqlite3_finalize(st);
        return result;
    }
    QStringList column(const QString& sql) const {
        QStringList values;
        for (const QStringList& row : rows(sql))
            values << row.value(0);
        return values;
    }

private:
    sqlite3* m_db = nullptr;
};

QString templatePath(const QString& folder, const QString& file) {
    return QDir(templateDir()).filePath(folder + QLatin1Char('/') + file);
}

// Column declarations as the file must carry them, written out field by field.
QStringList ledgerColumns() {
    return {"Text 80 ALPHA TEXT(80)",
            "Datum DATE TEXT",
            "Castka MONEY INTEGER",
            "Text 2 100 ALPHA TEXT(100)",
            "Cislo NUMBER REAL",
            "Cena MONEY INTEGER",
            "Kratky - Short LONG INTEGER",
            "Vysoke Cislo LONG INTEGER",
            "BCD 2 BCD TEXT(2)",
            "BCD 3 BCD TEXT(3)",
            "BCD 5 BCD TEXT(5)",
            "BCD 10 BCD TEXT(10)",
            "Datum 2 DATE TEXT",
            "Cas - Time TIME TEXT",
            "Time Stamp TIMESTAMP TEXT",
            "Memo Polozka 10 MEMO TEXT(10)",
            "Formated Memo 10 FMTMEMO TEXT(10)",
            "Graph 10 GRAPHIC BLOB(10)",
            "Ole 10 OLE BLOB(10)",
            "Logical LOGICAL INTEGER",
            "Autoincrement AUTOINC INTEGER",
            "Bytes 2 20 BYTES BLOB(20)",
            "Binary 10 BINARY BLOB(10)",
            "Bytes BYTES BLOB(10)"};
}

QStringList itemNameColumns() {
    QStringList columns{"St 0 ALPHA TEXT(100)"};
    for (int n = 1; n <= 12; ++n)
        columns << QStringLiteral("String %1 ALPHA TEXT(100)").arg(n);
    columns << "String 100 a ALPHA TEXT(100)"
            << "String 100 b ALPHA TEXT(100)"
            << "String 80 ALPHA TEXT(80)"
            << "String 200 ALPHA TEXT(200)"
            << "Number 10 NUMBER REAL"
            << "Number 20 NUMBER REAL"
            << "Number 50 NUMBER REAL"
            << "Number 100 NUMBER REAL"
            << "Money 100 a MONEY INTEGER"
            << "Money 100 b MONEY INTEGER"
            << "Date a DATE TEXT"
            << "Date b DATE TEXT";
    return columns;
}

QStringList paymentColumns() {
    QStringList columns{"Nazev-Pl ALPHA TEXT(150)", "K-Datum DATE TEXT", "P-Datum DATE TEXT",
                        "Castka MONEY INTEGER"};
    for (int n = 1; n <= 12; ++n)
        columns << QStringLiteral("D%1 LOGICAL INTEGER").arg(n);
    return columns;
}

QStringList meterColumns(const QString& price) {
    return {"Mesic ALPHA TEXT(15)", "Pocatek NUMBER REAL",    "Konec NUMBER REAL",
            "Spotreba NUMBER REAL", price + " MONEY INTEGER", "Castka MONEY INTEGER"};
}

QStringList monthNames() {
    return {"Leden",    "Únor",  "Březen", "Duben", "Květen",   "Červen",
            "Červenec", "Srpen", "Září",   "Říjen", "Listopad", "Prosinec"};
}

QStringList consumptionFiles() {
    return {"Spvodat.DB", "SPVodaS.db", "SPELEKTR.DB", "SpElNoc.DB", "SPPlyn.db"};
}

// folder/file -> expected columns, for every file an installation carries.
QHash<QString, QStringList> expectedTables() {
    QHash<QString, QStringList> tables;
    const QStringList months{"Leden.db",  "Unor.db",   "Brezen.db",   "Duben.db",
                             "Kveten.db", "Cerven.db", "Cervenec.db", "Srpen.db",
                             "Zari.db",   "Rijen.db",  "Listopad.db", "Prosinec.db"};
    for (const QString& month : months)
        tables.insert("Data/" + month, ledgerColumns());
    const QStringList group2{"01", "02", "03", "04",  "05",  "06",
                             "07", "08", "09", "010", "011", "012"};
    for (int n = 1; n <= 12; ++n) {
        tables.insert(QStringLiteral("Data/Zaznam%1.db").arg(n), ledgerColumns());
        tables.insert(QStringLiteral("Data/Zaznam%1.db").arg(group2.at(n - 1)), ledgerColumns());
    }
    tables.insert("Data/Položky1.db", itemNameColumns());
    tables.insert("Data/Položky2.db", itemNameColumns());
    for (int n = 1; n <= 3; ++n)
        tables.insert(QStringLiteral("Data/PravPl%1.db").arg(n), paymentColumns());
    tables.insert("Data/NGraf.db", {"Castka MONEY INTEGER", "Datum DATE TEXT",
                                    "Text ALPHA TEXT(50)", "Barva NUMBER REAL"});
    tables.insert("Data/Rocni.db",
                  {"Castka MONEY INTEGER", "Mesic DATE TEXT", "Text ALPHA TEXT(200)"});
    tables.insert("Data/Spvodat.DB", meterColumns("Kc/m3"));
    tables.insert("Data/SPVodaS.db", meterColumns("Kc/m3"));
    tables.insert("Data/SPELEKTR.DB", meterColumns("Kc/KWh"));
    tables.insert("Data/SPPlyn.db", meterColumns("Kc/m3"));
    tables.insert("Data/SpElNoc.DB",
                  {"Mesic ALPHA TEXT(15)", "SazbaDen MONEY INTEGER", "SazbaNoc MONEY INTEGER",
                   "Pocatek01 NUMBER REAL", "Konec01 NUMBER REAL", "Spotreba01 NUMBER REAL",
                   "Pocatek02 NUMBER REAL", "Konec02 NUMBER REAL", "Spotreba02 NUMBER REAL",
                   "Prikon NUMBER REAL"});
    tables.insert("RiVa Data/TextData.db", {"Text ALPHA TEXT(255)"});
    tables.insert("RiVa Data/TelSez.DB",
                  {"Prijmeni ALPHA TEXT(100)", "Predvolba ALPHA TEXT(80)",
                   "Telefon ALPHA TEXT(200)", "Poznamka ALPHA TEXT(250)", "A ALPHA TEXT(100)"});
    tables.insert("RiVa Data/Predvlby.db", {"Mesto ALPHA TEXT(150)", "Predvolba ALPHA TEXT(30)"});
    tables.insert("RiVa Data/Adresy.db",
                  {"Prijmeni ALPHA TEXT(100)", "Jmeno ALPHA TEXT(100)", "Ulice ALPHA TEXT(100)",
                   "Mesto ALPHA TEXT(100)", "PSC ALPHA TEXT(10)", "Poznámka ALPHA TEXT(255)"});
    return tables;
}

QStringList declaredColumns(const RawFile& file) {
    QStringList columns;
    for (const QStringList& row : file.rows("SELECT name, type, \"notnull\" FROM "
                                            "pragma_table_info('data') ORDER BY cid"))
        columns << (row.value(0) + QLatin1Char(' ') + row.value(1) +
                    (row.value(2) == QLatin1String("1") ? QStringLiteral(" NOT NULL") : QString()));
    return columns;
}

} // namespace

class TestTemplate : public QObject {
    Q_OBJECT
private slots:
    void deliveredListIsComplete();
    void tableFile_data();
    void tableFile();
    void previousYearFolderIsNotDelivered();
    void consumptionTablesHoldTwelveMonths_data();
    void consumptionTablesHoldTwelveMonths();
    void areaCodes();
    void quickTexts();
    void itemNamesHaveOneEmptyRow();
    void scratchAndPaymentTablesAreEmpty();
    void pictures();
    void helpFile();
};

void TestTemplate::deliveredListIsComplete() {
    QStringList delivered;
    for (const DeliveredTable& table : deliveredTables())
        delivered << table.folder + QLatin1Char('/') + table.fileName;
    QStringList expected = expectedTables().keys();
    QCOMPARE(delivered.size(), expected.size());
    delivered.sort();
    expected.sort();
    QCOMPARE(delivered, expected);
}

void TestTemplate::tableFile_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("layoutId");
    for (const DeliveredTable& table : deliveredTables())
        QTest::newRow(qPrintable(table.folder + '/' + table.fileName))
            << table.folder << table.fileName << table.layout->id;
}

void TestTemplate::tableFile() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, layoutId);

    // The exact spelling must be in the folder, not only a name that differs in case.
    QVERIFY2(QDir(QDir(templateDir()).filePath(folder)).entryList(QDir::Files).contains(file),
             qPrintable(file));
    const RawFile raw(templatePath(folder, file));
    QVERIFY(raw.isOpen());
    QCOMPARE(raw.column("SELECT name FROM sqlite_master WHERE type = 'table'"),
             QStringList{"data"});

    QStringList expected = expectedTables().value(folder + '/' + file);
    QVERIFY(!expected.isEmpty());
    expected << "_order INTEGER NOT NULL";
    QCOMPARE(declaredColumns(raw), expected);

    // The layout in code agrees with the file, field for field.
    const auto tables = deliveredTables();
    const auto it = std::find_if(tables.begin(), tables.end(), [&](const DeliveredTable& t) {
        return t.folder == folder && t.fileName == file;
    });
    QCOMPARE(it->layout->id, layoutId);
    QCOMPARE(it->layout->fields.size(), expected.size() - 1);
    for (int i = 0; i < it->layout->fields.size(); ++i)
        QVERIFY(expected.at(i).startsWith(it->layout->fields.at(i).name + ' '));

    // Row order values grow in steps of 1024.
    const QStringList orders = raw.column("SELECT _order FROM data ORDER BY rowid");
    for (int i = 0; i < orders.size(); ++i)
        QCOMPARE(orders.at(i).toLongLong(), 1024LL * (i + 1));
}

void TestTemplate::previousYearFolderIsNotDelivered() {
    QVERIFY(QDir(templateDir()).exists("Data"));
    QVERIFY(QDir(templateDir()).exists("RiVa Data"));
    const QStringList inData =
        QDir(QDir(templateDir()).filePath("Data")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY2(inData.isEmpty(), qPrintable(inData.join(", ")));
}

void TestTemplate::consumptionTablesHoldTwelveMonths_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("priceColumn"); // -1: no price
    const QStringList files = consumptionFiles();
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file << (file == QLatin1String("SpElNoc.DB") ? -1 : 4);
}

void TestTemplate::consumptionTablesHoldTwelveMonths() {
    QFETCH(QString, file);
    QFETCH(int, priceColumn);
    const RawFile raw(templatePath("Data", file));
    QCOMPARE(raw.column("SELECT Mesic FROM data ORDER BY _order"), monthNames());
    // Every field but the month starts empty, but for a price of zero, so that an untouched
    // row computes its cost.
    const QList<QStringList> rows = raw.rows("SELECT * FROM data ORDER BY _order");
    for (const QStringList& row : rows) {
        for (int c = 1; c < row.size() - 1; ++c)
            QCOMPARE(row.at(c), c == priceColumn ? QStringLiteral("0") : QStringLiteral("NULL"));
    }
}

void TestTemplate::areaCodes() {
    const RawFile raw(templatePath("RiVa Data", "Predvlby.db"));
    QHash<QString, QString> codes;
    for (const QStringList& row : raw.rows("SELECT Mesto, Predvolba FROM data ORDER BY _order")) {
        QVERIFY2(!codes.contains(row.at(0)), qPrintable("twice: " + row.at(0)));
        QVERIFY2(QRegularExpression("^0[1-9][0-9]{0,2}$").match(row.at(1)).hasMatch(),
                 qPrintable(row.join(" ")));
        codes.insert(row.at(0), row.at(1));
    }
    // The seats of all districts (Praha-východ and Praha-západ sit in Praha, Brno-venkov in
    // Brno, Plzeň-jih and Plzeň-sever in Plzeň).
    const QStringList districtTowns{"Praha",
                                    "Benešov",
                                    "Beroun",
                                    "Kladno",
                                    "Kolín",
                                    "Kutná Hora",
                                    "Mělník",
                                    "Mladá Boleslav",
                                    "Nymburk",
                                    "Příbram",
                                    "Rakovník",
                                    "České Budějovice",
                                    "Český Krumlov",
                                    "Jindřichův Hradec",
                                    "Písek",
                                    "Prachatice",
                                    "Strakonice",
                                    "Tábor",
                                    "Domažlice",
                                    "Klatovy",
                                    "Plzeň",
                                    "Rokycany",
                                    "Tachov",
                                    "Cheb",
                                    "Karlovy Vary",
                                    "Sokolov",
                                    "Děčín",
                                    "Chomutov",
                                    "Litoměřice",
                                    "Louny",
                                    "Most",
                                    "Teplice",
                                    "Ústí nad Labem",
                                    "Česká Lípa",
                                    "Jablonec nad Nisou",
                                    "Liberec",
                                    "Semily",
                                    "Hradec Králové",
                                    "Jičín",
                                    "Náchod",
                                    "Rychnov nad Kněžnou",
                                    "Trutnov",
                                    "Chrudim",
                                    "Pardubice",
                                    "Svitavy",
                                    "Ústí nad Orlicí",
                                    "Havlíčkův Brod",
                                    "Jihlava",
                                    "Pelhřimov",
                                    "Třebíč",
                                    "Žďár nad Sázavou",
                                    "Blansko",
                                    "Brno",
                                    "Břeclav",
                                    "Hodonín",
                                    "Vyškov",
                                    "Znojmo",
                                    "Jeseník",
                                    "Olomouc",
                                    "Prostějov",
                                    "Přerov",
                                    "Šumperk",
                                    "Kroměříž",
                                    "Uherské Hradiště",
                                    "Vsetín",
                                    "Zlín",
                                    "Bruntál",
                                    "Frýdek-Místek",
                                    "Karviná",
                                    "Nový Jičín",
                                    "Opava",
                                    "Ostrava"};
    for (const QString& town : districtTowns)
        QVERIFY2(codes.contains(town), qPrintable("missing: " + town));
    const QList<QPair<QString, QString>> known{{"Praha", "02"},     {"Brno", "05"},
                                               {"Ostrava", "069"},  {"Plzeň", "019"},
                                               {"Liberec", "048"},  {"Kladno", "0312"},
                                               {"Benešov", "0301"}, {"Jablonec nad Nisou", "0428"}};
    for (const auto& pair : known)
        QCOMPARE(codes.value(pair.first), pair.second);
}

void TestTemplate::quickTexts() {
    const RawFile raw(templatePath("RiVa Data", "TextData.db"));
    const QStringList texts = raw.column("SELECT Text FROM data ORDER BY _order");
    QVERIFY(texts.size() >= 5);
    for (const char* text : {"Nájem", "Elektřina", "Plyn", "Potraviny", "Výplata"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
}

void TestTemplate::itemNamesHaveOneEmptyRow() {
    for (const QString file : {"Položky1.db", "Položky2.db"}) {
        const RawFile raw(templatePath("Data", file));
        const QList<QStringList> rows = raw.rows("SELECT * FROM data");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().count(QStringLiteral("NULL")), rows.first().size() - 1);
    }
}

void TestTemplate::scratchAndPaymentTablesAreEmpty() {
    const QStringList empty{"Data/NGraf.db",     "Data/Rocni.db",       "Data/PravPl1.db",
                            "Data/PravPl2.db",   "Data/PravPl3.db",     "Data/Leden.db",
                            "Data/Zaznam010.db", "RiVa Data/TelSez.DB", "RiVa Data/Adresy.db"};
    for (const QString& path : empty) {
        const RawFile raw(QDir(templateDir()).filePath(path));
        QCOMPARE(raw.column("SELECT count(*) FROM data"), QStringList{"0"});
    }
}

void TestTemplate::pictures() {
    QFile texture(QDir(templateDir()).filePath("Textura.bmp"));
    QVERIFY(texture.open(QIODevice::ReadOnly));
    const QByteArray header = texture.read(30);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(int(uchar(header.at(28))), 24); // bits per pixel
    for (const QString key : {"Cal", "Adr", "Nast", "Tel", "Kalk", "Spt", "Info"})
        QVERIFY(QFileInfo(QDir(templateDir()).filePath("Prechod_" + key + ".png")).size() > 0);
    QFile background(QDir(templateDir()).filePath("Pozadi.jpg"));
    QVERIFY(background.open(QIODevice::ReadOnly));
    QCOMPARE(background.read(2), QByteArray("\xFF\xD8"));
}

void TestTemplate::helpFile() {
    QFile help(QDir(templateDir()).filePath("Zlatkor.HLP"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(help.readAll());
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    QVERIFY(text.contains("<a name=\"obsah\">"));
    QVERIFY(text.contains("Měsíční databáze"));
}

QTEST_GUILESS_MAIN(TestTemplate)
#include "tst_template.moc"
