#include "tools/module/month_sheet.h"

#include <QTest>

using namespace zlatkor;

class TestMonthSheet : public QObject {
    Q_OBJECT
private slots:
    void sheetAroundTheMonth_data();
    void sheetAroundTheMonth();
    void moves_data();
    void moves();
};

// The first and last day of the sheet, the week numbers of its rows, and where the month's
// last day sits.
void TestMonthSheet::sheetAroundTheMonth_data() {
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QList<int>>("weeks");
    QTest::addColumn<int>("lastDayRow");
    QTest::addColumn<int>("lastDayColumn");
    QTest::addColumn<QString>("title");

    QTest::newRow("February of a leap year starting on Sunday")
        << QDate(2004, 2, 14) << QDate(2004, 1, 26) << QList<int>{5, 6, 7, 8, 9, 10} << 4 << 6
        << QStringLiteral("Únor 2004");
    QTest::newRow("month starting on Sunday")
        << QDate(2026, 3, 1) << QDate(2026, 2, 23) << QList<int>{9, 10, 11, 12, 13, 14} << 5 << 1
        << QStringLiteral("Březen 2026");
    QTest::newRow("month starting on Monday shows the week before")
        << QDate(2021, 2, 1) << QDate(2021, 1, 25) << QList<int>{4, 5, 6, 7, 8, 9} << 4 << 6
        << QStringLiteral("Únor 2021");
    QTest::newRow("week 53 at the end of December")
        << QDate(2020, 12, 24) << QDate(2020, 11, 30) << QList<int>{49, 50, 51, 52, 53, 1} << 4 << 3
        << QStringLiteral("Prosinec 2020");
    QTest::newRow("week 53 at the start of January")
        << QDate(2021, 1, 5) << QDate(2020, 12, 28) << QList<int>{53, 1, 2, 3, 4, 5} << 4 << 6
        << QStringLiteral("Leden 2021");
}

void TestMonthSheet::sheetAroundTheMonth() {
    QFETCH(QDate, month);
    QFETCH(QDate, first);
    QFETCH(QList<int>, weeks);
    QFETCH(int, lastDayRow);
    QFETCH(int, lastDayColumn);
    QFETCH(QString, title);

    const MonthSheet sheet(month);
    QCOMPARE(sheet.dateAt(0, 0), first);
    QCOMPARE(sheet.dateAt(0, 0).dayOfWeek(), 1);
    QVERIFY(!sheet.inMonth(sheet.dateAt(0, 0)));
    QVERIFY(!sheet.inMonth(sheet.dateAt(MonthSheet::Weeks - 1, MonthSheet::Days - 1)));
    QList<int> shownWeeks;
    for (int week = 0; week < MonthSheet::Weeks; ++week)
        shownWeeks << sheet.weekNumber(week);
    QCOMPARE(shownWeeks, weeks);
    const QDate last(month.year(), month.month(), month.daysInMonth());
    QCOMPARE(sheet.dateAt(lastDayRow, lastDayColumn), last);
    QCOMPARE(sheet.title(), title);
}

void TestMonthSheet::moves_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("years");
    QTest::addColumn<QDate>("to");

    QTest::newRow("month back") << QDate(2009, 5, 20) << -1 << 0 << QDate(2009, 4, 20);
    QTest::newRow("month forward") << QDate(2009, 5, 20) << 1 << 0 << QDate(2009, 6, 20);
    QTest::newRow("January stays") << QDate(2009, 1, 20) << -1 << 0 << QDate(2009, 1, 20);
    QTest::newRow("December stays") << QDate(2009, 12, 20) << 1 << 0 << QDate(2009, 12, 20);
    QTest::newRow("31st into a short month") << QDate(2004, 3, 31) << -1 << 0 << QDate(2004, 2, 29);
    QTest::newRow("31st into April") << QDate(2009, 3, 31) << 1 << 0 << QDate(2009, 4, 30);
    QTest::newRow("29 February a year on") << QDate(2004, 2, 29) << 0 << 1 << QDate(2005, 2, 28);
    QTest::newRow("29 February four years on")
        << QDate(2004, 2, 29) << 0 << 4 << QDate(2008, 2, 29);
    QTest::newRow("year back") << QDate(2009, 7, 1) << 0 << -1 << QDate(2008, 7, 1);
    QTest::newRow("not below the year 1") << QDate(1, 6, 1) << 0 << -1 << QDate(1, 6, 1);
}

void TestMonthSheet::moves() {
    QFETCH(QDate, from);
    QFETCH(int, months);
    QFETCH(int, years);
    QFETCH(QDate, to);
    QCOMPARE(years ? shiftYear(from, years) : shiftMonth(from, months), to);
}

QTEST_GUILESS_MAIN(TestMonthSheet)
#include "tst_month_sheet.moc"
