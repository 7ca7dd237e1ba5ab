// The bank statements' data side: the three readers on hand-made statements (every record kind,
// sign rule and field, and the bad input), the exact amounts, the duplicate check by id and
// without, the writing into the months with its one undo step, and the command line.
#include "bank_import/module/camt_reader.h"
#include "bank_import/module/csv_mapping_store.h"
#include "bank_import/module/csv_reader.h"
#include "bank_import/module/gpc_reader.h"
#include "bank_import/module/import_command_line.h"
#include "bank_import/module/import_plan.h"
#include "bank_import/module/import_writer.h"
#include "bank_import/module/statement_amount.h"
#include "bank_import/module/statement_file.h"
#include "storage/cp1250.h"
#include "storage/data_folders.h"
#include "storage/table.h"
#include "tests/bank_import/statement_fixtures.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/user_home.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

Q_DECLARE_METATYPE(zlatkor::test::GpcItem)
Q_DECLARE_METATYPE(zlatkor::StatementItem)

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

constexpr int Year = 2026;

Money koruny(qint64 haleru) {
    return Money::fromUnits(haleru * 100);
}

QString dataFolderOf(const TempProgramFolder& program) {
    return program.filePath(dataFolder());
}

// A CSV of a Czech bank: a heading, a quoted separator, an empty line and a total line.
QByteArray czechCsv() {
    return toCp1250(QStringLiteral("Datum;Částka;Název protiúčtu;Poznámka\r\n"
                                   "3.2.2026;-1 234,50 Kč;\"Potraviny; Žabka\";nákup\r\n"
                                   "\r\n"
                                   "4.2.2026;25 000;Zaměstnavatel s.r.o.;mzda\r\n"
                                   ";23 765,50;Celkem;\r\n"));
}

CsvMapping czechCsvMapping() {
    CsvMapping m;
    m.encoding = CsvEncoding::Windows1250;
    m.dateColumn = 0;
    m.amountColumn = 1;
    m.textColumn = 2;
    m.noteColumn = 3;
    return m;
}

QByteArray camtEntry(const QByteArray& inner) {
    return "<Ntry>" + inner + "</Ntry>\n";
}

} // namespace

class TestBankImportModule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void amounts_data();
    void amounts();
    void gpcItems_data();
    void gpcItems();
    void gpcBadLines_data();
    void gpcBadLines();
    void gpcAdditionalLines();
    void camtEntries();
    void camtRefusedSafely_data();
    void camtRefusedSafely();
    void csvOfACzechBank();
    void csvDebitCreditAndDecimalPoint();
    void csvMappingRememberedPerHeading();
    void unknownFormats_data();
    void unknownFormats();

    void supplements_data();
    void supplements();
    void sameStatementTwiceAddsNothing_data();
    void sameStatementTwiceAddsNothing();
    void duplicatesWithoutIdCountRows();
    void otherYearCurrencyAndMonthNotTicked();
    void importIntoTheOpenTableIsOneUndoStep();

    void commandLine_data();
    void commandLine();
    void commandLineWritesOnlyWithYes();

private:
    QTemporaryDir m_home;
};

void TestBankImportModule::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
}

// --- readers ----------------------------------------------------------------------------------

void TestBankImportModule::amounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("units");
    const QChar comma = QLatin1Char(','), point = QLatin1Char('.');
    QTest::newRow("point") << "1234.56" << point << true << qint64(12345600);
    QTest::newRow("comma, blanks, Kč") << "-1 234,50 Kč" << comma << true << qint64(-12345000);
    QTest::newRow("no-break blanks")
        << QStringLiteral("1\u00a0234,5") << comma << true << qint64(12345000);
    QTest::newRow("groups with point") << "1.234.567,89" << comma << true << qint64(12345678900);
    QTest::newRow("groups with comma") << "+1,234.01 CZK" << point << true << qint64(12340100);
    QTest::newRow("four decimals") << "0,0001" << comma << true << qint64(1);
    QTest::newRow("one haléř exact") << "0.01" << point << true << qint64(100);
    QTest::newRow("five decimals") << "0,00001" << comma << false << qint64(0);
    QTest::newRow("bad group") << "1,5" << point << false << qint64(0);
    QTest::newRow("letters") << "12a" << comma << false << qint64(0);
    QTest::newRow("empty") << "" << comma << false << qint64(0);
    QTest::newRow("sign only") << "-" << comma << false << qint64(0);
    QTest::newRow("too many digits") << "12345678901234" << comma << false << qint64(0);
}

