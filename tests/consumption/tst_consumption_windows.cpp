/*
 * Checks the water, electricity, night-rate and gas consumption windows from the grid cell down to
 * the stored table. Most tests build an Open, which makes a program folder and one window in it,
 * then type through the grid model and move the cursor, because leaving a row is what computes its
 * consumption and cost. Results are read back as displayed text, as table values or from the fakes
 * that record messages, questions and program starts. The later tests go through a fake dispatcher
 * instead, to see which window or outside program a command leads to. The redirected user home is
 * shared by all tests, so it has to be set up before the first window is made.
 */
#include "command/command.h"
#include "consumption/consumption_openers.h"
#include "consumption/consumption_windows.h"
#include "consumption/meter_grid.h"
#include "consumption/meter_grid_model.h"
#include "consumption/module/meter_table.h"
#include "consumption/module/outside_programs.h"
#include "platform/linux/application.h"
#include "settings/registry.h"
#include "storage/data_folders.h"
#include "storage/formatting.h"
#include "tests/consumption/meter_fixture.h"
#include "tests/consumption/window_fixture.h"
#include "tests/support/fake_dispatcher.h"
#include "tests/support/user_home.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zlatkor;
using namespace zlatkor::consumption;
using namespace zlatkor::test;

namespace {

const QLocale Czech(QLocale::Czech, QLocale::CzechRepublic);

// Turns plain spaces into no-break spaces, which some of the displayed amounts contain; the two
// look alike in a failure message but do not compare equal.
QString nbsp(QString text) {
    return text.replace(QLatin1Char(' '), QChar(0xa0));
}

std::unique_ptr<ConsumptionWindow> makeWindow(const QString& kind, const WindowContext& context,
                                              Year year = Year::Current) {
    if (kind == QLatin1String("water"))
        return std::make_unique<TSpotrebaVody>(context, year);
    if (kind == QLatin1String("electricity"))
        return std::make_unique<TSpotrebaElektriny>(context, year);
    if (kind == QLatin1String("night"))
        return std::make_unique<TSpotrebaElNoc>(context, year);
    // Every other kind falls through to gas, so a misspelled kind gives a gas window and not an
    // error.
    return std::make_unique<TSpotrebaPlynu>(context, year);
}

// Finds a column by its displayed title, so the tests do not depend on column order. The result is
// -1 when the grid has no such title, and type() and shown() pass that on to index() unchecked.
int columnTitled(const MeterGrid* grid, const QString& title) {
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (grid->model()->headerData(c, Qt::Horizontal).toString() == title)
            return c;
    return -1;
}

QStringList columnTitles(const MeterGrid* grid) {
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    return titles;
}

// Reads the text as displayed, with unit and rounding, not the stored value.
QString shown(const MeterGrid* grid, int row, const QString& title) {
    return grid->model()->index(row, columnTitled(grid, title)).data().toString();
}

// Types into a cell as the model receives it from the grid's editor.
bool type(MeterGrid* grid, int row, const QString& title, const QString& text) {
    // The result tells whether the model took the text; refused input gives false. Nothing is
    // computed yet at this point, that waits until the cursor leaves the row.
    return grid->model()->setData(grid->model()->index(row, columnTitled(grid, title)), text);
}

void goTo(MeterGrid* grid, int row) {
    // Column 1 is the first one after the month. Changing the current cell to another row makes
    // the grid leave the old one, which triggers the row computation, so tests call this both to
    // choose a row and to finish it.
    grid->setCurrentIndex(grid->model()->index(row, 1));
}

// One window of a fresh program folder, not shown.
struct Open {
    // The window is built from `f.context`, so `f` must be declared before `window`. The same
    // order makes the window go first on destruction, while its context and folder still exist.
    explicit Open(const QString& kind, Year year = Year::Current)
        : window(makeWindow(kind, f.context, year)) {}
    MeterPanel* panel(int n = 0) const { return window->panel(n); }
    MeterGrid* grid(int n = 0) const { return window->panel(n)->grid(); }

    WindowFixture f;
    std::unique_ptr<ConsumptionWindow> window;
};

// Overwrites a table with text that is no table, so that opening it fails. A failed QVERIFY in
// here leaves just this helper; the calling test is marked as failed but runs on.
void breakFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("no table here\n");
}

} // namespace

