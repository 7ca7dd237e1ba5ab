// The special chart functions: the boxes and their fills, the virtual item, the empty table's
// message, and closing, after which the chart is built anew as it was first.
#include "charts/chart_view.h"
#include "charts/special_functions_window.h"
#include "tests/charts/chart_window_fixture.h"
#include "tests/support/user_home.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {} // namespace

// Drives the chart's special-functions window over a small ledger and checks what it does to the
// chart table and to the drawing. Before each test init() makes a new fixture and writes four
// ledger rows; openSpecial() then selects a chart kind, opens the chart and asks it for the
// window. The tests set boxes, apply them and compare the stored points, the drawn points or the
// row count of NGraf.db. The special window is a child of the fixture's chart window, so a pointer
// from openSpecial() must not be used after cleanup() has dropped the fixture.
class TestSpecialFunctions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fills_data();
    void fills();
    void expensesUnchecksIncomes();
    void virtualItemFieldsFollowTheirBox();
    void emptyTableIsToldAndNothingChanges();
    void closingRebuildsTheFirstChart();
    void notModalAndOnTop();

private:
    TFrmSpec* openSpecial(const QString& code);

    QTemporaryDir m_home;
    std::unique_ptr<ChartFixture> f;
};

void TestSpecialFunctions::initTestCase() {
    QVERIFY(m_home.isValid());
    // Redirected before the first fixture is made, so that what the program keeps under the user's
    // home lands in the temporary folder.
    redirectUserHome(m_home);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestSpecialFunctions::init() {
    f = std::make_unique<ChartFixture>();
    // One income, two expenses and a zero. The zero belongs to neither box, and the running
    // balance differs from the rows themselves, so each way of filling gives its own list.
    writeLedgerRows("Leden.db", rowsOf({1000, -300, 0, -200}));
}

void TestSpecialFunctions::cleanup() {
    f.reset();
}

// Gives null when the chart does not open or the click returns another kind of window, so callers
// check the pointer first. QVERIFY cannot stand in here, because it returns without a value.
TFrmSpec* TestSpecialFunctions::openSpecial(const QString& code) {
    f->select(code, "Leden", "Leden.db");
    if (!f->open())
        return nullptr;
    return qobject_cast<TFrmSpec*>(f->window->SpecFunClick());
}

void TestSpecialFunctions::fills_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("incomes");
    QTest::addColumn<bool>("expenses");
    QTest::addColumn<bool>("virtualItem");
    QTest::addColumn<QList<qint64>>("amounts");
    QTest::newRow("incomes") << "KOLAC" << true << false << false << QList<qint64>({1000});
    QTest::newRow("expenses") << "Sl3D" << false << true << false << QList<qint64>({-300, -200});
    // With neither box checked a line chart holds the running balance: 1000, 1000 - 300 = 700, 700
    // + 0 = 700, 700 - 200 = 500. The pie below takes the same four rows as they are, zero
    // included.
    QTest::newRow("neither, line")
        << "Krivkovy" << false << false << false << QList<qint64>({1000, 700, 700, 500});
    QTest::newRow("neither, pie") << "KOLAC" << false << false << false
                                  << QList<qint64>({1000, -300, 0, -200});
    QTest::newRow("incomes and the virtual item")
        << "" << true << false << true << QList<qint64>({1000, 250});
    // The virtual item is appended as typed, even behind balances: the last point is 250, not 500
    // + 250 = 750.
    QTest::newRow("line and the virtual item")
        << "Krivkovy" << false << false << true << QList<qint64>({1000, 700, 700, 500, 250});
}

void TestSpecialFunctions::fills() {
    QFETCH(QString, code);
    QFETCH(bool, incomes);
    QFETCH(bool, expenses);
    QFETCH(bool, virtualItem);
    QFETCH(QList<qint64>, amounts);
    TFrmSpec* special = openSpecial(code);
    QVERIFY(special);
    special->Prijmy()->setChecked(incomes);
    special->Vydaje()->setChecked(expenses);
    special->VP()->setChecked(virtualItem);
    // Amount and date are set for every data row, so the rows without the virtual item also show
    // that an unchecked box keeps them out of the table.
    special->PO()->setText("250");
    special->Date()->setDate(QDate(2009, 6, 15));
    QTest::mouseClick(special->applyButton(), Qt::LeftButton);
    const ChartPoints stored = f->window->data().points();
    QCOMPARE(amountsOf(stored), amounts);
    // The chart shows the refilled table at once.
    QCOMPARE(f->window->view()->drawnPoints().size(), stored.size());
    if (virtualItem) {
        QCOMPARE(stored.last().text, QString("Virtuální položka"));
        QCOMPARE(stored.last().date, QDate(2009, 6, 15));
    }
    QVERIFY(f->fakes.messages.messages().isEmpty());
}

