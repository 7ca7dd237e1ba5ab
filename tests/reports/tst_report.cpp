// The printed report: print codes, pages from band heights, the laid-out document and its PDF.
#include "platform/error.h"
#include "reports/module/report_document.h"
#include "reports/module/report_form.h"
#include "reports/module/report_output.h"
#include "reports/module/report_source.h"
#include "tests/reports/ledger_rows_fixture.h"
#include "tests/support/temp_program_folder.h"

#include <QtTest>

using namespace zlatkor;
using zlatkor::test::fileBytes;
using zlatkor::test::halere;
using zlatkor::test::pdfPageCount;

Q_DECLARE_METATYPE(QVector<int>)
Q_DECLARE_METATYPE(QVector<zlatkor::ReportPage>)

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void reportSource_data();
    void reportSource();
    void paginate_data();
    void paginate();
    void householdMonthOnTwoPages();
    void longTextsWrapInTheirColumn();
    void emptyTablePrintsNoPage();
    void pdfOfTheReport();
    void prMesicOpensTheChosenTable_data();
    void prMesicOpensTheChosenTable();
    void prMesicOfAMissingTable();
};

void TestReport::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestReport::reportSource_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    QTest::newRow("January") << "1"
                             << ""
                             << "Leden.db"
                             << "Leden";
    QTest::newRow("December") << "12"
                              << ""
                              << "Prosinec.db"
                              << "Prosinec";
    QTest::newRow("S4 with Auto") << "S4"
                                  << "Auto"
                                  << "Zaznam4.db"
                                  << "Auto";
    QTest::newRow("S12") << "S12"
                         << "Chata"
                         << "Zaznam12.db"
                         << "Chata";
    QTest::newRow("2S7") << "2S7"
                         << "Zahrada"
                         << "Zaznam07.db"
                         << "Zahrada";
    QTest::newRow("2S10 is group 2's") << "2S10"
                                       << "Hobby"
                                       << "Zaznam010.db"
                                       << "Hobby";
    for (const char* unknown : {"13", "0", "01", "s4", "S13", "3S1", "", "1 "})
        QTest::newRow(qPrintable(QStringLiteral("unknown '%1'").arg(QString::fromLatin1(unknown))))
            << unknown << "Auto"
            << "LEDEN.DB"
            << "Leden";
}

void TestReport::reportSource() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, table);
    QFETCH(QString, title);
    QCOMPARE(reportSourceOf(code, name), (ReportSource{table, title}));
}

void TestReport::paginate_data() {
    // Page 100 high: title 20 on page 1, heading 10 and footer 10 on every page, rows of
    // 10 per line plus a gap of 2. Page 1 holds 60 of rows, later pages 80.
    QTest::addColumn<QVector<int>>("lines");
    QTest::addColumn<QVector<ReportPage>>("pages");
    QTest::newRow("no rows") << QVector<int>{} << QVector<ReportPage>{};
    QTest::newRow("one row") << QVector<int>{1} << QVector<ReportPage>{{1, 0, 1}};
    QTest::newRow("page 1 full, no title later")
        << QVector<int>(11, 1) << QVector<ReportPage>{{1, 0, 5}, {2, 5, 6}};
    QTest::newRow("a third page") << QVector<int>(12, 1)
                                  << QVector<ReportPage>{{1, 0, 5}, {2, 5, 6}, {3, 11, 1}};
    QTest::newRow("a wrapped row moves whole")
        << QVector<int>{1, 1, 1, 1, 2} << QVector<ReportPage>{{1, 0, 4}, {2, 4, 1}};
    QTest::newRow("a row taller than a page gets its own")
        << QVector<int>{1, 9, 1} << QVector<ReportPage>{{1, 0, 1}, {2, 1, 1}, {3, 2, 1}};
}

void TestReport::paginate() {
    QFETCH(QVector<int>, lines);
    QFETCH(QVector<ReportPage>, pages);
    ReportBands bands;
    bands.pageHeight = 100;
    bands.titleHeight = 20;
    bands.headingHeight = 10;
    bands.footerHeight = 10;
    bands.lineHeight = 10;
    bands.rowGap = 2;
    QCOMPARE(zlatkor::paginate(lines, bands), pages);
}

