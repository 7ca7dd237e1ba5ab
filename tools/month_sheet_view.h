// MonthSheetView: the calendar's month sheet — six weeks, Monday first, ISO week numbers,
// the days of the neighbouring months pale and today marked.
#pragma once

#include <QDate>
#include <QTableWidget>

namespace zlatkor {

class MonthSheetView : public QTableWidget {
    Q_OBJECT
public:
    explicit MonthSheetView(QWidget* parent = nullptr);

    // Shows the month of `date` with `date` selected, `today` marked.
    void showDate(const QDate& date, const QDate& today);
    QDate selectedDate() const { return m_date; }
    QDate dateAt(int row, int column) const;

signals:
    void dateChosen(const QDate& date);

private:
    void fill(const QDate& today);

    QDate m_date;
    QDate m_first;
};

} // namespace zlatkor
