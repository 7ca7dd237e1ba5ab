// The chart window: each kind's caption, series and chart data; building once per opening;
// closing (empty chart data, flags, the ledger given back); zoom, toggles, check marks; the
// picture saved, printed and copied.
#include "charts/chart_export.h"
#include "charts/chart_overlay.h"
#include "charts/chart_view.h"
#include "tests/charts/chart_window_fixture.h"
#include "tests/support/user_home.h"

#include <QBarSeries>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineSeries>
#include <QPieSeries>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Gives the class name as text so that it can stand in a data row, and an empty string when no
// series is active.
QString seriesClass(const ChartView& view) {
    QAbstractSeries* series = view.activeSeries();
    return series ? QString::fromLatin1(series->metaObject()->className()) : QString();
}

} // namespace

// Each test picks a kind, a name and a table with select(), builds the window with open(), then
// works on f->window. Results are read from the window, from the chart data in NGraf.db, from the
// registry flags and from the shared ledger. The order matters: ledger rows, settings and flags
// must be in place before open().
class TestChartWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kinds_data();
    void kinds();
    void lineOfSingleRowsReadsTheLedger();
    void builtOnceWhileFlagIsSet();
    void closingGivesTheLedgerBack_data();
    void closingGivesTheLedgerBack();
    void pieIgnoresZoom();
    void zoomSteps();
    void monochromeOnAndOff();
    void dragZoomEndsMonochromeOffer();
    void checkMarksOnlyWhileAToggleIsOn();
    void doubleClickCloses();
    void pictureSaved_data();
    void pictureSaved();
    void pictureThatCannotBeWritten();
    void printedOnOnePage();
    void copiedToClipboard();
    void manyRowsDrawWithFewMarks();
    void pieOfNegativeAmounts();

private:
    // The home folder lasts for the whole run, while the fixture below is made anew for each test
    // and data row.
    QTemporaryDir m_home;
    std::unique_ptr<ChartFixture> f;
};

void TestChartWindow::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestChartWindow::init() {
    f = std::make_unique<ChartFixture>();
    // These three rows are the base of most expected numbers below. Tests that need others
    // overwrite the table before opening the chart.
    writeLedgerRows("Leden.db", rowsOf({1000, -300, -200}));
}

// Destroying the fixture here, not at the next init(), ends the window and its modules before the
// next test begins.
void TestChartWindow::cleanup() {
    f.reset();
}

// chartData is what the window should hold after building. The last three columns say whether the
// Special and Balance entries are visible and whether the zoom-in button is enabled.
void TestChartWindow::kinds_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QList<qint64>>("chartData");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("balance");
    QTest::addColumn<bool>("zoom");
    const QList<qint64> rows{1000, -300, -200};
    // The year has one value per month: January's sum of 500, then eleven zeros.
    QList<qint64> year{500};
    year << QList<qint64>(11, 0);
    // A line shows the balance after each row: 1000, then 1000 - 300 = 700, then 700 - 200 = 500.
    // The other month kinds keep the single amounts.
    QTest::newRow("line: running totals")
        << "Krivkovy"
        << "Křivkový Graf - Leden"
        << "QLineSeries" << QList<qint64>({1000, 700, 500}) << true << false << true;
    // An empty code must give the plain column chart. The 3D code shares its caption and series
    // class.
    QTest::newRow("column, the kind left empty") << ""
                                                 << "Sloupcový Graf - Leden"
                                                 << "QBarSeries" << rows << true << false << true;
    QTest::newRow("3D column") << "Sl3D"
                               << "Sloupcový Graf - Leden"
                               << "QBarSeries" << rows << true << false << true;
    // Only the month pie has the Balance entry, and only it refuses zoom. The year pie at the end
    // of the list allows zoom and has neither entry.
    QTest::newRow("pie") << "KOLAC"
                         << "Koláčový Graf - Leden"
                         << "QPieSeries" << rows << true << true << false;
    QTest::newRow("year line") << "RKrivkovy"
                               << "Křivkový roční Graf"
                               << "QLineSeries" << year << false << false << true;
    QTest::newRow("year column") << "RSloupcovy"
                                 << "Sloupcový roční Graf"
                                 << "QBarSeries" << year << false << false << true;
    QTest::newRow("year 3D column") << "RSloupcovy3D"
                                    << "Sloupcový roční Graf 3D"
                                    << "QBarSeries" << year << false << false << true;
    QTest::newRow("year pie") << "RKOLAC"
                              << "Koláčový roční Graf"
                              << "QPieSeries" << year << false << false << true;
}

