// ReportDocument: the printed report of ledger rows — fonts, columns and pages, laid out once.
#pragma once

#include "reports/module/ledger_rows.h"
#include "reports/module/report_pages.h"

#include <QFont>
#include <QLocale>
#include <QRectF>
#include <QStringList>

class QFontMetricsF;
class QPainter;

namespace zlatkor {

// Paper A4 portrait with 10 mm margins on all sides; lengths in layout units of 1/1200 inch,
// so that every device (screen, printer, PDF) paints the same pages at its own scale.
class ReportDocument {
public:
    static constexpr double UnitsPerInch = 1200;
    static constexpr double MarginMm = 10;

    ReportDocument(const QString& title, const QVector<LedgerRow>& rows, const QDate& printDate,
                   const QLocale& locale = QLocale());

    static double unitsOfMm(double mm) { return mm / 25.4 * UnitsPerInch; }
    static QSizeF paperSize();   // A4
    static QRectF contentRect(); // inside the margins, on the paper
    static QFont font(double points, bool bold = false, bool italic = false);

    const QString& title() const { return m_title; }
    int rowCount() const { return m_dates.size(); }
    int pageCount() const { return m_pages.size(); }
    const QVector<ReportPage>& pages() const { return m_pages; }
    const ReportBands& bands() const { return m_bands; }
    int rowLines(int row) const { return m_lines.at(row); }

    // Texts as printed: a row's date and amount, the footer's two sides.
    const QString& dateText(int row) const { return m_dates.at(row); }
    const QString& amountText(int row) const { return m_amounts.at(row); }
    const QString& printDateText() const { return m_printDate; }
    static QString pageText(int pageNumber); // "Strana 2"

    // Left edges of the date and text columns, the text column's width and the right edge of
    // the amounts, inside the margins.
    double dateLeft() const { return 0; }
    double textLeft() const { return m_textLeft; }
    double textWidth() const { return m_textWidth; }
    double amountRight() const { return contentRect().width(); }

    // Paints page `index` (0-based) with the painter's origin at the top-left corner inside
    // the margins and its unit the layout unit.
    void paintPage(QPainter& painter, int index) const;

private:
    void measureColumns();
    void measureBands();
    int measureLines(const QFontMetricsF& metrics, const QString& text) const;
    void paintTitle(QPainter& painter) const;
    void paintHeading(QPainter& painter, double top) const;
    void paintRow(QPainter& painter, int row, double top) const;
    void paintFooter(QPainter& painter, int pageNumber) const;

    QString m_title;
    QStringList m_dates;
    QStringList m_texts;
    QStringList m_amounts;
    QVector<int> m_lines;
    QString m_printDate;
    QFont m_titleFont;
    QFont m_headingFont;
    QFont m_detailFont;
    double m_textLeft = 0;
    double m_textWidth = 0;
    double m_titleTextHeight = 0;
    ReportBands m_bands;
    QVector<ReportPage> m_pages;
};

} // namespace zlatkor