void TestBankImportModule::amounts() {
    QFETCH(QString, text);
    QFETCH(QChar, decimal);
    QFETCH(bool, valid);
    QFETCH(qint64, units);
    const std::optional<Money> amount = parseStatementAmount(text, decimal);
    QCOMPARE(amount.has_value(), valid);
    if (valid)
        QCOMPARE(qint64(amount->units()), units);
}

void TestBankImportModule::gpcItems_data() {
    QTest::addColumn<GpcItem>("line");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("symbols"); // VS, KS, SS
    QTest::addColumn<QString>("counterAccount");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("currency");
    const QDate jan15(2026, 1, 15);
    const QStringList usual{"1234", "308", ""};
    GpcItem debit;
    QTest::newRow("1 debit") << debit << qint64(-1234500) << jan15 << "Nájem" << usual
                             << "19-2000145399/0800"
                             << "4711"
                             << "CZK";
    GpcItem credit = debit;
    credit.code = '2';
    credit.halere = 1;
    QTest::newRow("2 credit, one haléř")
        << credit << qint64(100) << jan15 << "Nájem" << usual << "19-2000145399/0800"
        << "4711"
        << "CZK";
    GpcItem stornoDebit = debit;
    stornoDebit.code = '4';
    QTest::newRow("4 storno of a debit")
        << stornoDebit << qint64(1234500) << jan15 << "Nájem" << usual << "19-2000145399/0800"
        << "4711"
        << "CZK";
    GpcItem stornoCredit = debit;
    stornoCredit.code = '5';
    stornoCredit.halere = 999999999999;
    QTest::newRow("5 storno of a credit, largest")
        << stornoCredit << qint64(-99999999999900) << jan15 << "Nájem" << usual
        << "19-2000145399/0800"
        << "4711"
        << "CZK";
    GpcItem czech = debit;
    czech.name = QStringLiteral("Žluťoučký kůň úpěl");
    czech.counter = "0000000000000000";
    czech.variableSymbol = czech.constantSymbol = czech.specificSymbol = "0000000000";
    czech.constantSymbol = "0000";
    czech.id = "0000000000000";
    QTest::newRow("Windows-1250 name, nothing else")
        << czech << qint64(-1234500) << jan15 << QStringLiteral("Žluťoučký kůň úpěl")
        << QStringList{"", "", ""} << ""
        << ""
        << "CZK";
    GpcItem valueDate = debit;
    valueDate.booked = "000000";
    valueDate.valueDate = "290226"; // not a leap year
    valueDate.valueDate = "280226";
    valueDate.specificSymbol = "0000000077";
    valueDate.counter = "0000000000001234";
    valueDate.bank = "0000";
    QTest::newRow("value date when not booked, no bank code")
        << valueDate << qint64(-1234500) << QDate(2026, 2, 28) << "Nájem"
        << QStringList{"1234", "308", "77"} << "1234"
        << "4711"
        << "CZK";
    GpcItem euro = credit;
    euro.currency = "0978";
    QTest::newRow("euro") << euro << qint64(100) << jan15 << "Nájem" << usual
                          << "19-2000145399/0800"
                          << "4711"
                          << "EUR";
}

void TestBankImportModule::gpcItems() {
    QFETCH(GpcItem, line);
    const Statement s = readGpc(gpcFile({gpcHeader(), gpcLine(line)}));
    QVERIFY(s.error.isEmpty());
    QCOMPARE(s.format, StatementFormat::Gpc);
    QCOMPARE(s.account, QStringLiteral("1234567"));
    QCOMPARE(s.items.size(), 1);
    const StatementItem& item = s.items.front();
    QVERIFY2(!item.isBad(), qPrintable(item.error));
    QCOMPARE(item.line, 2);
    QTEST(qint64(item.amount.units()), "units");
    QTEST(item.date, "date");
    QTEST(item.name, "name");
    QTEST(QStringList({item.variableSymbol, item.constantSymbol, item.specificSymbol}), "symbols");
    QTEST(item.counterAccount, "counterAccount");
    QTEST(item.transactionId, "id");
    QTEST(item.currency, "currency");
}