void TestChartWindow::kinds() {
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QFETCH(QString, series);
    QFETCH(QList<qint64>, chartData);
    QFETCH(bool, special);
    QFETCH(bool, balance);
    QFETCH(bool, zoom);
    // The codes of year charts begin with R. They are selected without a table, and their caption
    // serves as the chart title too.
    const bool year = code.startsWith('R');
    f->select(code, year ? "Roční" : "Leden", year ? QString() : "Leden.db");
    QVERIFY(f->open());
    TForm4& w = *f->window;
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.view()->chart()->title(), year ? caption : QString("Leden"));
    QCOMPARE(seriesClass(*w.view()), series);
    QCOMPARE(amountsOf(w.data().points()), chartData);
    // NGraf.db must hold exactly one row per chart value, so rows left from an earlier chart would
    // show up here.
    QCOMPARE(rowCountOf("NGraf.db"), int(chartData.size()));
    QCOMPARE(w.menu()->entry(ChartMenu::Special)->isVisible(), special);
    QCOMPARE(w.menu()->entry(ChartMenu::Balance)->isVisible(), balance);
    QCOMPARE(w.toolBar()->button(ChartToolBar::ZoomIn)->isEnabled(), zoom);
    QVERIFY(ChartFixture::flag("FrmGraf"));

    // Closing undoes what opening did: the chart data is emptied, the flag cleared, the kind reset
    // to the empty code and the ledger table closed.
    w.close();
    QCOMPARE(rowCountOf("NGraf.db"), 0);
    QVERIFY(!ChartFixture::flag("FrmGraf"));
    QCOMPARE(f->kind.GetTyp(), QString());
    QVERIFY(!f->ledger.table().isOpen());
    QVERIFY(f->errors.isEmpty());
}

void TestChartWindow::lineOfSingleRowsReadsTheLedger() {
    const QString eighty(80, 'x');
    writeLedgerRows("Leden.db", {{1000, eighty, QDate(2009, 1, 1)},
                                 {-300, "b", QDate(2009, 1, 2)},
                                 {-200, "c", QDate(2009, 1, 3)}});
    // With GrPol set, the line draws the single amounts 1000, -300, -200 and not the running
    // totals 1000, 700, 500. It has to be written before the window is built.
    f->settings.section().writeBool("GrPol", true);
    f->select("Krivkovy", "Leden", "Leden.db");
    QVERIFY(f->open());
    QCOMPARE(amountsOf(f->window->view()->drawnPoints()), QList<qint64>({1000, -300, -200}));
    // All 80 characters arrive, because the points come straight from the ledger. Points taken by
    // way of the chart data have their text cut to 50, as manyRowsDrawWithFewMarks() shows.
    QCOMPARE(f->window->view()->drawnPoints().first().text, eighty);
    // Nothing is copied into NGraf.db on this path, and the Special entry is hidden with it.
    QCOMPARE(rowCountOf("NGraf.db"), 0);
    QVERIFY(!f->window->menu()->entry(ChartMenu::Special)->isVisible());
}

void TestChartWindow::builtOnceWhileFlagIsSet() {
    f->select("", "Leden", "Leden.db");
    QVERIFY(f->open());
    QCOMPARE(f->window->builds(), 1);
    // Activation is tried both as a direct call and as a window event. While FrmGraf is set,
    // neither may build again.
    f->window->FormActivate();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f->window.get(), &activate);
    QCOMPARE(f->window->builds(), 1);
    QCOMPARE(rowCountOf("NGraf.db"), 3);
    // Cleared (the special functions closed): the next activation builds anew, without doubles.
    ChartFixture::setFlag("FrmGraf", false);
    f->window->FormActivate();
    QCOMPARE(f->window->builds(), 2);
    // The second build replaces the first one's rows: 3 again, not 6.
    QCOMPARE(rowCountOf("NGraf.db"), 3);
}

// tableAfter is the file name the ledger reports after closing, which can still be set when the
// table is closed, as in the first row.
void TestChartWindow::closingGivesTheLedgerBack_data() {
    QTest::addColumn<bool>("databaseWindowOpen");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tableAfter");
    QTest::addColumn<bool>("openAfter");
    QTest::newRow("no database window: ledger closed") << false << "KOLAC"
                                                       << "Leden.db" << false;
    QTest::newRow("database window: its own table back") << true << "KOLAC"
                                                         << "Unor.db" << true;
    // A year chart is selected without a table, so the ledger must come through opening and
    // closing still on the database window's file.
    QTest::newRow("year chart over a database window: its table stays") << true << "RSloupcovy"
                                                                        << "Unor.db" << true;
}

