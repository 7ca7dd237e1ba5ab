/*
 * Checks the calendar window's month sheet, buttons and title against a today fixed by the fake
 * clock. A button or a chosen cell moves the shown date, and the sheet's selection and the title
 * must follow it. The clock is set when the Fixture is built, which has to happen before the
 * window is. The last tests cover the remembered window position and the opening of tool windows
 * by command.
 */
#include "tests/support/fake_dispatcher.h"
#include "tests/support/user_home.h"
#include "tests/tools/tool_fixture.h"
#include "tools/calendar_window.h"
#include "tools/month_sheet_view.h"
#include "tools/tools_openers.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

struct Fixture : ToolFixture {
    // The default is a leap day and a Sunday, so it tests both the missing 29 February of other
    // years and the last column of the sheet.
    explicit Fixture(const QDate& today = QDate(2004, 2, 29)) {
        fakes.clock.setNow(QDateTime(today, QTime(9, 30, 5)));
    }
};

// Columns run from Monday to Sunday, so the list reads like one printed week.
QStringList row(const MonthSheetView& sheet, int week) {
    QStringList days;
    for (int day = 0; day < 7; ++day)
        days << sheet.item(week, day)->text();
    return days;
}

} // namespace

class TestCalendarWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensOnTodayWithTheSheet();
    void buttonsMoveTheSheet_data();
    void buttonsMoveTheSheet();
    void choosingADayOfAnotherMonthMovesThere();
    void escapeClosesAndPositionIsKept();
    void openedByItsCommand();

private:
    QTemporaryDir m_home;
};

void TestCalendarWindow::initTestCase() {
    redirectUserHome(m_home);
}