void TestSpecialFunctions::expensesUnchecksIncomes() {
    TFrmSpec* special = openSpecial("KOLAC");
    QVERIFY(special);
    special->Prijmy()->setChecked(true);
    // The boxes exclude each other in both directions, though both may be off at once.
    special->Vydaje()->setChecked(true);
    QVERIFY(!special->Prijmy()->isChecked());
    special->Prijmy()->setChecked(true);
    QVERIFY(!special->Vydaje()->isChecked());
}

void TestSpecialFunctions::virtualItemFieldsFollowTheirBox() {
    TFrmSpec* special = openSpecial("");
    QVERIFY(special);
    QVERIFY(!special->PO()->isEnabled());
    QVERIFY(!special->Date()->isEnabled());
    QCOMPARE(special->PO()->palette().color(QPalette::Base), QColor(128, 128, 128));
    QCOMPARE(special->Date()->date(), f->fakes.clock.today());
    special->VP()->setChecked(true);
    QVERIFY(special->PO()->isEnabled());
    QVERIFY(special->Date()->isEnabled());
    QCOMPARE(special->PO()->palette().color(QPalette::Base), QColor(Qt::white));
    // The amount edit refuses letters.
    special->PO()->clear();
    QTest::keyClicks(special->PO(), "12a,5");
    QCOMPARE(special->PO()->text(), QString("12,5"));
}

void TestSpecialFunctions::emptyTableIsToldAndNothingChanges() {
    // Replaces the four rows from init() before the chart is opened, so the chart table is built
    // from an empty ledger.
    writeLedgerRows("Leden.db", {});
    TFrmSpec* special = openSpecial("KOLAC");
    QVERIFY(special);
    f->window->showBalance(); // "Zůstatek" alone
    // Counted after showBalance(), so the comparison at the end covers just what Pouzit() does.
    const int before = rowCountOf("NGraf.db");
    special->Prijmy()->setChecked(true);
    QVERIFY(!special->Pouzit());
    QCOMPARE(f->fakes.messages.messageTexts(),
             QStringList({"Pravěpodobně je prázdná databáze, operaci nelze provést !"}));
    QCOMPARE(rowCountOf("NGraf.db"), before);
}

void TestSpecialFunctions::closingRebuildsTheFirstChart() {
    TFrmSpec* special = openSpecial("Krivkovy");
    QVERIFY(special);
    const ChartPoints first = f->window->view()->drawnPoints();
    // Leaves two of the four points, -300 and -200, so the later match with `first` cannot come
    // from a chart that was never changed.
    special->Vydaje()->setChecked(true);
    QVERIFY(special->Pouzit());
    QCOMPARE(f->window->view()->drawnPoints().size(), 2);
    special->reject();
    QVERIFY(!special->isVisible());
    QVERIFY(!ChartFixture::flag("FrmGraf"));
    // Closing empties the table and clears the flag; the four rows come back when the chart window
    // is activated.
    QCOMPARE(rowCountOf("NGraf.db"), 0);
    f->window->activateWindow();
    QTRY_COMPARE(f->window->view()->drawnPoints(), first);
    QCOMPARE(rowCountOf("NGraf.db"), 4);
    QVERIFY(ChartFixture::flag("FrmGraf"));
}

void TestSpecialFunctions::notModalAndOnTop() {
    TFrmSpec* special = openSpecial("");
    QVERIFY(special);
    QVERIFY(special->isVisible());
    QVERIFY(!special->isModal());
    QCOMPARE(special->parentWidget(), f->window.get());
    QVERIFY(special->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(special->windowTitle(), QString("Speciální funkce grafu"));
    // Every use makes a new window.
    QVERIFY(f->window->SpecFunClick() != special);
}

QTEST_MAIN(TestSpecialFunctions)
#include "tst_special_functions.moc"
