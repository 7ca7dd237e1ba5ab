// Exports of a ledger: the text lines part by part, the HTML page line by line with its
// escaping, the CSV read back, the marked-rows filter, the current row, and files that cannot
// be written.
#include "platform/error.h"
#include "reports/module/csv_export.h"
#include "reports/module/html_export.h"
#include "reports/module/ledger_export.h"
#include "reports/module/text_export.h"
#include "storage/cp1250.h"
#include "storage/ledger_module.h"
#include "tests/reports/ledger_rows_fixture.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace zlatkor;
using zlatkor::test::fileBytes;
using zlatkor::test::halere;

namespace {

const char* const ChildArgument = "--write-as-child";
constexpr uid_t Nobody = 65534;

QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// A CSV reader as a spreadsheet reads the file: ';' between fields, '"' around a field that
// holds one of them or a line end, '""' for a quote inside.
QList<QStringList> readCsv(const QString& text) {
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == c) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                   text.at(i + 1) == QLatin1Char('\n')) {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

// The numeric references of an exported text as characters again.
QString fromHtml(const QString& html) {
    static const QRegularExpression reference(QStringLiteral("&#([0-9]+);"));
    QString text = html;
    for (QRegularExpressionMatch m = reference.match(text); m.hasMatch();
         m = reference.match(text)) {
        const char32_t code = m.captured(1).toUInt();
        text.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(&code, 1));
    }
    return text;
}

// The error message of writing a text export to `path`; empty when it was written.
QString writeFailure(const QString& path) {
    try {
        writeTextExport(path, {{QDate(2009, 1, 5), QStringLiteral("Nájem"), halere(-540000), {}}});
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

// Permissions do not stop root: the write runs in a child that gave root up. A null text
// when root could not give up its rights here.
QString writeFailureWithoutRoot(const QString& path) {
    QProcess child;
    child.setChildProcessModifier([] {
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
            _exit(3);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(ChildArgument), path});
    if (!child.waitForFinished(60000))
        return QStringLiteral("the unprivileged child did not finish");
    if (child.exitCode() == 3)
        return QString();
    return QString::fromUtf8(child.readAllStandardOutput());
}

} // namespace

class TestExports : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void textLine_data();
    void textLine();
    void textFileBytes();
    void htmlText_data();
    void htmlText();
    void htmlPageLines();
    void csvReadsBackToTheSameValues();
    void exportsOfTheLedger_data();
    void exportsOfTheLedger();
    void twoHtmlExportsGiveOneHeadEach();
    void unwritableTarget_data();
    void unwritableTarget();

private:
    void fillLedger(const QVector<LedgerRow>& rows);

    std::unique_ptr<test::TempProgramFolder> m_folder;
    std::unique_ptr<TDataModule2> m_ledger;
};

void TestExports::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    m_folder = std::make_unique<test::TempProgramFolder>();
    QVERIFY(m_folder->isValid());
}

void TestExports::init() {
    m_ledger = std::make_unique<TDataModule2>();
}

void TestExports::cleanup() {
    m_ledger.reset();
    const QString folder = m_folder->filePath(QStringLiteral("pouze"));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(folder).removeRecursively();
}

void TestExports::cleanupTestCase() {
    m_folder.reset();
}

// A fresh January holding `rows`.
void TestExports::fillLedger(const QVector<LedgerRow>& rows) {
    const QString ledger = m_folder->filePath(QStringLiteral("Data/Leden.db"));
    QFile::remove(ledger);
    QVERIFY(QFile::copy(test::templateDir() + QStringLiteral("/Data/Leden.db"), ledger));
    QFile::setPermissions(ledger, QFile::ReadOwner | QFile::WriteOwner);
    test::writeRows(QStringLiteral("Leden.db"), rows);
    m_ledger->Soubor(QStringLiteral("Leden.db"));
}

