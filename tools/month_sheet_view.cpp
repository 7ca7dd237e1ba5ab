#include "tools/month_sheet_view.h"

#include "tools/module/month_sheet.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace zlatkor {

namespace {

constexpr int Saturday = 5;

} // namespace

MonthSheetView::MonthSheetView(QWidget* parent)
    : QTableWidget(MonthSheet::Weeks, MonthSheet::Days, parent) {
    setObjectName(QStringLiteral("Kalendar"));
    setToolTip(QStringLiteral("Kalendář"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCornerButtonEnabled(false);
    for (int day = 0; day < MonthSheet::Days; ++day)
        setHorizontalHeaderItem(day, new QTableWidgetItem(czechDayAbbreviation(day)));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(
        fontMetrics().horizontalAdvance(QStringLiteral("000")) + 22);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 14);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        const QDate date = dateAt(row, column);
        if (date.isValid() && date != m_date)
            emit dateChosen(date);
    });
}

QDate MonthSheetView::dateAt(int row, int column) const {
    if (row < 0 || column < 0 || !m_first.isValid())
        return {};
    return m_first.addDays(row * MonthSheet::Days + column);
}

void MonthSheetView::showDate(const QDate& date, const QDate& today) {
    m_date = date;
    fill(today);
}

void MonthSheetView::fill(const QDate& today) {
    const QSignalBlocker quiet(this);
    const MonthSheet sheet(m_date);
    m_first = sheet.dateAt(0, 0);
    for (int week = 0; week < MonthSheet::Weeks; ++week) {
        setVerticalHeaderItem(week, new QTableWidgetItem(QString::number(sheet.weekNumber(week))));
        for (int day = 0; day < MonthSheet::Days; ++day) {
            const QDate date = sheet.dateAt(week, day);
            auto* cell = new QTableWidgetItem(QString::number(date.day()));
            cell->setTextAlignment(Qt::AlignCenter);
            QColor colour = palette().color(QPalette::Text);
            if (day >= Saturday)
                colour = QColor(180, 0, 0);
            if (!sheet.inMonth(date))
                colour = palette().color(QPalette::Disabled, QPalette::Text);
            cell->setForeground(colour);
            if (date == today) {
                QFont bold = font();
                bold.setBold(true);
                bold.setUnderline(true);
                cell->setFont(bold);
                cell->setBackground(QColor(255, 236, 160));
                cell->setToolTip(QStringLiteral("Dnes"));
            }
            setItem(week, day, cell);
            if (date == m_date)
                setCurrentCell(week, day);
        }
    }
}

} // namespace zlatkor