void TestCalendarWindow::opensOnTodayWithTheSheet() {
    Fixture f;
    TForm5 w(f.context);
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Kalendář"));
    QCOMPARE(w.titleLabel()->text(), QStringLiteral("Únor 2004"));
    const MonthSheetView& sheet = *w.sheet();
    QCOMPARE(sheet.horizontalHeaderItem(0)->text(), QStringLiteral("Po"));
    QCOMPARE(sheet.horizontalHeaderItem(6)->text(), QStringLiteral("Ne"));
    // The row header is the week number: 26 January to 1 February 2004 is week 5 of that year.
    QCOMPARE(sheet.verticalHeaderItem(0)->text(), QStringLiteral("5"));
    // 1 February 2004 is a Sunday, so six days of January come before it and the 29th falls in row
    // 4, column 6. The last row then lies wholly in March.
    QCOMPARE(row(sheet, 0), (QStringList{"26", "27", "28", "29", "30", "31", "1"}));
    QCOMPARE(row(sheet, 4), (QStringList{"23", "24", "25", "26", "27", "28", "29"}));
    QCOMPARE(row(sheet, 5), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    // Today is marked and selected; the neighbouring months are pale.
    QVERIFY(sheet.item(4, 6)->font().bold());
    QVERIFY(!sheet.item(4, 5)->font().bold());
    QCOMPARE(sheet.currentRow(), 4);
    QCOMPARE(sheet.currentColumn(), 6);
    // Compares a January day with a February day instead of naming a colour, so the test holds
    // under any palette where the two differ.
    QVERIFY(sheet.item(0, 0)->foreground().color() != sheet.item(1, 0)->foreground().color());
    QVERIFY(w.findChild<QLabel*>() != nullptr);
}

// Buttons pressed in order from today, 29 February 2004, and the date shown after them.
void TestCalendarWindow::buttonsMoveTheSheet_data() {
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("title");
    // 29 February does not exist in 2005, so the day drops to the 28th instead of running over
    // into March.
    QTest::newRow("year on from 29 February")
        << QStringList{"Rok >>"} << QDate(2005, 2, 28) << "Únor 2005";
    QTest::newRow("year back") << QStringList{"<<  Rok"} << QDate(2003, 2, 28) << "Únor 2003";
    QTest::newRow("month on keeps the day")
        << QStringList{"Měsíc >>"} << QDate(2004, 3, 29) << "Březen 2004";
    // The first press reaches January; the second does nothing, since the month buttons do not
    // cross into another year.
    QTest::newRow("January stays in January")
        << QStringList{"<<  Měsíc", "<<  Měsíc"} << QDate(2004, 1, 29) << "Leden 2004";
    // Ten presses lead from February to December, and the eleventh must change nothing.
    QTest::newRow("December stays in December")
        << QStringList(11, QStringLiteral("Měsíc >>")) << QDate(2004, 12, 29) << "Prosinec 2004";
    // The first two presses lead to 28 March 2005; "Dnes" must bring back the 29th as well as the
    // month and year.
    QTest::newRow("today again") << QStringList{"Rok >>", "Měsíc >>", "Dnes"} << QDate(2004, 2, 29)
                                 << "Únor 2004";
}

void TestCalendarWindow::buttonsMoveTheSheet() {
    QFETCH(QStringList, buttons);
    QFETCH(QDate, shown);
    QFETCH(QString, title);
    Fixture f;
    TForm5 w(f.context);
    w.show();
    for (const QString& caption : buttons) {
        QPushButton* b = w.button(caption);
        QVERIFY2(b, qPrintable(caption));
        b->click();
    }
    // Date, selection and title are checked separately, because each could lag behind the others.
    QCOMPARE(w.shownDate(), shown);
    QCOMPARE(w.sheet()->selectedDate(), shown);
    QCOMPARE(w.titleLabel()->text(), title);
}

void TestCalendarWindow::choosingADayOfAnotherMonthMovesThere() {
    Fixture f(QDate(2009, 1, 15));
    TForm5 w(f.context);
    w.show();
    MonthSheetView& sheet = *w.sheet();
    // 1 January 2009 is a Thursday, so the sheet starts on 29 December and its last cell, 41 days
    // later, is 8 February.
    QCOMPARE(sheet.dateAt(5, 6), QDate(2009, 2, 8));
    // Selecting the cell is enough to move the window; no click is needed. The sheet is the same
    // object afterwards, so the reference stays good.
    sheet.setCurrentCell(5, 6);
    QCOMPARE(w.shownDate(), QDate(2009, 2, 8));
    QCOMPARE(w.titleLabel()->text(), QStringLiteral("Únor 2009"));
    // Today stays marked wherever the sheet went.
    w.button(QStringLiteral("<<  Měsíc"))->click();
    // January is back on the sheet, and the 15th, a Thursday, is in the third row, which starts on
    // the 12th.
    QVERIFY(sheet.item(2, 3)->font().bold());
    QCOMPARE(sheet.dateAt(2, 3), QDate(2009, 1, 15));
}

void TestCalendarWindow::escapeClosesAndPositionIsKept() {
    Fixture f;
    QPoint placed;
    {
        // The block destroys this window before the next one is built, so the position can only
        // come from what was stored.
        TForm5 w(f.context);
        w.show();
        w.move(210, 120);
        placed = w.pos();
        // Sent to the sheet and not to the window, so the sheet must not swallow the key.
        QTest::keyClick(w.sheet(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
    TForm5 again(f.context);
    QCOMPARE(again.pos(), placed);
}

void TestCalendarWindow::openedByItsCommand() {
    Fixture f;
    QWidget owner;
    // Has to be set before the openers are registered with this context.
    f.context.owner = &owner;
    FakeDispatcher dispatcher;
    tools::registerOpeners(dispatcher, f.context);
    QString seen;
    dispatcher.onModal = [&](QDialog& window) { seen = window.windowTitle(); };
    dispatcher.run(toolCommand(ToolWindowKind::Calendar));
    QCOMPARE(seen, QStringLiteral("Kalendář"));
    // Overwrites seen, so the second title proves that the same hook ran for a different window.
    dispatcher.run(toolCommand(ToolWindowKind::Calculator));
    QCOMPARE(seen, QStringLiteral("Kalkulačka"));
}

QTEST_MAIN(TestCalendarWindow)
#include "tst_calendar_window.moc"