// The tests share the user home and with it the registry, while tables come from the program
// folder that each WindowFixture brings along. Settings a test depends on are therefore written by
// that test itself.
class TestConsumptionWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void windowsCarryTheirControls_data();
    void windowsCarryTheirControls();
    void typedReadingsAreComputedOnLeaving_data();
    void typedReadingsAreComputedOnLeaving();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void emptyPriceKeepsTheCursorOnItsRow();
    void thirteenthRowIsRefused_data();
    void thirteenthRowIsRefused();
    void totalShowsAsTheWindowOpens();
    void totalOfTheYear();
    void totalStopsAtARowWithoutPrice();
    void closingRightAfterTypingKeepsTheReadingOnly();
    void unifyingRatesAsksFirst_data();
    void unifyingRatesAsksFirst();
    void placementIsRemembered();
    void oldFormatStartsTheConverter_data();
    void oldFormatStartsTheConverter();
    void nightRateTableThatCannotOpen();
    void toolsOpenTheirWindows_data();
    void toolsOpenTheirWindows();
    void previousYearWithoutViewerIsShownReadOnly_data();
    void previousYearWithoutViewerIsShownReadOnly();
    void previousYearViewerIsStartedWhenPresent();

private:
    QTemporaryDir m_home;
};

void TestConsumptionWindows::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
    // Stops the run before any window can write its placement or flags into the real settings of
    // whoever runs the tests.
    QVERIFY(Registry::fileName().startsWith(m_home.path()));
    // Typed readings and displayed amounts use the decimal comma, so the default locale is fixed
    // here and not taken from the machine.
    QLocale::setDefault(Czech);
}

void TestConsumptionWindows::windowsCarryTheirControls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("total");
    const QStringList meter = {"Měsíc",    "Počáteční stav", "Konečný stav",
                               "Spotřeba", "Kč/m3",          "Částka"};
    QStringList perKwh = meter;
    // The fifth title is the price. Gas shares this list with electricity: its consumption is
    // shown in m3 but its price is per kWh.
    perKwh[4] = QStringLiteral("Kč/kWh");
    QTest::newRow("water") << "water"
                           << "Evidence spotřeby vody"
                           << QStringList{"Teplá voda:", "Studená voda:"} << meter << "Celkem:";
    QTest::newRow("electricity") << "electricity"
                                 << "Evidence spotřeby Elektřiny" << QStringList{"Elektřina:"}
                                 << perKwh << "Celkem: ? Kč";
    QTest::newRow("gas") << "gas"
                         << "Evidence spotřeby Plynu" << QStringList{"Plyn:"} << perKwh
                         << "Celkem: ? Kč";
    QTest::newRow("night") << "night"
                           << "Evidence spotřeby Elektřiny s Nočním proudem"
                           << QStringList{"Elektřina:"}
                           << QStringList{"Měsíc",
                                          "Sazba ve dne",
                                          "Sazba v noci",
                                          "Poč. stav 1. elekt.",
                                          "Kon. stav 1. elekt.",
                                          "Spotřeba 1. elekt.",
                                          "Poč. stav 2. elekt.",
                                          "Kon. stav 2. elekt.",
                                          "Spotřeba 2. elekt."}
                           << "";
}

void TestConsumptionWindows::windowsCarryTheirControls() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, columns);
    QFETCH(QString, total);
    Open o(kind);
    QCOMPARE(o.window->windowTitle(), caption);
    QCOMPARE(o.window->panelCount(), titles.size());
    for (int n = 0; n < titles.size(); ++n) {
        MeterPanel* panel = o.panel(n);
        QCOMPARE(panel->titleLabel()->text(), titles.at(n));
        QCOMPARE(columnTitles(panel->grid()), columns);
        QCOMPARE(panel->grid()->model()->rowCount(), 12);
        QCOMPARE(panel->insertButton(0)->text().remove('&'), QString("Vlož počáteční stav"));
        // The night-rate window has no total label, so a null pointer is mapped to an empty
        // string, which compares equal to the "" in its data row. The windows are not shown here,
        // so the labels still hold their text from before any total was run.
        QCOMPARE(panel->totalLabel() ? panel->totalLabel()->text() : QString(), total);
        QCOMPARE(panel->unifyButton() != nullptr, kind == QLatin1String("night"));
    }
    QCOMPARE(o.window->okButton()->text(), QString("OK"));
    QCOMPARE(o.window->okButton()->toolTip(), QString("Uložit změny a zavřít okno"));
    const QList<QLabel*> labels = o.window->findChildren<QLabel*>();
    // The conversion note is looked for among all labels of the window because it has no accessor,
    // and it must be absent from the other three kinds.
    const bool infoShown = std::any_of(labels.cbegin(), labels.cend(), [](QLabel* l) {
        return l->text() == QLatin1String("1m3 = 10,5kWh");
    });
    QCOMPARE(infoShown, kind == QLatin1String("gas"));
}

