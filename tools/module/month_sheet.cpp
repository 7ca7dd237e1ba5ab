#include "tools/module/month_sheet.h"

#include "storage/data_folders.h"

#include <algorithm>

namespace zlatkor {

namespace {

QDate dayInMonth(int year, int month, int day) {
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(day, first.daysInMonth()));
}

} // namespace

MonthSheet::MonthSheet(const QDate& shown) : m_year(shown.year()), m_month(shown.month()) {
    const QDate first(m_year, m_month, 1);
    const int before = first.dayOfWeek() - 1; // days of the previous month in the first week
    m_first = first.addDays(-(before == 0 ? Days : before));
}

QString MonthSheet::title() const {
    return QStringLiteral("%1 %2").arg(monthName(m_month)).arg(m_year);
}

QString czechDayAbbreviation(int day) {
    static const char* const names[] = {"Po", "Út", "St", "Čt", "Pá", "So", "Ne"};
    return QString::fromUtf8(names[day]);
}

QDate shiftMonth(const QDate& date, int months) {
    const int month = date.month() + months;
    if (month < 1 || month > 12)
        return date;
    return dayInMonth(date.year(), month, date.day());
}

QDate shiftYear(const QDate& date, int years) {
    const int year = date.year() + years;
    if (year < 1)
        return date;
    return dayInMonth(year, date.month(), date.day());
}

} // namespace zlatkor
