// The chart data: kinds and their names, the fills of "NGraf.db" (running totals, rows, year,
// balance, special functions), month totals, emptying, and a month that cannot be read.
#include "charts/module/chart_data_module.h"
#include "charts/module/chart_kinds.h"
#include "platform/error.h"
#include "storage/ledger_module.h"
#include "storage/second_ledger_module.h"
#include "tests/charts/chart_rows.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

Q_DECLARE_METATYPE(zlatkor::test::LedgerRow)

namespace {

QStringList textsOf(const ChartPoints& points) {
    QStringList out;
    for (const ChartPoint& p : points)
        out << p.text;
    return out;
}

ChartPoints pointsOf(const QList<qint64>& koruny) {
    ChartPoints points;
    for (const LedgerRow& r : rowsOf(koruny))
        points << ChartPoint{r.date, Money::fromKoruny(r.koruny), r.text};
    return points;
}

} // namespace

class TestChartDataModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kinds_data();
    void kinds();
    void runningTotalsInTableOrder();
    void perRowFillCutsTextsToFifty();
    void yearFill_data();
    void yearFill();
    void yearFillKeepsMonthsBeforeOneThatCannotBeRead();
    void monthTotalAsText_data();
    void monthTotalAsText();
    void balance_data();
    void balance();
    void specialFills_data();
    void specialFills();
    void virtualItemEndsEveryFill();
    void fillsReplaceAndCloseEmpties();
    void sourceOfClosedLedgerIsEmpty();

private:
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TDataModule2> m_ledger;
    std::unique_ptr<TDataModule23> m_second;
    std::unique_ptr<ChartDataModule> m_data;
};

void TestChartDataModule::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestChartDataModule::init() {
    m_folder = std::make_unique<TempProgramFolder>();
    m_ledger = std::make_unique<TDataModule2>();
    m_second = std::make_unique<TDataModule23>();
    m_data = std::make_unique<ChartDataModule>(*m_ledger, *m_second);
    m_data->open();
}

void TestChartDataModule::cleanup() {
    m_data.reset();
    m_second.reset();
    m_ledger.reset();
    m_folder.reset();
}

void TestChartDataModule::kinds_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("year");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    const int line = int(ChartSeries::Line), area = int(ChartSeries::Area),
              bar = int(ChartSeries::Bar), pie = int(ChartSeries::Pie);
    QTest::newRow("line") << "Krivkovy" << line << false << "Křivkový Graf - Leden"
                          << "Leden"
                          << "KGraf_Leden.bmp";
    QTest::newRow("column, empty kind") << "" << area << false << "Sloupcový Graf - Leden"
                                        << "Leden"
                                        << "SGraf_Leden.bmp";
    QTest::newRow("3D column") << "Sl3D" << bar << false << "Sloupcový Graf - Leden"
                               << "Leden"
                               << "SGraf_Leden.bmp";
    QTest::newRow("pie") << "KOLAC" << pie << false << "Koláčový Graf - Leden"
                         << "Leden"
                         << "KlGraf_Leden.bmp";
    QTest::newRow("year line") << "RKrivkovy" << line << true << "Křivkový roční Graf"
                               << "Křivkový roční Graf"
                               << "KRGraf.bmp";
    QTest::newRow("year column") << "RSloupcovy" << area << true << "Sloupcový roční Graf"
                                 << "Sloupcový roční Graf"
                                 << "SlRGraf.bmp";
    QTest::newRow("year 3D column") << "RSloupcovy3D" << bar << true << "Sloupcový roční Graf 3D"
                                    << "Sloupcový roční Graf 3D"
                                    << "Sl3DRGraf.bmp";
    QTest::newRow("year pie") << "RKOLAC" << pie << true << "Koláčový roční Graf"
                              << "Koláčový roční Graf"
                              << "KlRGraf.bmp";
    QTest::newRow("unknown code draws columns")
        << "Neznamy" << area << false << "Sloupcový Graf - Leden"
        << "Leden"
        << "SGraf_Leden.bmp";
}

void TestChartDataModule::kinds() {
    QFETCH(QString, code);
    QFETCH(int, series);
    QFETCH(bool, year);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    const ChartKindInfo info = chartKindInfo(code, QStringLiteral("Leden"));
    QCOMPARE(int(info.series), series);
    QCOMPARE(info.year, year);
    QCOMPARE(info.caption, caption);
    QCOMPARE(info.title, title);
    QCOMPARE(info.pictureFileName, picture);
}

