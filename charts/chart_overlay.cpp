/*
 * Paints over a Qt chart what the series do not draw themselves: walls, columns with depth and
 * boxed value marks. paint chooses by series kind: a pie gets marks only, a line flat walls only,
 * and the other kinds walls first, then deep columns for Bar, then the marks on top. Column
 * positions are mapped from the chart at each paint, so the signals connected in the constructor
 * need only ask for a repaint when the plot, a value axis or the size changes. drawMark compares
 * each box with those already in the taken list and leaves out one that would overlap.
 */
#include "charts/chart_overlay.h"

#include <QAbstractAxis>
#include <QBarSeries>
#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zlatkor {

namespace {

const QColor MarkYellow(255, 255, 128); // the value marks of the columns
const QColor MarkSilver(192, 192, 192); // the pie's marks
constexpr double WallThickness = 5;
constexpr double MinWallDepth = 8;

QFont markFont() {
    QFont font(QStringLiteral("Arial"), 8);
    // Where Arial is missing, the hint makes Qt look for another sans serif font.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

// The points must come in the order of the series, since point i is drawn at column i and paired
// with slice i.
ChartOverlay::ChartOverlay(QChart* chart, QAbstractSeries* series, ChartSeries kind,
                           ChartPoints ordered)
    : QGraphicsObject(chart), m_chart(chart), m_series(series), m_kind(kind),
      m_points(std::move(ordered)) {
    setZValue(1000); // above the series, the axes and their labels
    // Mouse clicks pass through to the chart below, although this item covers all of it.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    connect(chart, &QChart::plotAreaChanged, this, [this] { update(); });
    // Only axes already attached to the chart are connected, so the axes have to be in place
    // before the overlay is created.
    for (QAbstractAxis* axis : chart->axes()) {
        if (auto* values = qobject_cast<QValueAxis*>(axis))
            connect(values, &QValueAxis::rangeChanged, this, [this] { update(); });
    }
    connect(chart, &QGraphicsWidget::geometryChanged, this, [this] {
        // boundingRect follows the chart's rect, so the scene has to be told that this item's
        // extent changes too.
        prepareGeometryChange();
        update();
    });
}

QRectF ChartOverlay::boundingRect() const {
    return m_chart->rect();
}

// The depth grows with the slot up to a limit: a slot of 40 gives 10, and from 88 upwards it stays
// 22.
double ChartOverlay::depthFor(double slot) {
    // A quarter of the column slot: the 65 % wide column leaves room for it before the next.
    return std::clamp(slot * 0.25, 0.0, 22.0);
}

// Two mapped points are enough because both axes are taken as linear: column i is centred at
// firstCentre + i * slot, and amount v lies at zeroY + v * perUnit. perUnit is normally negative,
// as y grows downwards: with zeroY 300 and perUnit -0.1, an amount of 1000 lies at 200.
ChartOverlay::ColumnGeometry ChartOverlay::columnGeometry() const {
    ColumnGeometry g;
    const QPointF origin = m_chart->mapToPosition(QPointF(0, 0), m_series);
    const QPointF next = m_chart->mapToPosition(QPointF(1, 1), m_series);
    g.firstCentre = origin.x();
    g.slot = next.x() - origin.x();
    g.zeroY = origin.y();
    g.perUnit = next.y() - origin.y();
    const auto* bars = qobject_cast<QBarSeries*>(m_series);
    // barWidth is a share of the slot; a series that is not a QBarSeries counts as filling it.
    g.width = g.slot * (bars ? bars->barWidth() : 1.0);
    return g;
}

void ChartOverlay::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing, true);
    // Starts again at each paint, so the count tells how many marks the latest paint drew.
    m_marksDrawn = 0;
    if (m_kind == ChartSeries::Pie) {
        drawPieMarks(p);
        return;
    }
    const bool columns = m_kind != ChartSeries::Line;
    const ColumnGeometry g = columns ? columnGeometry() : ColumnGeometry();
    const double depth = m_kind == ChartSeries::Bar ? depthFor(g.slot) : 0;
    // Walls keep a depth of at least 8 when the columns are shallower: a slot of 20 gives columns
    // of 5 but walls of 8. A depth of 0 asks drawWalls for the flat strips.
    drawWalls(p, m_kind == ChartSeries::Bar ? std::max(depth, MinWallDepth) : 0);
    if (!columns)
        return;
    p.save();
    const QRectF plot = m_chart->plotArea();
    // Tops and sides reach up and to the right of the plot by the depth, so the clip is widened
    // there; at the left and bottom it still cuts off columns that run out of the plot.
    p.setClipRect(plot.adjusted(0, -depth - 1, depth + 1, 0));
    if (m_kind == ChartSeries::Bar)
        drawDeepColumns(p, g, depth);
    p.restore();
    p.save();
    // Marks may stand outside the plot, above the highest column or below the lowest, so they get
    // a wider clip than the columns.
    p.setClipRect(plot.adjusted(-4, -depth - 24, depth + 24, 24));
    drawColumnMarks(p, g, depth);
    p.restore();
}

