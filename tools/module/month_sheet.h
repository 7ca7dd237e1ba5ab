// Month sheet of the calendar: six Monday-first weeks around a month, with ISO week numbers,
// and the moves by month and by year.
#pragma once

#include <QDate>
#include <QString>

namespace zlatkor {

struct MonthSheet {
    static constexpr int Weeks = 6;
    static constexpr int Days = 7;

    // The sheet of the month of `shown`. It always starts with a few days of the previous
    // month (a whole week when the month starts on a Monday) and ends with the next month's.
    explicit MonthSheet(const QDate& shown);

    QDate dateAt(int week, int day) const { return m_first.addDays(week * Days + day); }
    int weekNumber(int week) const { return dateAt(week, 0).weekNumber(); } // ISO 8601
    bool inMonth(const QDate& date) const {
        return date.year() == m_year && date.month() == m_month;
    }
    // "Leden 2009"
    QString title() const;

private:
    QDate m_first;
    int m_year;
    int m_month;
};

// "Po" … "Ne", Monday first; `day` 0..6.
QString czechDayAbbreviation(int day);

// A month back or forward within the same year (January and December stop the move); the
// day is kept, reduced to the last day of the new month.
QDate shiftMonth(const QDate& date, int months);
// A year back or forward, never below the year 1; 29 February becomes the 28th.
QDate shiftYear(const QDate& date, int years);

} // namespace zlatkor