void TestChartWindow::closingGivesTheLedgerBack() {
    QFETCH(bool, databaseWindowOpen);
    QFETCH(QString, code);
    QFETCH(QString, tableAfter);
    QFETCH(bool, openAfter);
    f->ledger.Soubor("Unor.db"); // the database window's table
    // RunFrm tells the chart that a database window is open. Both the flag and the ledger's table
    // are set before open(), so that the chart finds them as that window would leave them.
    ChartFixture::setFlag("RunFrm", databaseWindowOpen);
    const bool year = code.startsWith('R');
    f->select(code, "Leden", year ? QString() : "Leden.db");
    QVERIFY(f->open());
    f->window->close();
    // Only the last part of the name is compared, so a folder in front of it makes no difference.
    QCOMPARE(QFileInfo(f->ledger.tableName()).fileName(), tableAfter);
    QCOMPARE(f->ledger.table().isOpen(), openAfter);
}

void TestChartWindow::pieIgnoresZoom() {
    f->select("KOLAC", "Leden", "Leden.db");
    QVERIFY(f->open());
    // The methods are called directly, past the toolbar button that is disabled for this kind, so
    // the refusal has to come from the window itself.
    f->window->zoomIn();
    f->window->zoomOut();
    QCOMPARE(f->window->zoomPercent(), 100);
    QVERIFY(!f->window->view()->isZoomed());
    QVERIFY(!f->window->view()->zoomAllowed());
}

void TestChartWindow::zoomSteps() {
    f->select("Sl3D", "Leden", "Leden.db");
    QVERIFY(f->open());
    TForm4& w = *f->window;
    w.zoomIn();
    w.zoomIn();
    // Two steps lead from 100 to 140, that is 20 points each.
    QCOMPARE(w.zoomPercent(), 140);
    QVERIFY(w.view()->isZoomed());
    w.standardSize();
    QCOMPARE(w.zoomPercent(), 100);
    QVERIFY(!w.view()->isZoomed());
    // Six steps out at 20 points each would pass zero (100 - 120 = -20), so the value has to stop
    // at the lower limit.
    for (int i = 0; i < 6; ++i)
        w.zoomOut();
    QCOMPARE(w.zoomPercent(), TForm4::SmallestZoom);
}

void TestChartWindow::monochromeOnAndOff() {
    f->select("Krivkovy", "Leden", "Leden.db");
    QVERIFY(f->open());
    TForm4& w = *f->window;
    // Zoomed first, so that switching to monochrome has a zoom to undo.
    w.zoomIn();
    w.toggleMonochrome();
    QVERIFY(w.view()->monochrome());
    QVERIFY(!w.view()->isZoomed());
    QVERIFY(!w.view()->zoomAllowed());
    // The gradient ends in white while monochrome is on and returns to light grey when it goes
    // off, together with the permission to zoom.
    QCOMPARE(w.view()->gradientEnd(), QColor(255, 255, 255));
    w.toggleMonochrome();
    QVERIFY(!w.view()->monochrome());
    QVERIFY(w.view()->zoomAllowed());
    QCOMPARE(w.view()->gradientEnd(), QColor(192, 192, 192));
}

void TestChartWindow::dragZoomEndsMonochromeOffer() {
    f->select("Krivkovy", "Leden", "Leden.db");
    QVERIFY(f->open());
    TForm4& w = *f->window;
    QWidget* area = w.view()->viewport();
    // The drag spans 240 by 160 pixels around the centre of the drawing area, running from upper
    // left to lower right.
    const QPoint from = area->rect().center() - QPoint(120, 80);
    const QPoint to = area->rect().center() + QPoint(120, 80);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    // A stop halfway makes this a drag with movement between press and release, not a jump to the
    // end point.
    QTest::mouseMove(area, (from + to) / 2);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    QVERIFY(w.view()->isZoomed());
    // After a zoom made with the mouse, the Monochrome entry is disabled, though monochrome itself
    // was never switched on.
    QVERIFY(!w.menu()->entry(ChartMenu::Monochrome)->isEnabled());
    QVERIFY(!w.view()->monochrome());
}