// Left and bottom walls: flat strips along the axes, slabs reaching back in 3D.
void ChartOverlay::drawWalls(QPainter& p, double depth) const {
    const QRectF plot = m_chart->plotArea();
    p.setPen(QPen(WallColour.darker(130), 1));
    p.setBrush(WallColour);
    if (depth <= 0) {
        // Inside the plot, clear of the axis labels.
        p.drawRect(QRectF(plot.left(), plot.top(), WallThickness, plot.height()));
        p.drawRect(QRectF(plot.left(), plot.bottom() - WallThickness, plot.width(), WallThickness));
        return;
    }
    // The floor's front edge lies inside the plot: below it the bottom axis has its labels,
    // whose accents (Ú, Č, Ř) an edge there would cover.
    const QPointF back(depth, -depth);
    // Moves the floor's front edge up by the wall thickness, so that the slab ends at the plot's
    // bottom line.
    const QPointF edge(0, WallThickness);
    const QPointF bl = plot.bottomLeft(), br = plot.bottomRight(), tl = plot.topLeft();
    p.setBrush(WallColour.lighter(115));
    p.drawPolygon(QPolygonF({bl - edge, br - edge, br - edge + back, bl - edge + back})); // floor
    p.setBrush(WallColour);
    p.drawPolygon(QPolygonF({tl, bl, bl + back, tl + back})); // left wall
    p.setBrush(WallColour.darker(140));
    p.drawRect(QRectF(bl - edge, QSizeF(plot.width(), WallThickness))); // floor's front edge
}

void ChartOverlay::drawDeepColumns(QPainter& p, const ColumnGeometry& g, double depth) const {
    const QRectF plot = m_chart->plotArea();
    const QPointF back(depth, -depth);
    // On columns narrower than 4 pixels an outline would hide most of the fill.
    const bool outline = g.width >= 4;
    p.setPen(outline ? QPen(QColor(110, 0, 0), 0.8) : QPen(Qt::NoPen));
    for (int i = 0; i < m_points.size(); ++i) {
        const double centre = g.firstCentre + i * g.slot;
        // Columns out of view, as after zooming in, are skipped; a full column width is allowed as
        // margin so that partly visible ones are still drawn.
        if (centre + g.width < plot.left() || centre - g.width > plot.right() + depth)
            continue;
        const double valueY = g.zeroY + m_points[i].amount.toDouble() * g.perUnit;
        // Taking the smaller and larger y keeps the rectangle valid for negative amounts, whose
        // columns hang below the zero line.
        const QRectF front(QPointF(centre - g.width / 2, std::min(valueY, g.zeroY)),
                           QPointF(centre + g.width / 2, std::max(valueY, g.zeroY)));
        QLinearGradient shade(front.topLeft(), front.topRight());
        shade.setColorAt(0, QColor(255, 96, 96));
        shade.setColorAt(1, QColor(196, 0, 0));
        p.setBrush(shade);
        p.drawRect(front);
        // With less than a pixel of depth there is no top or side face to show.
        if (depth < 1)
            continue;
        p.setBrush(QColor(255, 150, 150));
        p.drawPolygon(QPolygonF(
            {front.topLeft(), front.topRight(), front.topRight() + back, front.topLeft() + back}));
        p.setBrush(QColor(140, 0, 0));
        p.drawPolygon(QPolygonF({front.topRight(), front.bottomRight(), front.bottomRight() + back,
                                 front.topRight() + back}));
    }
}

void ChartOverlay::drawColumnMarks(QPainter& p, const ColumnGeometry& g, double depth) {
    const QRectF plot = m_chart->plotArea();
    QVector<QRectF> taken;
    for (int i = 0; i < m_points.size(); ++i) {
        // Half the depth moves the mark over the middle of the column's top face.
        const double centre = g.firstCentre + i * g.slot + depth / 2;
        if (centre < plot.left() || centre > plot.right() + depth)
            continue;
        const double amount = m_points[i].amount.toDouble();
        const double valueY = g.zeroY + amount * g.perUnit;
        const double gap = 10;
        // A positive mark points at the back edge of the top face, a negative one at the column's
        // lower end. With depth 10, a column top at 200 gives anchor 190 and mark 180; a negative
        // column ending at 320 gives 320 and 330.
        const QPointF anchor(centre, amount >= 0 ? valueY - depth : valueY);
        const QPointF at(centre, amount >= 0 ? anchor.y() - gap : anchor.y() + gap);
        // Only the last mark can touch the next one: marks go from left to right.
        if (drawMark(p, markText(m_points[i].amount), anchor, at, MarkYellow, taken))
            taken = {taken.last()};
    }
}