void TestBankImportModule::gpcBadLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error");
    const QByteArray good = gpcLine(GpcItem());
    QTest::newRow("short") << good.left(127) << "Řádek má 127 znaků místo 128";
    QTest::newRow("long") << good + "x"
                          << "Řádek má 129 znaků místo 128";
    QByteArray letter = good;
    letter[50] = 'x';
    QTest::newRow("letter in the amount") << letter << "Nečíselný údaj v poli částka";
    QByteArray symbol = good;
    symbol[65] = ' ';
    QTest::newRow("blank in the symbol") << symbol << "Nečíselný údaj v poli variabilní symbol";
    GpcItem impossible;
    impossible.booked = "310299";
    QTest::newRow("31 February") << gpcLine(impossible) << "Neplatné datum 310299";
    GpcItem month13;
    month13.valueDate = "011326";
    QTest::newRow("month 13") << gpcLine(month13) << "Neplatné datum 011326";
    GpcItem code;
    code.code = '3';
    QTest::newRow("accounting code 3") << gpcLine(code) << "Neznámý kód účtování 3";
    QTest::newRow("unknown record")
        << QByteArray("073").append(125, '0') << "Neznámý druh řádku 073";
    QTest::newRow("text line before any item")
        << QByteArray("078Zprava") << "Doplňující řádek bez položky";
}

// A bad line is listed with its line number; the items around it are read.
void TestBankImportModule::gpcBadLines() {
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    GpcItem after;
    after.id = "0000000000002";
    const QByteArray file =
        gpcFile({gpcHeader(), gpcHeader(), line, "", gpcLine(after)}).replace("\r\n\r\n", "\n\n");
    const Statement s = readGpc(file);
    QCOMPARE(s.items.size(), 2);
    QCOMPARE(s.items.at(0).line, 3);
    QCOMPARE(s.items.at(0).error, error);
    QVERIFY(!s.items.at(1).isBad());
    QCOMPARE(s.items.at(1).line, 5);
    QCOMPARE(s.items.at(1).transactionId, QStringLiteral("2"));
}

void TestBankImportModule::gpcAdditionalLines() {
    GpcItem plain;
    plain.name.clear();
    plain.id = "0000000000000";
    const QByteArray withName = "076" + QByteArray("ID-776655").leftJustified(26, ' ') + "150126" +
                                toCp1250(QStringLiteral("Společenství vlastníků domu"));
    const QByteArray message = "078" + QByteArray("Platba za").leftJustified(35, ' ') +
                               QByteArray("leden").leftJustified(35, ' ');
    const QByteArray more = "079" + QByteArray("2026").leftJustified(35, ' ');
    GpcItem second;
    second.name.clear();
    const Statement s = readGpc(
        gpcFile({gpcHeader(), gpcLine(plain), withName, message, more, gpcLine(second), message}));
    QCOMPARE(s.items.size(), 2);
    QCOMPARE(s.items.at(0).name,
             QStringLiteral("Společenství vlastníků domu, Platba za leden 2026"));
    QCOMPARE(s.items.at(0).transactionId, QStringLiteral("ID-776655"));
    QCOMPARE(s.items.at(1).name, QStringLiteral("Platba za leden"));
    QCOMPARE(s.items.at(1).transactionId, QStringLiteral("4711"));
}