// Every row once, in order; rows fill each page without running into its footer.
void TestReport::householdMonthOnTwoPages() {
    const ReportDocument document(QStringLiteral("Leden"), test::householdRows(80),
                                  QDate(2009, 2, 3));
    QCOMPARE(document.pageCount(), 2);
    QCOMPARE(document.printDateText(), QStringLiteral("3.2.2009"));
    QCOMPARE(ReportDocument::pageText(2), QStringLiteral("Strana 2"));
    const ReportBands& bands = document.bands();
    int next = 0;
    for (const ReportPage& page : document.pages()) {
        QCOMPARE(page.firstRow, next);
        QCOMPARE(page.hasTitle(), page.number == 1);
        double height = bands.detailTop(page.number);
        for (int row = page.firstRow; row < page.firstRow + page.rowCount; ++row)
            height += bands.rowHeight(document.rowLines(row));
        QVERIFY(height <= bands.detailBottom());
        // One row more would not have fitted.
        if (page.number < document.pageCount())
            QVERIFY(height + bands.rowHeight(document.rowLines(next + page.rowCount)) >
                    bands.detailBottom());
        next += page.rowCount;
    }
    QCOMPARE(next, 80);
    QCOMPARE(document.amountText(0), QStringLiteral("-5\u00A0400,00\u00A0Kč"));
    QCOMPARE(document.dateText(12), QString()); // a row without a date
    // 10 mm margins on A4.
    QCOMPARE(qRound(ReportDocument::contentRect().width()), qRound(ReportDocument::unitsOfMm(190)));
}

void TestReport::longTextsWrapInTheirColumn() {
    const QString longText = QStringLiteral("Pojištění domácnosti, odpovědnosti, auta, chalupy, "
                                            "psa a kocoura na celý rok předem");
    const QString oneWord = QString(80, QLatin1Char('W'));
    const ReportDocument document(QStringLiteral("Leden"),
                                  {{QDate(2009, 1, 1), QStringLiteral("Krátký"), halere(1), {}},
                                   {QDate(2009, 1, 1), longText + longText, halere(1), {}},
                                   {QDate(2009, 1, 1), oneWord, halere(1), {}}},
                                  QDate(2009, 2, 3));
    QCOMPARE(document.rowLines(0), 1);
    QVERIFY(document.rowLines(1) >= 2);
    QVERIFY(document.rowLines(2) >= 2); // a word wider than the column breaks anywhere
    QVERIFY(document.textWidth() > ReportDocument::unitsOfMm(80));
    QVERIFY(document.textLeft() + document.textWidth() < document.amountRight());
}

void TestReport::emptyTablePrintsNoPage() {
    const ReportDocument document(QStringLiteral("Auto"), {}, QDate(2009, 2, 3));
    QCOMPARE(document.pageCount(), 0);
    test::TempProgramFolder folder(true);
    const QString path = folder.filePath(QStringLiteral("prazdna.pdf"));
    QVERIFY_THROWS_EXCEPTION(Error, writeReportPdf(document, path));
    QVERIFY(!QFile::exists(path));
}

void TestReport::pdfOfTheReport() {
    test::TempProgramFolder folder(true);
    const QString path = folder.filePath(QStringLiteral("Leden.pdf"));
    const ReportDocument document(QStringLiteral("Leden"), test::householdRows(80),
                                  QDate(2009, 2, 3));
    writeReportPdf(document, path);
    const QByteArray pdf = fileBytes(path);
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdfPageCount(pdf), 2);
    // A second PDF replaces the first whole.
    const ReportDocument shorter(QStringLiteral("Leden"), test::householdRows(3),
                                 QDate(2009, 2, 3));
    writeReportPdf(shorter, path);
    QCOMPARE(pdfPageCount(fileBytes(path)), 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Leden.pdf"});
}

void TestReport::prMesicOpensTheChosenTable_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("February") << "2"
                              << "Unor.db"
                              << "Únor";
    QTest::newRow("S4 with Auto") << "S4"
                                  << "Zaznam4.db"
                                  << "Auto";
    QTest::newRow("2S10") << "2S10"
                          << "Zaznam010.db"
                          << "Auto";
    QTest::newRow("unknown code") << "X"
                                  << "Leden.db"
                                  << "Leden";
}

void TestReport::prMesicOpensTheChosenTable() {
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, title);
    test::TempProgramFolder folder;
    test::writeRows(file, test::householdRows(3));
    TForm24 report(QDate(2009, 2, 3));
    QCOMPARE(TForm24::Caption, QStringLiteral("Tisková sestava"));
    report.PrMesic(code, QStringLiteral("Auto"));
    QVERIFY(report.table().isOpen());
    QCOMPARE(QFileInfo(report.table().filePath()).fileName(), file);
    QCOMPARE(report.title(), title);
    QCOMPARE(report.document().rowCount(), 3);
    QCOMPARE(report.document().title(), title);
}

void TestReport::prMesicOfAMissingTable() {
    test::TempProgramFolder folder;
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Data/Zaznam4.db"))));
    TForm24 report(QDate(2009, 2, 3));
    QVERIFY_THROWS_EXCEPTION(StorageError,
                             report.PrMesic(QStringLiteral("S4"), QStringLiteral("Auto")));
    QVERIFY(!report.table().isOpen());
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