void TestConsumptionWindows::typedReadingsAreComputedOnLeaving_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("typed"); // title, text, title, text …
    QTest::addColumn<QStringList>("expected");
    // Consumption is 112.5 - 100 = 12.5. The expected cost fits a price taken at two decimals,
    // 12.5 * 25.56 = 319.50, while the full 25.557 would give 319.46. The 5 typed as the cost is
    // accepted but replaced when the row is left.
    QTest::newRow("hot water") << "water" << 0
                               << QStringList{"Počáteční stav", "100",    "Konečný stav", "112,5",
                                              "Kč/m3",          "25,557", "Částka",       "5"}
                               << QStringList{"Spotřeba", "12,500 m3", "Částka", "319,50 Kč"};
    // A decimal point is accepted as well as a comma. The cost is expected with a no-break space,
    // unlike the plain one in the hot water row.
    QTest::newRow("cold water") << "water" << 1
                                << QStringList{"Počáteční stav", "100",   "Konečný stav",
                                               "112.5",          "Kč/m3", "25,557"}
                                << QStringList{"Spotřeba", "12,500 m3", "Částka",
                                               nbsp("319,50 Kč")};
    // Consumption is rounded before it is priced: 1234.56 - 1000 = 234.56 becomes 234.6, and 234.6
    // * 4.50 = 1055.70. Pricing the unrounded difference would give 1055.52. The start reading
    // also shows that a space may separate thousands.
    QTest::newRow("electricity") << "electricity" << 0
                                 << QStringList{"Počáteční stav", "1 000",  "Konečný stav",
                                                "1234,56",        "Kč/kWh", "4,50"}
                                 << QStringList{"Spotřeba", "234,6 KWh", "Částka", "1055,70 Kč"};
    // Gas is metered in m3 and priced per kWh, so the factor 10.5 comes in: 12.345 * 10.5 * 1.2 =
    // 155.547, shown as 155,55. The consumption typed as 1 gives way to the computed 512.345 -
    // 500.
    QTest::newRow("gas") << "gas" << 0
                         << QStringList{"Počáteční stav", "500", "Konečný stav", "512,345",
                                        "Spotřeba",       "1",   "Kč/kWh",       "1,2"}
                         << QStringList{"Spotřeba", "12,345 m3", "Částka", "155,55 Kč"};
    // Two meters in one row, each with its own difference: 250 - 100 = 150 and 70 - 0 = 70. The
    // second start reading is left out on purpose; leaving the row fills it with 0.
    QTest::newRow("night rate") << "night" << 0 << QStringList{"Poč. stav 1. elekt.", "100",
                                                               "Kon. stav 1. elekt.", "250",
                                                               "Kon. stav 2. elekt.", "70"}
                                << QStringList{"Spotřeba 1. elekt.",  "150 KWh",
                                               "Poč. stav 2. elekt.", "0",
                                               "Spotřeba 2. elekt.",  "70 KWh"};
}

void TestConsumptionWindows::typedReadingsAreComputedOnLeaving() {
    QFETCH(QString, kind);
    QFETCH(int, panel);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    Open o(kind);
    MeterGrid* grid = o.grid(panel);
    goTo(grid, 1);
    // `typed` holds pairs of title and text, so the step is two. Each cell must be accepted for
    // itself, and the title is printed when one is not.
    for (int i = 0; i < typed.size(); i += 2)
        QVERIFY2(type(grid, 1, typed.at(i), typed.at(i + 1)), qPrintable(typed.at(i)));

    goTo(grid, 4);

    QCOMPARE(grid->currentIndex().row(), 4);
    // Record numbers start at 1 and grid rows at 0, so row 4 is record 5. Grid and table have to
    // move together, or the next edit would land in another month.
    QCOMPARE(o.panel(panel)->meter().table().recNo(), 5);
    for (int i = 0; i < expected.size(); i += 2)
        QCOMPARE(shown(grid, 1, expected.at(i)), expected.at(i + 1));
    QVERIFY(o.f.fakes.messages.messages().isEmpty());
}