void TestBankImportModule::camtEntries() {
    const QByteArray entries =
        camtEntry("<Amt Ccy=\"CZK\">25000.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>"
                  "<BookgDt><Dt>2026-03-05</Dt></BookgDt><AcctSvcrRef>A-1</AcctSvcrRef>"
                  "<NtryDtls><TxDtls><Refs><EndToEndId>/VS2026/SS77/KS0308</EndToEndId></Refs>"
                  "<RltdPties><Dbtr><Nm>Zaměstnavatel s.r.o.</Nm></Dbtr><DbtrAcct><Id><Othr>"
                  "<Id>19-2000145399</Id></Othr></Id></DbtrAcct></RltdPties><RltdAgts><DbtrAgt>"
                  "<FinInstnId><ClrSysMmbId><MmbId>0800</MmbId></ClrSysMmbId></FinInstnId>"
                  "</DbtrAgt></RltdAgts><RmtInf><Ustrd>Mzda</Ustrd></RmtInf></TxDtls>"
                  "<TxDtls><RltdPties><Dbtr><Nm>Druhý</Nm></Dbtr></RltdPties></TxDtls>"
                  "</NtryDtls>") +
        camtEntry("<Amt Ccy=\"CZK\">1234.5</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts>"
                  "<BookgDt><DtTm>2026-03-06T10:00:00+01:00</DtTm></BookgDt>"
                  "<NtryDtls><TxDtls><Refs><TxId>T-2</TxId></Refs><RltdPties><Cdtr><Pty><Nm>"
                  "Elektrárna</Nm></Pty></Cdtr><CdtrAcct><Id><IBAN>CZ1203000000000000000001"
                  "</IBAN></Id></CdtrAcct></RltdPties><RmtInf><Strd><CdtrRefInf><Ref>998877"
                  "</Ref></CdtrRefInf></Strd></RmtInf></TxDtls></NtryDtls>") +
        camtEntry("<Amt Ccy=\"CZK\">10.01</Amt><CdtDbtInd>DBIT</CdtDbtInd><RvslInd>true</RvslInd>"
                  "<Sts>BOOK</Sts><BookgDt><Dt>2026-03-07</Dt></BookgDt><NtryRef>R-3</NtryRef>"
                  "<AddtlNtryInf>Storno poplatku</AddtlNtryInf>") +
        camtEntry("<Amt Ccy=\"EUR\">5</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>"
                  "<BookgDt><Dt>2026-03-08</Dt></BookgDt>") +
        camtEntry("<Amt Ccy=\"CZK\">5</Amt><Sts>BOOK</Sts><BookgDt><Dt>2026-03-08</Dt></BookgDt>") +
        camtEntry("<Amt Ccy=\"CZK\">5</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>PDNG</Sts>"
                  "<BookgDt><Dt>2026-03-08</Dt></BookgDt>") +
        camtEntry("<Amt Ccy=\"CZK\">5,00</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
                  "<BookgDt><Dt>2026-02-30</Dt></BookgDt>");
    const QByteArray document = camtDocument(entries);
    QCOMPARE(detectStatementFormat(document), StatementFormat::Camt);
    const Statement s = readCamt(document);
    QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
    QCOMPARE(s.account, QStringLiteral("CZ6508000000192000145399"));
    QCOMPARE(s.items.size(), 7);

    const StatementItem& salary = s.items.at(0);
    QCOMPARE(salary.amount, koruny(2500000));
    QCOMPARE(salary.date, QDate(2026, 3, 5));
    QCOMPARE(salary.name, QStringLiteral("Zaměstnavatel s.r.o., Mzda"));
    QCOMPARE(salary.counterAccount, QStringLiteral("19-2000145399/0800"));
    QCOMPARE(QStringList({salary.variableSymbol, salary.constantSymbol, salary.specificSymbol}),
             QStringList({"2026", "308", "77"}));
    QCOMPARE(salary.transactionId, QStringLiteral("A-1"));
    QCOMPARE(salary.line, 5);

    const StatementItem& power = s.items.at(1);
    QCOMPARE(power.amount, koruny(-123450));
    QCOMPARE(power.date, QDate(2026, 3, 6));
    QCOMPARE(power.name, QStringLiteral("Elektrárna"));
    QCOMPARE(power.counterAccount, QStringLiteral("CZ1203000000000000000001"));
    QCOMPARE(power.variableSymbol, QStringLiteral("998877"));
    QCOMPARE(power.transactionId, QStringLiteral("T-2"));

    const StatementItem& reversal = s.items.at(2);
    QCOMPARE(reversal.amount, koruny(1001));
    QCOMPARE(reversal.name, QStringLiteral("Storno poplatku"));
    QCOMPARE(reversal.transactionId, QStringLiteral("R-3"));

    QCOMPARE(s.items.at(3).currency, QStringLiteral("EUR"));
    QCOMPARE(s.items.at(4).error, QStringLiteral("Chybí příznak příjmu nebo výdaje"));
    QCOMPARE(s.items.at(5).error, QStringLiteral("Položka není zaúčtovaná (PDNG)"));
    QCOMPARE(s.items.at(6).error, QStringLiteral("Chybná částka 5,00"));
}