void ChartOverlay::drawPieMarks(QPainter& p) {
    const auto* pie = qobject_cast<QPieSeries*>(m_series);
    if (!pie || pie->slices().isEmpty())
        return;
    const QRectF plot = m_chart->plotArea();
    // The pie's size is a share of the shorter side: a plot of 400 x 300 with size 0.7 gives a
    // radius of 105.
    const double radius = std::min(plot.width(), plot.height()) * pie->pieSize() / 2;
    const QPointF centre(plot.left() + plot.width() * pie->horizontalPosition(),
                         plot.top() + plot.height() * pie->verticalPosition());
    QVector<QRectF> taken;
    const QList<QPieSlice*> slices = pie->slices();
    // The balance first, then the larger slices: when marks would cover each other, the small
    // slices go without.
    QVector<int> order;
    // Stops at the shorter of the two lists, since a mark needs both the slice and its point.
    for (int i = 0; i < slices.size() && i < m_points.size(); ++i) {
        if (slices[i]->angleSpan() >= 2.5) // a thinner slice has no room to point at
            order << i;
    }
    // The stable sort keeps slices of equal span in their order round the pie, so the choice of
    // marks does not vary between paints.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool balanceA = m_points[a].text == balanceText();
        const bool balanceB = m_points[b].text == balanceText();
        if (balanceA != balanceB)
            return balanceA;
        return slices[a]->angleSpan() > slices[b]->angleSpan();
    });
    for (int i : std::as_const(order)) {
        const double angle =
            qDegreesToRadians(slices[i]->startAngle() + slices[i]->angleSpan() / 2);
        // Pie angles run clockwise from twelve o'clock while y grows downwards, hence sine for x
        // and minus cosine for y: 90 degrees gives (1, 0), straight to the right.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        // A mark that would cover another tries once more further out.
        const QPointF edge = centre + direction * radius;
        const QString text = pieMarkText(m_points[i]);
        // The first try is 22 beyond the rim and the second 48; if that fails too, the slice stays
        // without a mark.
        if (!drawMark(p, text, edge, centre + direction * (radius + 22), MarkSilver, taken))
            drawMark(p, text, edge, centre + direction * (radius + 48), MarkSilver, taken);
    }
}

// A mark box around `at` with a line from `anchor`; left out when it would cover another.
bool ChartOverlay::drawMark(QPainter& p, const QString& text, const QPointF& anchor,
                            const QPointF& at, const QColor& back, QVector<QRectF>& taken) {
    p.setFont(markFont());
    const QFontMetricsF metrics(p.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
    QRectF box(QPointF(0, 0), size);
    box.moveCenter(at);
    // A box to the side of its anchor is placed wholly beyond the line's end, away from the pie.
    // Within one pixel it stays centred, as the column marks do.
    if (at.x() < anchor.x() - 1)
        box.moveRight(at.x());
    else if (at.x() > anchor.x() + 1)
        box.moveLeft(at.x());
    if (at.y() < anchor.y())
        box.moveBottom(std::min(box.bottom(), at.y() + size.height() / 2));
    // Long texts stay inside the picture.
    const QRectF inside = m_chart->rect().adjusted(2, 2, -2, -2);
    if (box.left() < inside.left())
        box.moveLeft(inside.left());
    if (box.right() > inside.right())
        box.moveRight(inside.right());
    // Checked before anything is painted, so a refused mark leaves neither a line nor a box; the 2
    // pixel margin keeps neighbours visibly apart.
    for (const QRectF& other : std::as_const(taken)) {
        if (other.adjusted(-2, -2, 2, 2).intersects(box))
            return false;
    }
    p.setPen(QPen(Qt::black, 0.8));
    // The line comes before the box, which then covers the end that runs into it.
    p.drawLine(anchor, at);
    p.setBrush(back);
    p.drawRect(box);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
    // The caller's list grows only with boxes really drawn, so a mark left out does not block
    // later ones.
    taken << box;
    ++m_marksDrawn;
    return true;
}

} // namespace zlatkor