void TestConsumptionWindows::badInputChangesNothing_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString notANumber = QStringLiteral("není platné číslo");
    QTest::newRow("letters in a reading") << "Konečný stav"
                                          << "12a" << notANumber;
    QTest::newRow("a word") << "Počáteční stav"
                            << "deset" << notANumber;
    // A point or a comma alone may mark decimals, but both in one number are refused; the point is
    // not read as a thousands separator.
    QTest::newRow("point and comma") << "Konečný stav"
                                     << "1.234,5" << notANumber;
    QTest::newRow("letters in a price") << "Kč/m3"
                                        << "levné" << invalidAmountMessage();
}

void TestConsumptionWindows::badInputChangesNothing() {
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Open o(QStringLiteral("water"));
    MeterGrid* grid = o.grid();
    // A valid value goes in first, so that "unchanged" means 50 is still shown and not merely that
    // the cell stayed empty.
    QVERIFY(type(grid, 0, column, QStringLiteral("50")));
    const QString before = shown(grid, 0, column);

    QVERIFY(!type(grid, 0, column, typed));
    // Polled, because the message may come through the event loop after setData() has already
    // returned false.
    QTRY_COMPARE(o.f.fakes.messages.messages().size(), 1);

    QVERIFY(o.f.fakes.messages.messageTexts().constFirst().contains(message));
    QCOMPARE(shown(grid, 0, column), before);
    // The cursor has not left the row, so even the accepted 50 has led to no consumption yet.
    QVERIFY(shown(grid, 0, QStringLiteral("Spotřeba")).isEmpty());
}

void TestConsumptionWindows::emptyPriceKeepsTheCursorOnItsRow() {
    Open o(QStringLiteral("gas"));
    MeterGrid* grid = o.grid();
    goTo(grid, 2);
    QVERIFY(type(grid, 2, QStringLiteral("Konečný stav"), QStringLiteral("30")));
    // Clearing the price is accepted as input; the missing price matters when the cursor tries to
    // leave the row.
    QVERIFY(type(grid, 2, QStringLiteral("Kč/kWh"), QString()));

    QTest::keyClick(grid, Qt::Key_Down);

    QCOMPARE(grid->currentIndex().row(), 2);
    // Row 2 is March and record 3. Grid and table must both stay there, since a table that had
    // moved on alone would take the next typed text into April.
    QCOMPARE(o.panel()->meter().table().recNo(), 3);
    QTRY_COMPARE(o.f.fakes.messages.messageTexts(),
                 QStringList{invalidPriceMessage(QStringLiteral("Březen"))});
    // The current cell and the selection are separate in Qt, so a refused move could leave the
    // highlight on the next row. One selected cell on row 2 shows that both were held back.
    const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.constFirst().row(), 2);
    // The row is computed as far as it can be: the missing start reading counts as 0, so
    // consumption is 30 - 0, while the cost stays empty for want of a price.
    QCOMPARE(shown(grid, 2, QStringLiteral("Spotřeba")), QString("30,000 m3"));
    QVERIFY(shown(grid, 2, QStringLiteral("Částka")).isEmpty());
}

void TestConsumptionWindows::thirteenthRowIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    for (const char* kind : {"water", "electricity", "night", "gas"}) {
        // Down asks for a new row just on the last one, index 11, whereas Insert does so anywhere,
        // so it is tried in the middle of the year.
        QTest::addRow("%s: Down on the last row", kind) << kind << int(Qt::Key_Down) << 11;
        QTest::addRow("%s: Insert", kind) << kind << int(Qt::Key_Insert) << 4;
    }
}

void TestConsumptionWindows::thirteenthRowIsRefused() {
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(int, row);
    Open o(kind);
    MeterGrid* grid = o.grid();
    goTo(grid, row);

    QTest::keyClick(grid, Qt::Key(key));

    QCOMPARE(o.f.fakes.messages.messageTexts(), QStringList{MeterGrid::refusedInsertionMessage()});
    QCOMPARE(grid->model()->rowCount(), 12);
    // The view's row count and the table's stored count are compared separately: a row begun but
    // not yet stored could show in one and not in the other.
    QCOMPARE(o.panel()->meter().table().storedRowCount(), 12);
    QCOMPARE(grid->currentIndex().row(), row);
    // The row the cursor would have left is computed.
    QVERIFY(!shown(grid, row, columnTitles(grid).at(5)).isEmpty());
}