void TestBankImportModule::camtRefusedSafely_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");
    const QByteArray entry = camtEntry("<Amt Ccy=\"CZK\">1</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
                                       "<BookgDt><Dt>2026-03-05</Dt></BookgDt>"
                                       "<AddtlNtryInf>&xxe;</AddtlNtryInf>");
    const QByteArray body = camtDocument(entry).mid(QByteArray("<?xml version=\"1.0\" "
                                                               "encoding=\"UTF-8\"?>\n")
                                                        .size());
    QTest::newRow("external entity")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE Document [<!ENTITY xxe SYSTEM "
           "\"file:///etc/passwd\">]>\n" +
               body
        << "definice dokumentu a entity se nečtou";
    QTest::newRow("entity expansion")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE Document [<!ENTITY a \"aaaaaaaaaa\">"
           "<!ENTITY xxe \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n" +
               body
        << "definice dokumentu a entity se nečtou";
    QByteArray deep = "<Document><BkToCstmrStmt><Stmt>";
    for (int i = 0; i < 100; ++i)
        deep += "<X>";
    QTest::newRow("deeply nested") << deep << "příliš hluboké vnoření";
    QTest::newRow("huge text") << camtDocument(camtEntry("<AddtlNtryInf>" +
                                                         QByteArray(70 * 1024, 'a') +
                                                         "</AddtlNtryInf>"))
                               << "příliš dlouhý text";
    QTest::newRow("broken") << camtDocument("<Ntry><Amt>") << "Opening and ending tag mismatch.";
}

void TestBankImportModule::camtRefusedSafely() {
    QFETCH(QByteArray, document);
    QFETCH(QString, error);
    const Statement s = readCamt(document);
    QVERIFY(s.items.isEmpty());
    QVERIFY2(s.error.startsWith(QStringLiteral("Soubor camt.053 nelze přečíst")),
             qPrintable(s.error));
    QVERIFY2(s.error.endsWith(error), qPrintable(s.error));
}

void TestBankImportModule::csvOfACzechBank() {
    const QByteArray bytes = czechCsv();
    QCOMPARE(detectStatementFormat(bytes), StatementFormat::Csv);
    CsvMapping guess = czechCsvMapping();
    guess.noteColumn = -1; // a supplement column is never guessed
    QCOMPARE(guessCsvMapping(bytes).toText(), guess.toText());
    const Statement s = readCsv(bytes, czechCsvMapping());
    QCOMPARE(s.items.size(), 3);
    QCOMPARE(s.items.at(0).amount, koruny(-123450));
    QCOMPARE(s.items.at(0).date, QDate(2026, 2, 3));
    QCOMPARE(s.items.at(0).name, QStringLiteral("Potraviny; Žabka"));
    QCOMPARE(s.items.at(0).note, QStringLiteral("nákup"));
    QCOMPARE(s.items.at(1).amount, koruny(2500000));
    QCOMPARE(s.items.at(1).line, 4);
    QCOMPARE(s.items.at(2).line, 5);
    QCOMPARE(s.items.at(2).error, QStringLiteral("Neplatné datum "));
}

void TestBankImportModule::csvDebitCreditAndDecimalPoint() {
    const QByteArray bytes = "Date,Description,Debit,Credit\n"
                             "2026-04-01,\"Shop, \"\"Big\"\"\",\"1,234.50\",\n"
                             "2026-04-02,\"Two\nlines\",,10.01\n"
                             "2026-04-03,Neither,,\n"
                             "2026-04-04,Bad,12x,\n";
    CsvMapping m;
    m.separator = QLatin1Char(',');
    m.decimal = QLatin1Char('.');
    m.dateFormat = QStringLiteral("yyyy-MM-dd");
    m.dateColumn = 0;
    m.textColumn = 1;
    m.debitColumn = 2;
    m.creditColumn = 3;
    QCOMPARE(guessCsvMapping(bytes).toText(), m.toText());
    const Statement s = readCsv(bytes, m);
    QCOMPARE(s.items.size(), 4);
    QCOMPARE(s.items.at(0).amount, koruny(-123450));
    QCOMPARE(s.items.at(0).name, QStringLiteral("Shop, \"Big\""));
    QCOMPARE(s.items.at(1).amount, koruny(1001));
    QCOMPARE(s.items.at(1).name, QStringLiteral("Two lines"));
    QCOMPARE(s.items.at(2).line, 5);
    QCOMPARE(s.items.at(2).error, QStringLiteral("Chybná částka "));
    QCOMPARE(s.items.at(3).error, QStringLiteral("Chybná částka 12x"));
}

void TestBankImportModule::csvMappingRememberedPerHeading() {
    const QByteArray bytes = czechCsv();
    const CsvMapping mapping = czechCsvMapping();
    QCOMPARE(CsvMapping::fromText(mapping.toText()), std::optional<CsvMapping>(mapping));
    for (const char* bad : {"", "59|utf8|,|d.M.yyyy|0|1", "59|latin2|,|d.M.yyyy|0|1|2|-1|-1|3",
                            "59|utf8|;|d.M.yyyy|0|1|2|-1|-1|3", "59|utf8|,|d.M.yyyy|0|x|2|-1|-1|3"})
        QVERIFY2(!CsvMapping::fromText(QString::fromLatin1(bad)), bad);
    QVERIFY(csvMappingFor(bytes) != mapping); // the guess has no supplement column
    rememberCsvMapping(csvHeaderLine(bytes, CsvEncoding::Windows1250), mapping);
    QCOMPARE(csvMappingFor(bytes), mapping);
    QByteArray other = bytes;
    other.replace("Datum;", "Den;");
    QVERIFY(!rememberedCsvMapping(csvHeaderLine(other, CsvEncoding::Windows1250)));
}

void TestBankImportModule::unknownFormats_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR;,", 18);
    QTest::newRow("one word") << QByteArray("ahoj\n");
    QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?><html><p>a;b</p></html>");
    QTest::newRow("Document without statement") << QByteArray("<Document><X/></Document>");
}