void TestExports::textLine_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("amount"); // hundredths
    QTest::addColumn<QString>("supplement");
    QTest::addColumn<QString>("line");
    const QDate date(2009, 1, 5);
    QTest::newRow("the rent") << date << "Nájem" << qint64(-540000) << "Za leden"
                              << "5.1.2009" + blanks(3) + "Nájem" + blanks(54) + "-5400Kč" +
                                     blanks(25) + "Za leden";
    QTest::newRow("-0,4 rounds to zero: text to 60")
        << QDate() << "A" << qint64(-40) << ""
        << blanks(11) + "A" + blanks(59) + "-0,4Kč" + blanks(26);
    QTest::newRow("-0,6 rounds below zero: text to 59")
        << QDate() << "A" << qint64(-60) << ""
        << blanks(11) + "A" + blanks(58) + "-0,6Kč" + blanks(26);
    QTest::newRow("-0,5 rounds away from zero: text to 59")
        << QDate() << "A" << qint64(-50) << ""
        << blanks(11) + "A" + blanks(58) + "-0,5Kč" + blanks(26);
    QTest::newRow("income in plain form")
        << QDate(2009, 12, 31) << "Výplata" << qint64(123450) << "prosinec"
        << "31.12.2009" + blanks(1) + "Výplata" + blanks(53) + "1234,5Kč" + blanks(24) + "prosinec";
    QTest::newRow("zero") << date << "Nic" << qint64(0) << ""
                          << "5.1.2009" + blanks(3) + "Nic" + blanks(57) + "0Kč" + blanks(29);
    const QString seventy = QString(70, QLatin1Char('x'));
    QTest::newRow("70 characters run into the amount")
        << date << seventy << qint64(25000) << "d"
        << "5.1.2009" + blanks(3) + seventy + "250Kč" + blanks(27) + "d";
    QTest::newRow("exactly 59 before a negative amount")
        << date << QString(59, QLatin1Char('y')) << qint64(-100) << ""
        << "5.1.2009" + blanks(3) + QString(59, QLatin1Char('y')) + "-1Kč" + blanks(28);
    QTest::newRow("a character beyond the basic plane pads as one")
        << date << "Dort 😀" << qint64(100) << ""
        << "5.1.2009" + blanks(3) + "Dort 😀" + blanks(54) + "1Kč" + blanks(29);
}

void TestExports::textLine() {
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QFETCH(qint64, amount);
    QFETCH(QString, supplement);
    QFETCH(QString, line);
    QCOMPARE(textExportLine({date, text, halere(amount), supplement}), line);
}

// Windows-1250 with CR LF, what it cannot hold as '?', nothing before or after the rows.
void TestExports::textFileBytes() {
    const QString path = m_folder->filePath(QStringLiteral("vypis.txt"));
    writeTextExport(path, {{QDate(2009, 1, 5), QStringLiteral("Nájem"), halere(-540000),
                            QStringLiteral("Za leden")},
                           {QDate(), QStringLiteral("Ж😀č"), halere(1), QString()}});
    const QByteArray expected = "5.1.2009   N\xE1jem" + QByteArray(54, ' ') + "-5400K\xE8" +
                                QByteArray(25, ' ') + "Za leden\r\n" + QByteArray(11, ' ') +
                                "??\xE8" + QByteArray(57, ' ') + "0,01K\xE8" + QByteArray(26, ' ') +
                                "\r\n";
    QCOMPARE(fileBytes(path), expected);
}

void TestExports::htmlText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("plain ASCII") << "Rent 12"
                                 << "Rent 12";
    QTest::newRow("markup") << "<b>tučně</b>"
                            << "&lt;b&gt;tu&#269;n&#283;&lt;/b&gt;";
    QTest::newRow("ampersand and quotes") << "R&D \"nový\""
                                          << "R&amp;D &quot;nov&#253;&quot;";
    QTest::newRow("Czech letters") << "Částka"
                                   << "&#268;&#225;stka";
    QTest::newRow("Cyrillic") << "Ж"
                              << "&#1046;";
    QTest::newRow("beyond the basic plane") << "😀"
                                            << "&#128512;";
    QTest::newRow("no-break space") << "1\u00A0234"
                                    << "1&#160;234";
}

void TestExports::htmlText() {
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(zlatkor::htmlText(text), html);
}