void TestConsumptionWindows::totalShowsAsTheWindowOpens() {
    Open o(QStringLiteral("water"));
    o.window->show();
    // Polled, because the total may be run after show() has returned. In the water window the
    // opening total covers the first panel, hot water; the second keeps its bare label until its
    // own button is clicked.
    QTRY_COMPARE(o.panel(0)->totalLabel()->text(), QString("Celkem: 0,00 Kč"));
    QCOMPARE(o.panel(1)->totalLabel()->text(), QString("Celkem:"));
    o.window->accept();
}

void TestConsumptionWindows::totalOfTheYear() {
    Open o(QStringLiteral("electricity"));
    MeterGrid* grid = o.grid();
    // January and July get readings at a price of 1, so each cost equals its rounded consumption:
    // 1234.5 + 0.3 = 1234.8. Going to row 6 computes row 0, and the goTo() after the loop computes
    // row 6.
    for (const auto& [row, reading] : {std::pair{0, "1234,5"}, std::pair{6, "0,25"}}) {
        goTo(grid, row);
        QVERIFY(type(grid, row, QStringLiteral("Konečný stav"), QString::fromUtf8(reading)));
        QVERIFY(type(grid, row, QStringLiteral("Kč/kWh"), QStringLiteral("1")));
    }
    goTo(grid, 3);

    o.panel()->totalButton()->click();

    // 0,25 kWh counts as 0,3 at one decimal.
    QCOMPARE(o.panel()->totalLabel()->text(), QString("Celkem: 1" + nbsp(" ") + "234,80 Kč"));
    // The total walks through the rows and must put the cursor back where it stood.
    QCOMPARE(grid->currentIndex().row(), 3);
    QVERIFY(o.f.fakes.messages.messages().isEmpty());
}

void TestConsumptionWindows::totalStopsAtARowWithoutPrice() {
    Open o(QStringLiteral("water"));
    MeterGrid* grid = o.grid(1);
    goTo(grid, 8);
    QVERIFY(type(grid, 8, QStringLiteral("Kč/m3"), QString()));
    goTo(grid, 1);
    QVERIFY(o.f.fakes.messages.messages().isEmpty()); // the row left had a price

    o.panel(1)->totalButton()->click();

    QCOMPARE(o.f.fakes.messages.messageTexts(),
             QStringList{invalidPriceMessage(QStringLiteral("Září"))});
    // A walk that meets a row without a price gives no partial sum: the label keeps its earlier
    // text. Unlike after a completed total, the cursor stays on the row to be corrected, index 8
    // for September.
    QCOMPARE(o.panel(1)->totalLabel()->text(), QString("Celkem:"));
    QCOMPARE(grid->currentIndex().row(), 8);
}

// The editor's text is saved as typed; consumption and cost are not computed on closing.
void TestConsumptionWindows::closingRightAfterTypingKeepsTheReadingOnly() {
    Open o(QStringLiteral("gas"));
    o.window->show();
    // Key events need a window that is really on screen, so this test shows it and waits, where
    // most others work on the hidden window.
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    MeterGrid* grid = o.grid();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(5, columnTitled(grid, "Konečný stav")));
    QTest::keyClick(grid, '7'); // opens the editor, which takes the rest
    QVERIFY(grid->isEditingCell());
    // The first 7 is already in the editor, so these keys go to the editor widget and make it
    // 77,5. No Enter follows: the text is still uncommitted when OK is clicked.
    QTest::keyClicks(grid->indexWidget(grid->currentIndex()), QStringLiteral("7,5"));

    o.window->okButton()->click();
    QVERIFY(!o.window->isVisible());
    // The window is destroyed before its table file is opened a second time, so the check reads
    // what was written and does not share the file with a live window.
    o.window.reset();

    Table stored;
    stored.open(dataFolder(), gasTable().fileName);
    QCOMPARE(stored.valueAt(5, QStringLiteral("Konec")).toDouble(), 77.5);
    // As the total walk of the opening left them, before the reading was typed.
    QCOMPARE(stored.valueAt(5, QStringLiteral("Spotreba")).toDouble(), 0.0);
    QCOMPARE(stored.valueAt(5, QStringLiteral("Castka")).toLongLong(), 0);
}