void TestBankImportModule::unknownFormats() {
    QFETCH(QByteArray, bytes);
    const CsvMapping mapping = czechCsvMapping();
    const Statement s = readStatement(bytes, &mapping);
    QCOMPARE(s.error, unknownFormatMessage());
    QVERIFY(s.items.isEmpty());
}

// --- plan and writing -------------------------------------------------------------------------

void TestBankImportModule::supplements_data() {
    QTest::addColumn<StatementItem>("item");
    QTest::addColumn<QString>("supplement");
    StatementItem all;
    all.variableSymbol = "1234567890";
    all.constantSymbol = "308";
    all.specificSymbol = "77";
    all.counterAccount = "19-2000145399/0800";
    all.transactionId = "4711";
    QTest::newRow("everything") << all << "VS 1234567890 KS 308 SS 77 19-2000145399/0800 id 4711";
    StatementItem none;
    QTest::newRow("nothing") << none << "";
    StatementItem idOnly;
    idOnly.transactionId = "X";
    QTest::newRow("id only") << idOnly << "id X";
    StatementItem longOnes = all;
    longOnes.note = QString(90, QLatin1Char('n'));
    longOnes.transactionId = "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("long: the id stays whole")
        << longOnes << QString(76, QLatin1Char('n')) + " id ABCDEFGHIJKLMNOPQRST";
    StatementItem noId = longOnes;
    noId.transactionId.clear();
    QTest::newRow("long without id") << noId << QString(90, QLatin1Char('n')) + " VS 123456";
}

void TestBankImportModule::supplements() {
    QFETCH(StatementItem, item);
    QTEST(supplementOf(item), "supplement");
    QVERIFY(supplementOf(item).size() <= 100);
}

void TestBankImportModule::sameStatementTwiceAddsNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("month");
    QTest::addColumn<QVector<LedgerRow>>("rows");
    GpcItem rent;
    rent.booked = "150326";
    GpcItem salary = rent;
    salary.code = '2';
    salary.halere = 2500000;
    salary.id = "0000000004712";
    salary.name = QStringLiteral("Výplata");
    QTest::newRow("GPC by id") << gpcFile({gpcHeader(), gpcLine(rent), gpcLine(salary)}) << 3
                               << QVector<LedgerRow>{{QDate(2026, 3, 15), "Nájem", -1234500,
                                                      "VS 1234 KS 308 19-2000145399/0800 id 4711"},
                                                     {QDate(2026, 3, 15), "Výplata", 250000000,
                                                      "VS 1234 KS 308 19-2000145399/0800 id 4712"}};
    QTest::newRow("CSV without id")
        << czechCsv() << 2
        << QVector<LedgerRow>{{QDate(2026, 2, 3), "Potraviny; Žabka", -12345000, "nákup"},
                              {QDate(2026, 2, 4), "Zaměstnavatel s.r.o.", 250000000, "mzda"}};
}

