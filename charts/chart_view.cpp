/*
 * Shows one chart at a time and turns mouse actions on it into zooming, hints and signals.
 * showPicture replaces the whole chart, then hangs a new overlay, the hover connections and the
 * monochrome effect on it, since the old ones went with the old chart. Monochrome, gradient end
 * and drag permission live in the view and so outlast a chart.
 */
#include "charts/chart_view.h"

#include "charts/chart_overlay.h"
#include "storage/formatting.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QGraphicsColorizeEffect>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolTip>

#include <algorithm>

namespace zlatkor {

namespace {

// Horizontal and vertical pixels added together: a release 2 right and 2 down of the press is
// still a click, 3 right and 2 down is a drag.
constexpr int DragThreshold = 4;

} // namespace

QString pointHint(const ChartPoint& point) {
    QStringList lines;
    if (!point.text.isEmpty())
        lines << point.text;
    if (point.date.isValid())
        lines << formatDate(point.date);
    lines << formatTotal(point.amount);
    return lines.join(QLatin1Char('\n'));
}

ChartView::ChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setToolTip(QStringLiteral("Graf"));
    setFrameShape(QFrame::NoFrame);
}

ChartView::~ChartView() = default;

void ChartView::showPicture(const ChartPicture& picture) {
    m_picture = picture;
    BuiltChart built = buildChart(picture, m_gradientEnd);
    QChart* old = chart();
    setChart(built.chart.release());
    // setChart gives the previous chart back to the caller, so it has to be deleted here. Its
    // series and overlay go with it; m_built and m_overlay point to them until they are replaced
    // below.
    delete old;
    m_built = std::move(built);
    m_overlay = new ChartOverlay(chart(), m_built.series, picture.series, m_built.ordered);
    connectHints();
    setMonochrome(m_monochrome);
}

// All three series kinds end at an index into m_built.ordered. The connections belong to the
// series and vanish with it, so every new chart needs them anew.
void ChartView::connectHints() {
    if (auto* line = qobject_cast<QLineSeries*>(m_built.series)) {
        connect(line, &QLineSeries::hovered, this, [this](const QPointF& at, bool over) {
            if (!over)
                return;
            // The nearest point by its x: dates in msecs, or month numbers from 0.
            const ChartPoints& points = m_built.ordered;
            // Stays -1 for a series without points, which showPointHint ignores.
            int best = -1;
            double bestDistance = 0;
            const auto* series = static_cast<QLineSeries*>(m_built.series);
            for (int i = 0; i < series->count() && i < points.size(); ++i) {
                const double d = std::abs(series->at(i).x() - at.x());
                if (best < 0 || d < bestDistance) {
                    best = i;
                    bestDistance = d;
                }
            }
            showPointHint(best);
        });
    } else if (auto* bars = qobject_cast<QBarSeries*>(m_built.series)) {
        connect(bars, &QBarSeries::hovered, this, [this](bool over, int index, QBarSet*) {
            if (over)
                showPointHint(index);
        });
    } else if (auto* pie = qobject_cast<QPieSeries*>(m_built.series)) {
        connect(pie, &QPieSeries::hovered, this, [this, pie](QPieSlice* slice, bool over) {
            if (over)
                showPointHint(int(pie->slices().indexOf(slice)));
        });
    }
}

void ChartView::showPointHint(int index) {
    // Also catches the -1 that indexOf gives for an unknown slice.
    if (index >= 0 && index < m_built.ordered.size())
        QToolTip::showText(QCursor::pos(), pointHint(m_built.ordered[index]), this);
}

void ChartView::zoomToPercent(int percent) {
    // Resetting first makes the percentage absolute: 120 followed by 140 shows 1.4 times the size,
    // not 1.68.
    chart()->zoomReset();
    if (percent != 100 && percent > 0)
        chart()->zoom(percent / 100.0);
}

void ChartView::resetZoom() {
    chart()->zoomReset();
}

bool ChartView::isZoomed() const {
    return chart()->isZoomed();
}

void ChartView::setZoomAllowed(bool allowed) {
    m_zoomAllowed = allowed;
    setRubberBand(allowed ? QChartView::RectangleRubberBand : QChartView::NoRubberBand);
}

void ChartView::setMonochrome(bool on) {
    m_monochrome = on;
    if (!on) {
        // Qt deletes the installed effect when it is replaced or set to null, so no pointer to it
        // is kept.
        chart()->setGraphicsEffect(nullptr);
        return;
    }
    // Qt greys the picture, then screens it with the colour: black leaves the greys alone.
    auto* grey = new QGraphicsColorizeEffect;
    grey->setColor(QColor(Qt::black));
    grey->setStrength(1.0);
    chart()->setGraphicsEffect(grey);
}

void ChartView::setGradientEnd(const QColor& end) {
    // Remembered for the next showPicture, then applied to the chart on show.
    m_gradientEnd = end;
    setBackgroundGradient(*chart(), end);
}

QImage ChartView::pictureImage() const {
    // Grabs the widget as painted, so overlay, zoom and monochrome are included; RGB32 leaves no
    // transparency.
    return viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    m_pressedAt = event->pos();
    if (event->button() == Qt::RightButton) {
        event->accept(); // the right button opens the window's menu, it never zooms out
        return;
    }
    QChartView::mousePressEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    // QChartView zooms out when the right button is released, so this event must not reach it.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    const bool dragged = m_zoomAllowed && event->button() == Qt::LeftButton &&
                         (event->pos() - m_pressedAt).manhattanLength() > DragThreshold;
    // The base class does the zooming here; the signal follows it, so that receivers find the
    // chart already zoomed.
    QChartView::mouseReleaseEvent(event);
    if (dragged)
        emit dragZoomed();
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

} // namespace zlatkor