void TestConsumptionWindows::unifyingRatesAsksFirst_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Ne changes nothing") << false;
    QTest::newRow("Ano gives every month January's rates") << true;
}

void TestConsumptionWindows::unifyingRatesAsksFirst() {
    QFETCH(bool, answer);
    Open o(QStringLiteral("night"));
    MeterGrid* grid = o.grid();
    QVERIFY(type(grid, 0, QStringLiteral("Sazba ve dne"), QStringLiteral("4,20")));
    QVERIFY(type(grid, 0, QStringLiteral("Sazba v noci"), QStringLiteral("1,90")));
    // Moves away from January, so its rates are stored before they serve as the pattern, and gives
    // July a day rate of its own to be overwritten or kept.
    goTo(grid, 6);
    QVERIFY(type(grid, 6, QStringLiteral("Sazba ve dne"), QStringLiteral("5")));
    // Queued before the click, since the question is asked and answered while the click is being
    // handled.
    o.f.fakes.messages.queueAnswers({answer});

    o.panel()->unifyButton()->click();

    QCOMPARE(o.f.fakes.messages.questions().size(), 1);
    const auto question = o.f.fakes.messages.questions().constFirst();
    QCOMPARE(question.title, QString("Dotaz"));
    QCOMPARE(question.message, QString("Přejete si nastavit všechny sazby podle měsíce Ledna ?"));
    QCOMPARE(question.iconKind, 3);
    // Starts at 1 because January is the source. After Ano the other eleven months show both of
    // its rates, July's 5 included; after Ne July keeps its 5 and the rest stay empty.
    for (int row = 1; row < 12; ++row) {
        const QString day = shown(grid, row, QStringLiteral("Sazba ve dne"));
        const QString night = shown(grid, row, QStringLiteral("Sazba v noci"));
        if (answer) {
            QCOMPARE(day, nbsp("4,20 Kč"));
            QCOMPARE(night, nbsp("1,90 Kč"));
        } else {
            QCOMPARE(day, row == 6 ? nbsp("5,00 Kč") : QString());
            QVERIFY(night.isEmpty());
        }
    }
}

void TestConsumptionWindows::placementIsRemembered() {
    WindowFixture f;
    const QRect placed(130, 90, 820, 640);
    {
        TSpotrebaPlynu window(f.context, Year::Current);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(placed);
        window.accept();
    }
    TSpotrebaPlynu again(f.context, Year::Current);
    QCOMPARE(again.geometry().size(), placed.size());
    QCOMPARE(again.geometry().topLeft(), placed.topLeft());
    // A window of another class must not pick up the gas window's placement, so each has to be
    // stored separately.
    TSpotrebaElektriny other(f.context, Year::Current);
    QVERIFY(other.geometry().size() != placed.size());
}

void TestConsumptionWindows::oldFormatStartsTheConverter_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("converter");
    QTest::addColumn<int>("startResult");
    QTest::addColumn<QStringList>("messages");
    const QString oldFormat = ConsumptionWindow::oldFormatMessage();
    // For water the cold table is the broken one, although the window opens two; one table in the
    // old form is enough to start the converter.
    QTest::newRow("cold water") << "water"
                                << "SPVodaS.db"
                                << "PrVody.exe" << int(StartFailure::None)
                                << QStringList{oldFormat};
    // A failed start adds its own message after the one about the old format, so the order of the
    // list matters.
    QTest::newRow("electricity, converter missing")
        << "electricity"
        << "SPELEKTR.DB"
        << "PrElekt.exe" << int(StartFailure::NotFound)
        << QStringList{oldFormat, "Program nebyl nalezen"};
    QTest::newRow("gas, converter damaged") << "gas"
                                            << "SPPlyn.db"
                                            << "PrPlyn.exe" << int(StartFailure::Damaged)
                                            << QStringList{oldFormat, "Program je poškozen"};
}