void TestBankImportModule::sameStatementTwiceAddsNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, month);
    QFETCH(QVector<LedgerRow>, rows);
    TempProgramFolder program;
    const QString data = dataFolderOf(program);
    const CsvMapping mapping = czechCsvMapping();
    const Statement statement = readStatement(bytes, &mapping);
    const ImportPlan first = planImport(statement, data, Year);
    QCOMPARE(first.tickedCount(), rows.size());
    const ImportOutcome outcome = writeImport(first, data);
    QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
    QCOMPARE(outcome.written.size(), 1);
    QCOMPARE(outcome.written.front().month, month);
    QCOMPARE(outcome.written.front().rows, rows.size());
    const QVector<LedgerRow> written = monthRows(data, month);
    QCOMPARE(written.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(written.at(i).date, rows.at(i).date);
        QCOMPARE(written.at(i).text, rows.at(i).text);
        QCOMPARE(written.at(i).units, rows.at(i).units);
        QCOMPARE(written.at(i).supplement, rows.at(i).supplement);
    }

    const ImportPlan second = planImport(statement, data, Year);
    QCOMPARE(second.tickedCount(), 0);
    for (const PlannedRow& row : second.rows)
        QVERIFY(row.status == RowStatus::Duplicate || row.status == RowStatus::Bad);
    QVERIFY(writeImport(second, data).written.isEmpty());
    QCOMPARE(monthRows(data, month), rows);
}

// Without an id each row of the month stands for one equal item: two coffees stay two.
void TestBankImportModule::duplicatesWithoutIdCountRows() {
    TempProgramFolder program;
    const QString data = dataFolderOf(program);
    const QByteArray once = "Datum;Částka;Text\n5.5.2026;-45;Káva\n";
    const QByteArray twice = "Datum;Částka;Text\n5.5.2026;-45;Káva\n5.5.2026;-45;Káva\n"
                             "5.5.2026;-45;Čaj\n";
    const CsvMapping mapping = guessCsvMapping(twice);
    QVERIFY(mapping.isComplete());
    QVERIFY(writeImport(planImport(readCsv(once, mapping), data, Year), data).error.isEmpty());
    const ImportPlan plan = planImport(readCsv(twice, mapping), data, Year);
    QCOMPARE(plan.rows.size(), 3);
    QCOMPARE(plan.rows.at(0).status, RowStatus::Duplicate);
    QCOMPARE(plan.rows.at(1).status, RowStatus::New);
    QCOMPARE(plan.rows.at(2).status, RowStatus::New);
    QCOMPARE(plan.tickedSum(), MoneySum(koruny(-9000)));
}

void TestBankImportModule::otherYearCurrencyAndMonthNotTicked() {
    TempProgramFolder program;
    const QString data = dataFolderOf(program);
    GpcItem lastYear;
    lastYear.booked = "311225";
    GpcItem euro;
    euro.currency = "0978";
    euro.id = "0000000000009";
    GpcItem june;
    june.booked = "010626";
    june.id = "0000000000010";
    GpcItem bad;
    bad.code = '9';
    const Statement statement = readGpc(
        gpcFile({gpcHeader(), gpcLine(lastYear), gpcLine(euro), gpcLine(june), gpcLine(bad)}));
    const ImportPlan all = planImport(statement, data, Year);
    QCOMPARE(all.rows.size(), 4);
    const QStringList expected{"jiný rok", "EUR", "nový", "chybný řádek"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(statusText(all.rows.at(i)), expected.at(i));
        QCOMPARE(all.rows.at(i).ticked, i == 2);
    }
    QCOMPARE(all.rows.at(3).text, QStringLiteral("řádek 5: Neznámý kód účtování 9"));
    const ImportPlan january = planImport(statement, data, Year, 1);
    QCOMPARE(statusText(january.rows.at(2)), QStringLiteral("jiný měsíc"));
    QCOMPARE(january.tickedCount(), 0);
}

// The open window's month is written through its table: one step, taken back whole.
void TestBankImportModule::importIntoTheOpenTableIsOneUndoStep() {
    TempProgramFolder program;
    const QString data = dataFolderOf(program);
    Table open;
    open.open(dataFolder(), monthFileName(1));
    open.setHistoryEnabled(true);
    open.append();
    open.setText(QStringLiteral("Text 80"), QStringLiteral("Dřívější"));
    open.post();
    GpcItem first;
    GpcItem second;
    second.id = "0000000000002";
    GpcItem march;
    march.booked = "020326";
    march.id = "0000000000003";
    const ImportPlan plan =
        planImport(readGpc(gpcFile({gpcHeader(), gpcLine(first), gpcLine(second), gpcLine(march)})),
                   data, Year);
    const ImportOutcome outcome = writeImport(plan, data, &open);
    QVERIFY(outcome.error.isEmpty());
    QCOMPARE(outcome.written.size(), 2);
    QCOMPARE(open.storedRowCount(), 3);
    QCOMPARE(open.valueAt(2, QStringLiteral("Castka")).toLongLong(), qint64(-1234500));
    QVERIFY(open.undo());
    QCOMPARE(open.storedRowCount(), 1);
    QCOMPARE(monthRows(data, 1).size(), 1);
    QVERIFY(open.undo()); // the row typed before: a step of its own
    QCOMPARE(open.storedRowCount(), 0);
    QCOMPARE(monthRows(data, 3).size(), 1); // another month is no step of the window
}