void TestChartDataModule::runningTotalsInTableOrder() {
    writeLedgerRows("Leden.db", rowsOf({1000, -300, -200}));
    m_ledger->Soubor("Leden.db");
    m_data->fillRunningTotals();
    QCOMPARE(amountsOf(m_data->points()), QList<qint64>({1000, 700, 500}));
    QCOMPARE(textsOf(m_data->points()), QStringList({"Řádek 1", "Řádek 2", "Řádek 3"}));
    // The rows themselves, as the line with single rows reads them.
    QCOMPARE(amountsOf(m_data->sourcePoints()), QList<qint64>({1000, -300, -200}));
}

void TestChartDataModule::perRowFillCutsTextsToFifty() {
    const QString eighty = QString(80, QChar(0x017E)); // "ž" × 80
    writeLedgerRows("Unor.db", {{12, eighty, QDate(2009, 2, 3)}, {-4, "Krátký", QDate()}});
    m_ledger->Soubor("Unor.db");
    m_data->NaplnPolozkyGrafu();
    const ChartPoints points = m_data->points();
    QCOMPARE(points.size(), 2);
    QCOMPARE(points[0].text, eighty.left(50));
    QCOMPARE(points[0].date, QDate(2009, 2, 3));
    QCOMPARE(points[1].text, QString("Krátký"));
    QVERIFY(!points[1].date.isValid());
    QCOMPARE(m_data->sourcePoints()[0].text, eighty);
}

void TestChartDataModule::yearFill_data() {
    QTest::addColumn<QList<QList<qint64>>>("months");
    QTest::addColumn<QList<qint64>>("totalsInHalere");
    QTest::newRow("twelve empty months") << QList<QList<qint64>>() << QList<qint64>(12, 0);
    QList<QList<qint64>> some{{100, -40}, {}, {7}};
    QList<qint64> totals{6000, 0, 700};
    totals << QList<qint64>(9, 0);
    QTest::newRow("signed sums, empty months zero") << some << totals;
}

void TestChartDataModule::yearFill() {
    QFETCH(QList<QList<qint64>>, months);
    QFETCH(QList<qint64>, totalsInHalere);
    for (int m = 0; m < months.size(); ++m)
        writeLedgerRows(monthFileName(m + 1), rowsOf(months[m]));
    m_data->NaplnRocniGraf();
    const ChartPoints points = m_data->points();
    QCOMPARE(points.size(), 12);
    for (int m = 0; m < 12; ++m) {
        QCOMPARE(points[m].date, QDate(2009, m + 1, 1));
        QCOMPARE(points[m].text, monthName(m + 1));
        QCOMPARE(points[m].amount.units(), totalsInHalere[m] * 100);
    }
    QCOMPARE(points[1].text, QString("Únor"));
}

void TestChartDataModule::yearFillKeepsMonthsBeforeOneThatCannotBeRead() {
    writeLedgerRows("Leden.db", rowsOf({5}));
    writeLedgerRows("Unor.db", rowsOf({6}));
    QVERIFY(QFile::remove(dataFile("Brezen.db")));
    QVERIFY_THROWS_EXCEPTION(StorageError, m_data->NaplnRocniGraf());
    QCOMPARE(amountsOf(m_data->points()), QList<qint64>({5, 6}));
    QCOMPARE(textsOf(m_data->points()), QStringList({"Leden", "Únor"}));
}

void TestChartDataModule::monthTotalAsText_data() {
    QTest::addColumn<QList<qint64>>("tenThousandths");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty month") << QList<qint64>() << "0,00";
    QTest::newRow("no grouping") << QList<qint64>({12345000}) << "1234,50";
    QTest::newRow("signed sum") << QList<qint64>({10000, -35000}) << "-2,50";
    QTest::newRow("rounded to two decimals") << QList<qint64>({12345, 1}) << "1,23";
}