// The converter runs under its full path in the program folder, `Prevod` is set and the window
// closes itself as it shows, without writing anything.
void TestConsumptionWindows::oldFormatStartsTheConverter() {
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QString, converter);
    QFETCH(int, startResult);
    QFETCH(QStringList, messages);
    WindowFixture f;
    // Result and broken file must both be in place before makeWindow(), because the tables are
    // opened and the converter is started while the window is constructed.
    f.fakes.programs.setResult(StartFailure(startResult));
    breakFile(QDir(dataFolder()).filePath(file));

    std::unique_ptr<ConsumptionWindow> window = makeWindow(kind, f.context);

    QCOMPARE(f.fakes.messages.messageTexts(), messages);
    // A single start is expected even when it fails: there is no second try.
    QCOMPARE(f.fakes.programs.starts().size(), 1);
    QCOMPARE(f.fakes.programs.starts().constFirst().program,
             QDir(f.settings.programFolder()).filePath(converter));
    QVERIFY(f.settings.registry(registrySection()).readBool(prevodKey()));
    window->show();
    // Polled, since the window becomes visible first and then closes itself from the event loop.
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(f.fakes.messages.messages().size(), messages.size()); // no total was tried
}

void TestConsumptionWindows::nightRateTableThatCannotOpen() {
    WindowFixture f;
    breakFile(QDir(dataFolder()).filePath(QStringLiteral("SpElNoc.DB")));
    // Unlike the tables with a converter, this one gives a plain error and starts no program. The
    // window is still built, with an empty grid, so its buttons have to cope with zero rows.
    TSpotrebaElNoc window(f.context, Year::Current);
    QCOMPARE(f.fakes.messages.messages().size(), 1);
    QCOMPARE(f.fakes.messages.messages().constFirst().kind, MessageKind::Error);
    QVERIFY(f.fakes.programs.starts().isEmpty());
    QCOMPARE(window.panel(0)->grid()->model()->rowCount(), 0);
    window.panel(0)->unifyButton()->click(); // nothing to ask about
    QVERIFY(f.fakes.messages.questions().isEmpty());
}

void TestConsumptionWindows::toolsOpenTheirWindows_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("nightRate");
    QTest::addColumn<QString>("window");
    QTest::newRow("water") << int(ToolWindowKind::Water) << false << "TSpotrebaVody";
    QTest::newRow("electricity") << int(ToolWindowKind::Electricity) << false
                                 << "TSpotrebaElektriny";
    QTest::newRow("electricity with SNoc")
        << int(ToolWindowKind::Electricity) << true << "TSpotrebaElNoc";
    // SNoc is on here too, to show that it chooses between the two electricity windows and leaves
    // gas alone.
    QTest::newRow("gas") << int(ToolWindowKind::Gas) << true << "TSpotrebaPlynu";
}

void TestConsumptionWindows::toolsOpenTheirWindows() {
    QFETCH(int, tool);
    QFETCH(bool, nightRate);
    QFETCH(QString, window);
    WindowFixture f;
    // Written before the openers are registered, so the setting is in force whether it is read on
    // registering or on running the command.
    f.settings.section().writeBool(QStringLiteral("SNoc"), nightRate);
    FakeDispatcher dispatcher;
    consumption::registerOpeners(dispatcher, f.context);
    QStringList shownWindows;
    bool editable = false;
    // Called with the dialog the opener hands over. The window belongs to the opener, so just its
    // name and state are copied out, to be compared after run() has returned.
    dispatcher.onModal = [&](QDialog& shownWindow) {
        shownWindows << shownWindow.objectName();
        auto* consumptionWindow = qobject_cast<ConsumptionWindow*>(&shownWindow);
        editable = consumptionWindow && !consumptionWindow->isReadOnly();
    };

    const Command command = toolCommand(ToolWindowKind(tool));
    QCOMPARE(command.picture, QString("Spt"));
    dispatcher.run(command);

    QCOMPARE(shownWindows, QStringList{window});
    QVERIFY(editable);
}

void TestConsumptionWindows::previousYearWithoutViewerIsShownReadOnly_data() {
    QTest::addColumn<QString>("srcData");
    QTest::addColumn<bool>("nightRate");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("water") << "Voda" << false << "TSpotrebaVody"
                           << "Evidence spotřeby vody - 2001";
    QTest::newRow("electricity") << "Elekt" << false << "TSpotrebaElektriny"
                                 << "Evidence spotřeby Elektřiny - 2001";
    QTest::newRow("electricity with SNoc") << "Elekt" << true << "TSpotrebaElNoc"
                                           << "Evidence spotřeby Elektřiny s Nočním proudem - 2001";
    QTest::newRow("gas") << "Plyn" << false << "TSpotrebaPlynu"
                         << "Evidence spotřeby Plynu - 2001";
}