void TestChartWindow::checkMarksOnlyWhileAToggleIsOn() {
    f->select("", "Leden", "Leden.db");
    QVERIFY(f->open());
    TForm4& w = *f->window;
    QAction* hide = w.menu()->entry(ChartMenu::HideBar);
    QAction* mono = w.menu()->entry(ChartMenu::Monochrome);
    // With no toggle on, the entries are not checkable at all, as opposed to checkable but
    // unchecked.
    QVERIFY(!hide->isCheckable() && !mono->isCheckable());
    hide->trigger();
    QVERIFY(w.toolBar()->isHidden());
    // One active toggle makes both entries checkable, and only the active one is checked.
    // Switching it off again takes the marks from both.
    QVERIFY(hide->isCheckable() && hide->isChecked());
    QVERIFY(mono->isCheckable() && !mono->isChecked());
    hide->trigger();
    QVERIFY(w.toolBar()->isVisible());
    QVERIFY(!hide->isCheckable() && !mono->isCheckable());
    w.toggleFullScreen();
    QVERIFY(w.windowState() & Qt::WindowFullScreen);
    QVERIFY(w.menu()->entry(ChartMenu::FullScreen)->isChecked());
    w.toggleFullScreen();
    QVERIFY(!(w.windowState() & Qt::WindowFullScreen));
}

void TestChartWindow::doubleClickCloses() {
    f->select("", "Leden", "Leden.db");
    QVERIFY(f->open());
    QTest::mouseDClick(f->window->view()->viewport(), Qt::LeftButton);
    // Polls while events are processed, so the window may close a little after the double click.
    // The chart data is looked at only once it is gone.
    QTRY_VERIFY(!f->window->isVisible());
    QCOMPARE(rowCountOf("NGraf.db"), 0);
}

// An empty typed name stands for accepting the proposal. filter is an index into the offered list:
// 0 for BMP, 1 for PNG, 2 for SVG.
void TestChartWindow::pictureSaved_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("proposed name, BMP") << "" << 0 << "KlGraf_Leden.bmp" << QByteArray("bmp");
    QTest::newRow("PNG filter adds the ending") << "graf" << 1 << "graf.png" << QByteArray("png");
    // The BMP filter is selected here, but the typed ending .png wins, and no second ending is
    // added.
    QTest::newRow("ending decides over the filter")
        << "graf.png" << 0 << "graf.png" << QByteArray("png");
    QTest::newRow("SVG") << "graf" << 2 << "graf.svg" << QByteArray("svg");
}

void TestChartWindow::pictureSaved() {
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    f->select("KOLAC", "Leden", "Leden.db");
    QVERIFY(f->open());
    QString proposedName;
    QStringList offered;
    // Stands in for the file dialog. It records what was offered, sets the selected filter through
    // the pointer and returns a full path. The captured locals must live until exportPicture() has
    // returned.
    f->window->setFileChooser(
        [&](QWidget*, const QString& proposed, const QStringList& filters, QString* selected) {
            proposedName = proposed;
            offered = filters;
            *selected = filters[filter];
            return typed.isEmpty() ? proposed : QDir::current().filePath(typed);
        });
    f->window->exportPicture();
    // The proposal is the same in every row, whatever is typed or chosen afterwards: it comes from
    // the pie kind and the name Leden.
    QCOMPARE(QFileInfo(proposedName).fileName(), QString("KlGraf_Leden.bmp"));
    QCOMPARE(offered.first(), QString("Obrázek *.BMP (*.BMP *.bmp)"));
    QCOMPARE(offered.size(), 3);
    QVERIFY(f->fakes.messages.messages().isEmpty());
    const QString path = QDir::current().filePath(file);
    // SVG is text, so its opening tag is looked for. The other two formats go through the image
    // reader.
    if (format == "svg") {
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
        return;
    }
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    // The picture has the size of the visible drawing area, pixel for pixel.
    QCOMPARE(reader.size(), f->window->view()->viewport()->size());
}