void TestChartDataModule::monthTotalAsText() {
    QFETCH(QList<qint64>, tenThousandths);
    QFETCH(QString, text);
    RawTableFile raw(dataFile("Duben.db"));
    for (int i = 0; i < tenThousandths.size(); ++i)
        raw.exec(QStringLiteral("INSERT INTO data (\"Castka\", _order) VALUES (%1, %2)")
                     .arg(tenThousandths[i])
                     .arg((i + 1) * 1024));
    m_ledger->Soubor("Leden.db");
    QCOMPARE(m_data->Castka("Duben.db"), text);
    // The ledger stays where it was; the second handle is left on the month.
    QCOMPARE(m_ledger->tableName(), QString("Leden.db"));
    QCOMPARE(m_second->tableName(), QString("Duben.db"));
    QVERIFY(m_second->table().isOpen());
}

void TestChartDataModule::balance_data() {
    QTest::addColumn<QList<LedgerRow>>("rows");
    QTest::addColumn<QList<qint64>>("amounts");
    QTest::addColumn<QDate>("balanceDate");
    QTest::newRow("500 and -200") << rowsOf({500, -200}) << QList<qint64>({500, -200, 300})
                                  << QDate(2009, 1, 2);
    QTest::newRow("empty month") << QList<LedgerRow>() << QList<qint64>({0}) << QDate();
}

void TestChartDataModule::balance() {
    QFETCH(QList<LedgerRow>, rows);
    QFETCH(QList<qint64>, amounts);
    QFETCH(QDate, balanceDate);
    writeLedgerRows("Leden.db", rows);
    m_ledger->Soubor("Leden.db");
    m_data->fillBalance();
    const ChartPoints points = m_data->points();
    QCOMPARE(amountsOf(points), amounts);
    QCOMPARE(points.last().text, QString("Zůstatek"));
    QCOMPARE(points.last().date, balanceDate);
}

void TestChartDataModule::specialFills_data() {
    QTest::addColumn<bool>("incomes");
    QTest::addColumn<bool>("expenses");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<qint64>>("amounts");
    QTest::newRow("incomes only") << true << false << "KOLAC" << QList<qint64>({1000});
    QTest::newRow("expenses only") << false << true << "Krivkovy" << QList<qint64>({-300, -200});
    QTest::newRow("neither, line: running totals")
        << false << false << "Krivkovy" << QList<qint64>({1000, 700, 700, 500});
    QTest::newRow("neither, pie: the rows")
        << false << false << "KOLAC" << QList<qint64>({1000, -300, 0, -200});
    QTest::newRow("neither, columns: the rows")
        << false << false << "" << QList<qint64>({1000, -300, 0, -200});
}

void TestChartDataModule::specialFills() {
    QFETCH(bool, incomes);
    QFETCH(bool, expenses);
    QFETCH(QString, kind);
    QFETCH(QList<qint64>, amounts);
    const ChartPoints source = pointsOf({1000, -300, 0, -200});
    QCOMPARE(amountsOf(specialFill(chooseSpecialFill(incomes, expenses, kind), source)), amounts);
}

void TestChartDataModule::virtualItemEndsEveryFill() {
    const ChartPoint item = virtualItem(Money::fromKoruny(250), QDate(2009, 6, 15));
    QCOMPARE(item.text, QString("Virtuální položka"));
    ChartPoints points = specialFill(SpecialFill::RunningTotal, pointsOf({1000, -300}));
    points << item;
    writeLedgerRows("Leden.db", rowsOf({1}));
    m_data->replace(points);
    QCOMPARE(amountsOf(m_data->points()), QList<qint64>({1000, 700, 250}));
    QCOMPARE(m_data->points().last().date, QDate(2009, 6, 15));
}

void TestChartDataModule::fillsReplaceAndCloseEmpties() {
    writeLedgerRows("Leden.db", rowsOf({1, 2, 3}));
    m_ledger->Soubor("Leden.db");
    m_data->NaplnPolozkyGrafu();
    m_data->NaplnPolozkyGrafu();
    QCOMPARE(rowCountOf("NGraf.db"), 3);
    m_data->close();
    QVERIFY(!m_data->table().isOpen());
    QCOMPARE(rowCountOf("NGraf.db"), 0);
}

void TestChartDataModule::sourceOfClosedLedgerIsEmpty() {
    QVERIFY(m_data->sourcePoints().isEmpty());
    QCOMPARE(m_data->sourceCount(), 0);
}

QTEST_GUILESS_MAIN(TestChartDataModule)
#include "tst_chart_data_module.moc"