// --- command line -----------------------------------------------------------------------------

void TestBankImportModule::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");
    GpcItem item;
    item.booked = "070726";
    GpcItem bad = item;
    bad.booked = "310299";
    const QByteArray gpc = gpcFile({gpcHeader(), gpcLine(item), gpcLine(bad)});
    const QStringList listed{
        "Formát: GPC (ABO), účet 1234567",
        QStringLiteral("7.7.2026\t-123,45 Kč\tNájem\tVS 1234 KS 308 19-2000145399/0800 "
                       "id 4711"),
        "Chybný řádek 3: Neplatné datum 310299", "Vynecháno (chybný řádek): 1",
        QStringLiteral("Červenec: nových 1, součet -123,45 Kč")};
    QTest::newRow("list") << QStringList{"--import-statement", "FILE"} << gpc << 0 << listed;
    QTest::newRow("unknown format")
        << QStringList{"--import-statement", "FILE", "--yes"} << QByteArray("ahoj") << 1
        << QStringList{unknownFormatMessage()};
    QTest::newRow("missing file") << QStringList{"--import-statement", "MISSING"} << gpc << 1
                                  << QStringList{"Soubor chybi.gpc nelze otevřít."};
    QTest::newRow("CSV never mapped")
        << QStringList{"--import-statement", "FILE"} << QByteArray("A;B\n1;2\n") << 1
        << QStringList{missingCsvMappingMessage()};
}

void TestBankImportModule::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    TempProgramFolder program;
    QTemporaryDir dir;
    const QString path = writeStatementFile(dir, QStringLiteral("vypis.gpc"), file);
    arguments.replaceInStrings(QStringLiteral("FILE"), path);
    arguments.replaceInStrings(QStringLiteral("MISSING"),
                               dir.filePath(QStringLiteral("chybi.gpc")));
    const ImportArguments parsed = parseImportArguments(arguments);
    QVERIFY(parsed.requested);
    QVERIFY(parsed.error.isEmpty());
    QString output;
    QTextStream out(&output);
    QCOMPARE(runImportCommandLine(parsed, dataFolderOf(program), Year, out), exitCode);
    QCOMPARE(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
    for (int month = 1; month <= 12; ++month)
        QVERIFY(monthRows(dataFolderOf(program), month).isEmpty());
}

void TestBankImportModule::commandLineWritesOnlyWithYes() {
    QCOMPARE(parseImportArguments({"--yes"}).requested, false);
    QCOMPARE(parseImportArguments({"--import-statement"}).error,
             QStringLiteral("Neznámý nebo neúplný parametr: --import-statement"));
    QCOMPARE(parseImportArguments({"--import-statement", "a", "--ano"}).error,
             QStringLiteral("Neznámý nebo neúplný parametr: --ano"));
    TempProgramFolder program;
    QTemporaryDir dir;
    GpcItem other;
    other.booked = "010826";
    other.id = "0000000000002";
    const QString path =
        writeStatementFile(dir, QStringLiteral("vypis.gpc"),
                           gpcFile({gpcHeader(), gpcLine(GpcItem()), gpcLine(other)}));
    const ImportArguments yes = parseImportArguments({"--import-statement", path, "--yes"});
    QVERIFY(yes.write);
    for (const char* expected : {"Leden: přidáno 1", ""}) {
        QString output;
        QTextStream out(&output);
        QCOMPARE(runImportCommandLine(yes, dataFolderOf(program), Year, out), 0);
        QCOMPARE(output.contains(QString::fromUtf8("Srpen: přidáno 1")), *expected != 0);
        if (*expected)
            QVERIFY2(output.contains(QString::fromUtf8(expected)), qPrintable(output));
        else
            QVERIFY2(output.contains(QStringLiteral("Vynecháno (už v databázi): 2")),
                     qPrintable(output));
        QCOMPARE(monthRows(dataFolderOf(program), 1).size(), 1);
        QCOMPARE(monthRows(dataFolderOf(program), 8).size(), 1);
    }
}

QTEST_GUILESS_MAIN(TestBankImportModule)
#include "tst_bank_import_module.moc"