void TestExports::htmlPageLines() {
    const QVector<LedgerRow> rows{
        {QDate(2009, 1, 5), QStringLiteral("Nájem <b>"), halere(-540000), QStringLiteral("x")},
        {QDate(), QString(), halere(123450), QString()},
    };
    const QStringList expected{
        "<HTML>",
        "<HEAD>",
        "<TITLE>Zlatkor : M&#283;s&#237;c Leden</TITLE>",
        "</HEAD>",
        "<BODY bgcolor=\"#000080\" text=\"#ffffff\" leftmargin=\"0\" topmargin=\"0\" "
        "marginwidth=\"0\" marginheight=\"0\">",
        "<BR>",
        "<FONT FACE=\"ARIAL\"><P align=\"Center\">M&#283;s&#237;c Leden",
        "<BR>",
        "<BR>",
        "<table border = \"1\" rows = \"2\" bordercolor=\"#000000\" cellspacing=\"0\" "
        "cellpadding=\"2\">",
        "<tr>",
        "<th  >Informa&#269;n&#237; text </th>",
        "<th  >Datum </th>",
        "<th  >&#268;&#225;stka </th>",
        "</tr>",
        "<tr>",
        "<td nowrap  >N&#225;jem &lt;b&gt; </td>",
        "<td nowrap  >5.1.2009 </td>",
        "<td nowrap  >-5&#160;400,00&#160;K&#269; </td>",
        "</tr>",
        "<tr>",
        "<td nowrap  >&nbsp </td>",
        "<td nowrap  >&nbsp </td>",
        "<td nowrap  >1&#160;234,50&#160;K&#269; </td>",
        "</tr>",
        "</table>",
        "",
        "</table>",
        "</body>",
        "</html>",
        "</p>",
    };
    const QStringList lines = htmlExportLines(QStringLiteral("Měsíc Leden"), rows);
    for (int i = 0; i < std::min(lines.size(), expected.size()); ++i)
        QCOMPARE(lines.at(i), expected.at(i));
    QCOMPARE(lines.size(), expected.size());

    // All ASCII, so the file is the same in any code page.
    const QString path = m_folder->filePath(QStringLiteral("vypis.htm"));
    writeHtmlExport(path, QStringLiteral("Měsíc Leden"), rows);
    QCOMPARE(fileBytes(path), (expected.join(QStringLiteral("\r\n")) + "\r\n").toLatin1());
}

void TestExports::csvReadsBackToTheSameValues() {
    const QVector<LedgerRow> rows{
        {QDate(2009, 1, 5), QStringLiteral("Nájem; byt"), halere(-540000),
         QStringLiteral("Za leden")},
        {QDate(2009, 12, 31), QStringLiteral("Kniha \"Babička\""), halere(123450), QString()},
        {QDate(), QStringLiteral("dva\nřádky"), Money::fromUnits(-1), QStringLiteral("Ж😀")},
        {QDate(2009, 2, 28), QStringLiteral("Velká částka"), halere(123456789012), QString()},
    };
    const QByteArray bytes = csvExport(rows);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QStringList> records = readCsv(QString::fromUtf8(bytes.mid(3)));
    const QList<QStringList> expected{
        {"Datum", "Informační text", "Částka", "Doplněk"},
        {"5.1.2009", "Nájem; byt", "-5400", "Za leden"},
        {"31.12.2009", "Kniha \"Babička\"", "1234,5", ""},
        {"", "dva\nřádky", "-0,0001", "Ж😀"},
        {"28.2.2009", "Velká částka", "1234567890,12", ""},
    };
    QCOMPARE(records, expected);
    // Quoted only where a field needs it.
    QVERIFY(bytes.contains("\r\n5.1.2009;\"Nájem; byt\";-5400;Za leden\r\n"));
}

void TestExports::exportsOfTheLedger_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("filterOn");
    QTest::addColumn<QStringList>("texts"); // the rows written, in order
    QTest::addColumn<int>("currentRow");    // recNo afterwards; the export starts on row 2
    const QStringList all{"První", "Druhý", "Třetí", "Čtvrtý"};
    const QStringList marked{"Druhý", "Čtvrtý"};
    QTest::newRow("text") << int(ExportFormat::Text) << false << all << 1;
    QTest::newRow("text, filter on") << int(ExportFormat::Text) << true << marked << 1;
    QTest::newRow("HTML") << int(ExportFormat::Html) << false << all << 4;
    QTest::newRow("HTML, filter on") << int(ExportFormat::Html) << true << marked << 2;
    QTest::newRow("CSV") << int(ExportFormat::Csv) << false << all << 2;
    QTest::newRow("CSV, filter on") << int(ExportFormat::Csv) << true << marked << 2;
}

