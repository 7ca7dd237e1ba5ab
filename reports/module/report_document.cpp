/*
 * Lays out the ledger as a paged report and paints single pages of it. The constructor does the
 * measuring: formatted texts set the column widths, the text column's width sets the line count of
 * each row, and line counts and band heights go to paginate(), whose pages are kept. Painting
 * reuses these stored measures, so wrapping and fonts must match between the two phases. Painting
 * coordinates are relative to the content area, whose top left corner is 0, 0, not to the paper.
 */
#include "reports/module/report_document.h"

#include "storage/formatting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zlatkor {

namespace {

const QColor TitleColour(0, 0, 128); // navy
const double ColumnGapMm = 4;
const double TitleGapMm = 5;
const double HeadingGapMm = 2;
const double FooterGapMm = 3;
const double RowGapMm = 0.8;
const double RuleWidthMm = 0.2;

QTextOption wrapped(Qt::Alignment alignment = Qt::AlignLeft) {
    QTextOption option(alignment);
    // A word longer than the line is broken inside, so that it does not run past its column.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays `text` out in lines of `width`; the lines' positions start at the origin.
void layOut(QTextLayout& layout, double width) {
    layout.setTextOption(wrapped());
    layout.beginLayout();
    // The heights of the lines so far add up to the top of the next one.
    double y = 0;
    // createLine() returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

// Each distinct text measured once: a month's dates repeat, and measuring is the slow part.
double widest(const QStringList& texts, const QFont& font, double atLeast) {
    const QFontMetricsF metrics(font);
    double width = atLeast;
    QSet<QString> measured;
    measured.reserve(texts.size());
    for (const QString& text : texts) {
        if (!measured.contains(text)) {
            measured.insert(text);
            width = std::max(width, metrics.horizontalAdvance(text));
        }
    }
    return width;
}

} // namespace

ReportDocument::ReportDocument(const QString& title, const QVector<LedgerRow>& rows,
                               const QDate& printDate, const QLocale& locale)
    : m_title(title), m_printDate(formatDate(printDate, locale)), m_titleFont(font(20, true, true)),
      m_headingFont(font(10, true)), m_detailFont(font(10)) {
    m_dates.reserve(rows.size());
    m_texts.reserve(rows.size());
    m_amounts.reserve(rows.size());
    for (const LedgerRow& row : rows) {
        m_dates << formatDate(row.date, locale);
        m_texts << row.text;
        m_amounts << formatCurrency(row.amount, locale);
    }
    // The order matters: line counts need m_textWidth from measureColumns(), and paginate() needs
    // both the counts and the bands.
    measureColumns();
    const QFontMetricsF detail(m_detailFont);
    m_lines.reserve(rows.size());
    for (const QString& text : std::as_const(m_texts))
        m_lines << measureLines(detail, text);
    measureBands();
    m_pages = paginate(m_lines, m_bands);
}

QSizeF ReportDocument::paperSize() {
    return QSizeF(unitsOfMm(210), unitsOfMm(297));
}

QRectF ReportDocument::contentRect() {
    const double margin = unitsOfMm(MarginMm);
    return QRectF(QPointF(margin, margin), paperSize() - QSizeF(2 * margin, 2 * margin));
}

// Pixel sizes in layout units, so that the pages do not depend on any device's resolution.
QFont ReportDocument::font(double points, bool bold, bool italic) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // A point is 1/72 inch, so 72 points give UnitsPerInch; the result is rounded because pixel
    // sizes are whole numbers.
    f.setPixelSize(int(std::lround(points * UnitsPerInch / 72)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QString ReportDocument::pageText(int pageNumber) {
    return QStringLiteral("Strana ") + QString::number(pageNumber);
}

void ReportDocument::measureColumns() {
    const double width = contentRect().width();
    const double gap = unitsOfMm(ColumnGapMm);
    const double dateWidth = std::max(widest({QStringLiteral("Datum")}, m_headingFont, 0),
                                      widest(m_dates, m_detailFont, 0));
    // The amounts take what the widest needs, but never more than a third of the line.
    const double amountWidth =
        std::min(std::max(widest({QStringLiteral("Částka")}, m_headingFont, 0),
                          widest(m_amounts, m_detailFont, 0)),
                 width / 3);
    // The text column gets what is left between two gaps. With a width of 180, dates 25, gaps 4
    // and amounts 30, it starts at 29 and is 180 - 29 - 30 - 4 = 117 wide.
    m_textLeft = dateWidth + gap;
    m_textWidth = width - m_textLeft - amountWidth - gap;
}

int ReportDocument::measureLines(const QFontMetricsF& metrics, const QString& text) const {
    // Text no wider than the column counts as one line without the cost of a layout; paintRow()
    // relies on that 1 to draw it directly.
    if (metrics.horizontalAdvance(text) <= m_textWidth)
        return 1;
    QTextLayout layout(text, m_detailFont);
    layOut(layout, m_textWidth);
    return std::max(layout.lineCount(), 1);
}

void ReportDocument::measureBands() {
    const QFontMetricsF detail(m_detailFont);
    // Measured with the same width and flags that paintTitle() draws with, so the title wraps the
    // same way in both.
    const QRectF titleBox =
        QFontMetricsF(m_titleFont)
            .boundingRect(QRectF(0, 0, contentRect().width(), paperSize().height()),
                          Qt::AlignHCenter | Qt::TextWordWrap, m_title);
    // Kept without the gap below it, because paintTitle() needs the bare text height.
    m_titleTextHeight = titleBox.height();
    m_bands.pageHeight = contentRect().height();
    m_bands.titleHeight = m_titleTextHeight + unitsOfMm(TitleGapMm);
    m_bands.headingHeight = QFontMetricsF(m_headingFont).lineSpacing() + unitsOfMm(HeadingGapMm);
    m_bands.footerHeight = detail.lineSpacing() + unitsOfMm(FooterGapMm);
    m_bands.lineHeight = detail.lineSpacing();
    m_bands.rowGap = unitsOfMm(RowGapMm);
}

void ReportDocument::paintPage(QPainter& painter, int index) const {
    if (index < 0 || index >= m_pages.size())
        return;
    const ReportPage& page = m_pages.at(index);
    // Pairs with restore() below, so the fonts and pens set here do not stay with the caller's
    // painter.
    painter.save();
    if (page.hasTitle())
        paintTitle(painter);
    double top = m_bands.detailTop(page.number);
    paintHeading(painter, top - m_bands.headingHeight);
    // Set after the heading, which leaves its own bold font behind; paintRow() sets just the pen.
    painter.setFont(m_detailFont);
    for (int row = page.firstRow; row < page.firstRow + page.rowCount; ++row) {
        paintRow(painter, row, top);
        // A row moves the position by its measured line count, so a wrapped text pushes the next
        // row further down.
        top += m_bands.rowHeight(m_lines.at(row));
    }
    paintFooter(painter, page.number);
    painter.restore();
}

void ReportDocument::paintTitle(QPainter& painter) const {
    painter.setFont(m_titleFont);
    painter.setPen(TitleColour);
    painter.drawText(QRectF(0, 0, contentRect().width(), m_titleTextHeight),
                     Qt::AlignHCenter | Qt::TextWordWrap, m_title);
}

void ReportDocument::paintHeading(QPainter& painter, double top) const {
    const double height = QFontMetricsF(m_headingFont).lineSpacing();
    painter.setFont(m_headingFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(dateLeft(), top, m_textLeft, height), Qt::AlignLeft,
                     QStringLiteral("Datum"));
    painter.drawText(QRectF(m_textLeft, top, m_textWidth, height), Qt::AlignLeft,
                     QStringLiteral("Informační text"));
    painter.drawText(QRectF(0, top, amountRight(), height), Qt::AlignRight,
                     QStringLiteral("Částka"));
    // Halfway into the gap under the heading: 1 mm of the 2 mm.
    const double rule = top + height + unitsOfMm(HeadingGapMm) / 2;
    painter.setPen(QPen(Qt::black, unitsOfMm(RuleWidthMm)));
    painter.drawLine(QPointF(0, rule), QPointF(amountRight(), rule));
}

void ReportDocument::paintRow(QPainter& painter, int row, double top) const {
    const double height = m_bands.lineHeight;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(dateLeft(), top, m_textLeft, height), Qt::AlignLeft, m_dates.at(row));
    painter.drawText(QRectF(0, top, amountRight(), height), Qt::AlignRight, m_amounts.at(row));
    // The date and amount above sit on the row's first line even when the text takes several.
    if (m_lines.at(row) == 1) {
        painter.drawText(QRectF(m_textLeft, top, m_textWidth, height), Qt::AlignLeft,
                         m_texts.at(row));
        return;
    }
    // Wrapped exactly as it was measured.
    QTextLayout layout(m_texts.at(row), m_detailFont);
    layOut(layout, m_textWidth);
    layout.draw(&painter, QPointF(m_textLeft, top));
}

void ReportDocument::paintFooter(QPainter& painter, int pageNumber) const {
    const double height = m_bands.lineHeight;
    const double top = m_bands.pageHeight - height;
    // The footer band is its gap followed by one line of text, and the rule runs through the
    // middle of that gap: 1.5 mm below the band's top and 1.5 mm above the text.
    const double rule = m_bands.pageHeight - m_bands.footerHeight + unitsOfMm(FooterGapMm) / 2;
    painter.setPen(QPen(Qt::black, unitsOfMm(RuleWidthMm)));
    painter.drawLine(QPointF(0, rule), QPointF(amountRight(), rule));
    painter.setFont(m_detailFont);
    painter.drawText(QRectF(0, top, amountRight(), height), Qt::AlignLeft, m_printDate);
    painter.drawText(QRectF(0, top, amountRight(), height), Qt::AlignRight, pageText(pageNumber));
}

} // namespace zlatkor