void TestChartWindow::pictureThatCannotBeWritten() {
    f->select("", "Leden", "Leden.db");
    QVERIFY(f->open());
    // A plain file is created where the path needs a folder. Writing below it fails whatever
    // rights the user has, which a read-only folder would not ensure.
    QFile blocker(QDir::current().filePath("soubor"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = QDir::current().filePath("soubor/graf.bmp"); // under a file
    f->window->setFileChooser(
        [&](QWidget*, const QString&, const QStringList&, QString*) { return path; });
    f->window->exportPicture();
    const QStringList texts = f->fakes.messages.messageTexts();
    QCOMPARE(texts.size(), 1);
    // The message names the file without its folder.
    QVERIFY2(texts.first().startsWith("Obrázek grafu nelze uložit do souboru „graf.bmp“"),
             qPrintable(texts.first()));
    QVERIFY(!QFile::exists(path));
    // A failed export must leave no partial picture in the current folder either.
    QCOMPARE(QDir::current().entryList({"graf*"}, QDir::Files), QStringList());
}

void TestChartWindow::printedOnOnePage() {
    f->select("RSloupcovy3D", "Roční", QString());
    QVERIFY(f->open());
    const QString pdf = QDir::current().filePath("graf.pdf");
    // Replaces the printer dialog: output goes to a PDF file, and returning true lets the printing
    // go on.
    f->window->setPrinterChooser([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    f->window->printChart();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Counts page objects in the raw PDF. The character after "Page" is part of each pattern so
    // that the page tree's "/Type /Pages" is not counted.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                 bytes.count("/Type /Page "),
             1);
    // Refused printer setup: nothing printed.
    QVERIFY(file.remove());
    // The first PDF was removed above, so a file found after this refused setup could only come
    // from a second print.
    f->window->setPrinterChooser([](QPrinter&, QWidget*) { return false; });
    f->window->printChart();
    QVERIFY(!QFile::exists(pdf));
}

void TestChartWindow::copiedToClipboard() {
    f->select("Krivkovy", "Leden", "Leden.db");
    QVERIFY(f->open());
    // Emptied first, so that an image of the right size can only come from the copy.
    QGuiApplication::clipboard()->clear();
    f->window->copyToClipboard();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), f->window->view()->viewport()->size());
}

void TestChartWindow::manyRowsDrawWithFewMarks() {
    QList<qint64> amounts;
    // The amounts cycle through -300, -200, -100, 0, 100, 200, 300, so there are bars on both
    // sides of zero.
    for (int i = 0; i < 32000; ++i)
        amounts << (i % 7 - 3) * 100;
    RawTableFile raw(dataFile("Leden.db"));
    raw.exec("DELETE FROM data");
    // One transaction around all the inserts; committing 32000 rows one by one would be far
    // slower.
    raw.exec("BEGIN");
    // Amounts are stored in ten-thousandths, hence the factor 10000. The day runs from 01 to 28 (i
    // = 0 gives 01, i = 27 gives 28, i = 28 gives 01 again), so every date is valid, and _order
    // keeps the rows in sequence.
    for (int i = 0; i < amounts.size(); ++i)
        raw.exec(QStringLiteral("INSERT INTO data (\"Castka\", \"Datum\", \"Text 80\", _order) "
                                "VALUES (%1, '2009-01-%2', '%3', %4)")
                     .arg(amounts[i] * 10000)
                     .arg(i % 28 + 1, 2, 10, QChar('0'))
                     .arg(QString(80, 'a'))
                     .arg(i));
    raw.exec("COMMIT");
    f->select("", "Leden", "Leden.db");
    QElapsedTimer timer;
    timer.start();
    QVERIFY(f->open());
    // grab() forces the view to paint, and marksDrawn() is read after that.
    f->window->view()->viewport()->grab();
    QCOMPARE(f->window->view()->drawnPoints().size(), 32000);
    // All 32000 points are kept, but fewer than 200 may get a mark, and at least one must.
    QVERIFY(f->window->view()->overlay()->marksDrawn() < 200);
    QVERIFY(f->window->view()->overlay()->marksDrawn() > 0);
    // The rows were written with 80 characters of text; the chart data keeps 50.
    QCOMPARE(f->window->view()->drawnPoints().first().text.size(), 50);
}

void TestChartWindow::pieOfNegativeAmounts() {
    writeLedgerRows("Leden.db", rowsOf({-500, -300, 0}));
    f->select("KOLAC", "Leden", "Leden.db");
    QVERIFY(f->open());
    auto* pie = qobject_cast<QPieSeries*>(f->window->view()->activeSeries());
    QVERIFY(pie);
    // The zero row still counts as a slice here, because the other rows give the pie a size.
    QCOMPARE(pie->count(), 3);
    // A slice takes the amount without its sign, -500 becoming 500, while the mark's text keeps
    // the minus.
    QCOMPARE(pie->slices()[0]->value(), 500.0);
    QCOMPARE(pie->slices()[1]->value(), 300.0);
    QCOMPARE(pieMarkText(f->window->view()->drawnPoints()[0]), QString("Řádek 1: -500"));
    f->window->view()->viewport()->grab();
    QCOMPARE(f->window->view()->overlay()->marksDrawn(), 2); // the zero slice has no room
    // All zero: an empty pie, no division by nothing.
    f->window->close();
    writeLedgerRows("Leden.db", rowsOf({0, 0}));
    f->select("KOLAC", "Leden", "Leden.db");
    QVERIFY(f->open());
    // When every amount is zero there is no whole to take shares of, so the pie gets no slices at
    // all. The grab below checks that painting copes with that.
    QCOMPARE(qobject_cast<QPieSeries*>(f->window->view()->activeSeries())->count(), 0);
    f->window->view()->viewport()->grab();
}

QTEST_MAIN(TestChartWindow)
#include "tst_chart_window.moc"