// The shown rows only, and the table left on the row the format leaves it.
void TestExports::exportsOfTheLedger() {
    QFETCH(int, format);
    QFETCH(bool, filterOn);
    QFETCH(QStringList, texts);
    QFETCH(int, currentRow);
    QVector<LedgerRow> rows;
    for (const char* text : {"První", "Druhý", "Třetí", "Čtvrtý"})
        rows.append({QDate(2009, 1, 5), QString::fromUtf8(text), halere(100), QString()});
    fillLedger(rows);
    Table& table = m_ledger->table();
    m_ledger->setMarks({table.bookmarkAt(1), table.bookmarkAt(3)});
    m_ledger->setFilterOn(filterOn);
    table.setRecNo(2);

    const QString path = m_folder->filePath(QStringLiteral("vypis"));
    exportLedger(*m_ledger, ExportFormat(format), path, QStringLiteral("Měsíc Leden"));
    const QByteArray bytes = fileBytes(path);
    QStringList written;
    switch (ExportFormat(format)) {
    case ExportFormat::Text:
        for (const QString& line :
             fromCp1250(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            written << line.mid(11, 60).trimmed();
        break;
    case ExportFormat::Html: {
        const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        QVERIFY(lines.contains(QStringLiteral("<table border = \"1\" rows = \"%1\" "
                                              "bordercolor=\"#000000\" cellspacing=\"0\" "
                                              "cellpadding=\"2\">")
                                   .arg(texts.size())));
        // Each row's first cell, after the heading row.
        for (int i = lines.indexOf(QStringLiteral("</tr>")) + 1; i + 1 < lines.size(); ++i)
            if (lines.at(i) == QLatin1String("<tr>"))
                written << fromHtml(lines.at(i + 1).mid(13).chopped(6));
        break;
    }
    case ExportFormat::Csv:
        for (const QStringList& record : readCsv(QString::fromUtf8(bytes.mid(3))).mid(1))
            written << record.at(1);
        break;
    }
    QCOMPARE(written, texts);
    QCOMPARE(table.recNo(), currentRow);
}

void TestExports::twoHtmlExportsGiveOneHeadEach() {
    fillLedger(test::householdRows(5));
    const QString first = m_folder->filePath(QStringLiteral("prvni.htm"));
    const QString second = m_folder->filePath(QStringLiteral("druhy.htm"));
    exportLedger(*m_ledger, ExportFormat::Html, first, QStringLiteral("Měsíc Leden"));
    exportLedger(*m_ledger, ExportFormat::Html, second, QStringLiteral("Měsíc Leden"));
    QCOMPARE(fileBytes(first).count("<HEAD>"), 1);
    QCOMPARE(fileBytes(first), fileBytes(second));
}

void TestExports::unwritableTarget_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("read-only file") << "read-only file";
    QTest::newRow("a folder of that name") << "folder";
    QTest::newRow("missing folder") << "missing";
}

// The system's reason in a Czech message; an existing file keeps its contents, and nothing
// half-written is left beside it.
void TestExports::unwritableTarget() {
    QFETCH(QString, fixture);
    const QString folder = m_folder->filePath(QStringLiteral("pouze"));
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + QStringLiteral("/vypis.txt");
    const QByteArray old("stary obsah\r\n");
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    if (fixture != QLatin1String("missing") && fixture != QLatin1String("folder")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    if (fixture == QLatin1String("read-only folder"))
        QVERIFY(QFile::setPermissions(folder, readable | enterable));
    else if (fixture == QLatin1String("read-only file"))
        QVERIFY(QFile::setPermissions(path, readable));
    else if (fixture == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        path = folder + QStringLiteral("/chybi/vypis.txt");
    const bool permissions = fixture.startsWith(QLatin1String("read-only"));
    if (permissions && geteuid() == 0) {
        QVERIFY(QFile::setPermissions(m_folder->path(), readable | enterable | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(folder, readable | enterable |
                                                  (fixture == QLatin1String("read-only file")
                                                       ? QFile::WriteOwner | QFile::WriteOther
                                                       : QFile::Permissions())));
    }

    const QString message =
        permissions && geteuid() == 0 ? writeFailureWithoutRoot(path) : writeFailure(path);
    if (message.isNull())
        QSKIP("running as root, which cannot give up its rights here");
    QVERIFY2(message.startsWith(QStringLiteral("Soubor %1 nelze zapsat: ").arg(path)),
             qPrintable(message));
    QVERIFY2(message.size() > path.size() + 22, qPrintable(message)); // the system's reason
    if (fixture.startsWith(QLatin1String("read-only"))) {
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"vypis.txt"});
    }
}

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], ChildArgument) == 0) {
        std::fputs(writeFailure(QString::fromLocal8Bit(argv[2])).toUtf8().constData(), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestExports test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_exports.moc"