// Last year's tables, shown as they are: nothing typed, computed or written.
void TestConsumptionWindows::previousYearWithoutViewerIsShownReadOnly() {
    QFETCH(QString, srcData);
    QFETCH(bool, nightRate);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    WindowFixture f;
    f.settings.section().writeBool(QStringLiteral("SNoc"), nightRate);
    // The previous year's folder is filled with copies of this year's tables, so a window that
    // opened the wrong folder would show the same contents; the check on the file path below tells
    // them apart.
    QVERIFY(QDir().mkpath(previousYearFolder()));
    for (const MeterTableSpec& spec : {hotWaterTable(), coldWaterTable(), electricityTable(),
                                       gasTable(), nightElectricityTable()})
        QVERIFY(QFile::copy(QDir(dataFolder()).filePath(spec.fileName),
                            QDir(previousYearFolder()).filePath(spec.fileName)));
    FakeDispatcher dispatcher;
    consumption::registerOpeners(dispatcher, f.context);
    QStringList shownWindows;
    QString shownCaption;
    dispatcher.onModal = [&](QDialog& shownWindow) {
        shownWindows << shownWindow.objectName();
        auto* w = qobject_cast<ConsumptionWindow*>(&shownWindow);
        // A failed check inside the lambda returns from the lambda alone. The caption is then
        // still empty, so the comparison after run() fails as well.
        QVERIFY(w && w->isReadOnly());
        shownCaption = w->windowTitle();
        MeterGrid* grid = w->panel(0)->grid();
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 2)) & Qt::ItemIsEditable));
        QVERIFY(!w->panel(0)->insertButton(0)->isEnabled());
        Table& table = w->panel(0)->meter().table();
        QVERIFY(table.filePath().contains(QStringLiteral("Data01")));
        // The reading goes in past the read-only grid, straight into the table. In an editable
        // window leaving row 0 would now compute a consumption of 9; here the field has to stay
        // null both after the move and after accept().
        writeRow(table, 0, {{nightRate ? "Konec01" : "Konec", 9.0}});
        goTo(grid, 5);
        QCOMPARE(table.recNo(), 6);
        w->accept();
        QVERIFY(table.valueAt(0, table.fieldIndex(nightRate ? "Spotreba01" : "Spotreba")).isNull());
    };

    dispatcher.run(previousYearConsumptionCommand(srcData));

    QCOMPARE(dispatcher.pictures, QStringList{"Spt"});
    QCOMPARE(shownWindows, QStringList{window});
    QCOMPARE(shownCaption, caption);
    // The chosen source is stored even when no viewer is there to read it.
    QCOMPARE(f.settings.registry(registrySection()).readString(srcDataKey()), srcData);
    QVERIFY(f.fakes.programs.starts().isEmpty());
    QVERIFY(f.fakes.messages.messages().isEmpty());
}

void TestConsumptionWindows::previousYearViewerIsStartedWhenPresent() {
    WindowFixture f;
    // The file's presence in the program folder is what makes the opener choose the viewer. The
    // script is not run, because the fake records the start and returns the result set below.
    QFile viewer(f.folder.filePath(QStringLiteral("OldData")));
    QVERIFY(viewer.open(QIODevice::WriteOnly));
    viewer.write("#!/bin/sh\n");
    viewer.close();
    f.fakes.programs.setResult(StartFailure::NotFound);
    FakeDispatcher dispatcher;
    consumption::registerOpeners(dispatcher, f.context);

    dispatcher.run(previousYearConsumptionCommand(QStringLiteral("Plyn")));

    QCOMPARE(dispatcher.pictures, QStringList{"Spt"});
    // The failed start does not fall back to the read-only window: presence of the file decides,
    // not success of the start.
    QCOMPARE(dispatcher.modalCount, 0);
    QCOMPARE(f.fakes.programs.starts().size(), 1);
    QCOMPARE(QFileInfo(f.fakes.programs.starts().constFirst().program).fileName(),
             QString("OldData"));
    QVERIFY(f.fakes.messages.messages().isEmpty()); // its failure is not told
    QCOMPARE(f.settings.registry(registrySection()).readString(srcDataKey()), QString("Plyn"));
}

int main(int argc, char** argv) {
    // The program's own application class is needed, so main() is written out instead of using
    // QTEST_MAIN. It has to exist before the test object runs, as widgets cannot be made without
    // it.
    Application app(argc, argv);
    TestConsumptionWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_consumption_windows.moc"
