/*
 * Builds the QChart for a ChartPicture: buildChart sorts the points, styles the chart, lets one
 * helper per series kind add the series with its axes, and returns chart, active series and sorted
 * points together. A point's position in that sorted list links it to its bar, slice or line point
 * and to its bottom label, so all of them must be fed the same list. Series and axes are added to
 * the chart before they are attached to each other. The amount axis and the point-number axis
 * recompute their ticks or labels whenever their range changes, which keeps them readable after
 * zooming.
 */
#include "charts/chart_picture.h"

#include "storage/formatting.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zlatkor {

namespace {

const QDate NoDate(1899, 12, 30); // what a date field without a date held

// Sorting and plotting both go through this substitute, so an undated point has the same place in
// the list as on the time axis.
QDate drawnDate(const QDate& date) {
    return date.isValid() ? date : NoDate;
}

// For plotting only: marks and hints format the Money itself.
double valueOf(Money amount) {
    return amount.toDouble();
}

// The style hint picks a sans-serif substitute where Arial is not installed.
QFont titleFont() {
    QFont font(QStringLiteral("Arial"), 13, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Expects low <= high and finite values; valueRange takes care of the case without points. The
// chart owns the returned axis.
QValueAxis* amountAxis(QChart& chart, double low, double high) {
    auto* axis = new QValueAxis;
    // With the chart's numbers localised, Qt formats "%g" by the Czech locale: grouped with
    // a blank, decimal comma, no trailing zeros.
    axis->setLabelFormat(QStringLiteral("%.12gKč"));
    // An axis of no length has no scale: a single amount of 500 gets 499 to 501.
    if (low == high) {
        low -= 1;
        high += 1;
    }
    axis->setRange(low, high);
    axis->setTickCount(7);
    // Widens the range outward to round ends, using the range and tick count set above; roundTicks
    // must follow, as it reads the widened range.
    axis->applyNiceNumbers();
    roundTicks(*axis);
    // roundTicks changes the ticks and not the range, so this slot does not trigger itself.
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis] { roundTicks(*axis); });
    chart.addAxis(axis, Qt::AlignLeft);
    return axis;
}

// Starting from the infinities lets the first point set both ends: 300 and 500 give 300 to 500, or
// 0 to 500 with zero included.
std::pair<double, double> valueRange(const ChartPoints& points, bool withZero) {
    double low = withZero ? 0 : INFINITY, high = withZero ? 0 : -INFINITY;
    for (const ChartPoint& p : points) {
        low = std::min(low, valueOf(p.amount));
        high = std::max(high, valueOf(p.amount));
    }
    // Without points the infinities would reach the axis. With zero included the result is 0 to 0,
    // which amountAxis widens.
    if (points.isEmpty() && !withZero)
        return {0, 1};
    return {low, high};
}

// Room above and below for the value marks.
std::pair<double, double> withMarkRoom(std::pair<double, double> range) {
    // A side that ends at 0 gets no room: 0 to 1000 becomes 0 to 1080, while -200 to 800 becomes
    // -280 to 880.
    const double span = std::max(range.second - range.first, 1.0);
    return {range.first < 0 ? range.first - span * 0.08 : range.first,
            range.second > 0 ? range.second + span * 0.08 : range.second};
}

// Point numbers along the bottom, labelled with dates or month names, whatever is visible.
// Dates are wider than month names: fewer of them fit.
QCategoryAxis* indexAxis(QChart& chart, const ChartPicture& picture, const ChartPoints& points,
                         bool grid) {
    const QStringList texts = indexTexts(picture, points);
    const int most = picture.year ? 12 : 9;
    auto* axis = new QCategoryAxis;
    axis->setStartValue(-0.5);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setGridLineVisible(grid);
    // Each point takes one unit around its number, so 12 points span -0.5 to 11.5 and the first
    // column is not cut at the edge. The minimum of 1 keeps the range from collapsing without
    // points.
    axis->setRange(-0.5, std::max(int(texts.size()), 1) - 0.5);
    relabelIndexAxis(*axis, texts, most);
    // The slot holds its own copy of the texts, as it runs long after the caller's list is gone.
    QObject::connect(axis, &QCategoryAxis::rangeChanged, axis,
                     [axis, texts, most] { relabelIndexAxis(*axis, texts, most); });
    chart.addAxis(axis, Qt::AlignBottom);
    return axis;
}

QAbstractSeries* addDateLine(QChart& chart, const ChartPoints& points) {
    auto* series = new QLineSeries;
    QList<QPointF> xy;
    xy.reserve(points.size());
    qint64 first = 0, last = 0;
    // Local midnight takes the time zone rules each time: once per date, as many rows share one.
    QDate date;
    qint64 dayAt = 0;
    for (const ChartPoint& p : points) {
        if (xy.isEmpty() || drawnDate(p.date) != date) {
            date = drawnDate(p.date);
            dayAt = date.startOfDay().toMSecsSinceEpoch();
        }
        const qint64 at = dayAt;
        first = xy.isEmpty() ? at : std::min(first, at);
        last = xy.isEmpty() ? at : std::max(last, at);
        xy << QPointF(double(at), valueOf(p.amount));
    }
    // Hands over all points at once; appending them singly would signal a change for each.
    series->replace(xy);
    chart.addSeries(series);
    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("d.M.yyyy"));
    dates->setTickCount(8);
    const qint64 day = 24 * 3600 * 1000;
    // Without points the axis still needs a place: 1 January of LedgerYear.
    if (xy.isEmpty())
        first = last = QDate(LedgerYear, 1, 1).startOfDay().toMSecsSinceEpoch();
    // Points that all share one date would give a range of no length, so it grows by 24 hours on
    // both sides.
    dates->setRange(QDateTime::fromMSecsSinceEpoch(first - (first == last ? day : 0)),
                    QDateTime::fromMSecsSinceEpoch(last + (first == last ? day : 0)));
    chart.addAxis(dates, Qt::AlignBottom);
    series->attachAxis(dates);
    return series;
}

// The x of a point is its index, matching the point numbers of indexAxis.
QAbstractSeries* addMonthLine(QChart& chart, const ChartPicture& picture,
                              const ChartPoints& points) {
    auto* series = new QLineSeries;
    for (int i = 0; i < points.size(); ++i)
        series->append(i, valueOf(points[i].amount));
    chart.addSeries(series);
    series->attachAxis(indexAxis(chart, picture, points, true));
    return series;
}

// Both helpers create a QLineSeries and attach its bottom axis, which is what makes the cast below
// valid. The amount axis follows here, without forcing zero into view.
QAbstractSeries* addLine(QChart& chart, const ChartPicture& picture, const ChartPoints& points) {
    QAbstractSeries* series =
        picture.year ? addMonthLine(chart, picture, points) : addDateLine(chart, points);
    auto* line = static_cast<QLineSeries*>(series);
    line->setPen(QPen(SeriesRed, 2));
    line->setPointsVisible(false);
    series->attachAxis(
        amountAxis(chart, valueRange(points, false).first, valueRange(points, false).second));
    return series;
}

QAbstractSeries* addColumns(QChart& chart, const ChartPicture& picture, const ChartPoints& points) {
    auto* set = new QBarSet(QString());
    QList<qreal> values;
    values.reserve(points.size());
    for (const ChartPoint& p : points)
        values << valueOf(p.amount);
    // One set with one value per point: the bar index reported on hovering is therefore the
    // point's index.
    set->append(values);
    auto* series = new QBarSeries;
    series->append(set);
    if (picture.series == ChartSeries::Bar) {
        // The overlay draws the columns with their depth; these only answer the mouse.
        series->setBarWidth(0.65);
        set->setBrush(Qt::NoBrush);
        set->setPen(Qt::NoPen);
    } else {
        // Full width makes neighbouring columns touch, so together they form the area. The outline
        // is kept up to 200 points and dropped from 201.
        series->setBarWidth(1.0);
        set->setBrush(SeriesRed);
        set->setPen(points.size() > 200 ? QPen(Qt::NoPen) : QPen(SeriesRed.darker(160), 1));
    }
    chart.addSeries(series);
    series->attachAxis(indexAxis(chart, picture, points, false));
    // Columns grow from 0, so 0 has to be within the range even when all amounts lie far from it.
    const auto range = withMarkRoom(valueRange(points, true));
    series->attachAxis(amountAxis(chart, range.first, range.second));
    return series;
}

const QColor PieColours[] = {
    QColor(255, 0, 0),     QColor(0, 128, 0),     QColor(255, 255, 0), QColor(0, 0, 255),
    QColor(255, 255, 255), QColor(128, 128, 128), QColor(255, 0, 255), QColor(0, 128, 128),
    QColor(0, 0, 128),     QColor(128, 0, 0),     QColor(0, 255, 0),   QColor(128, 128, 0),
    QColor(128, 0, 128),   QColor(192, 192, 192), QColor(0, 255, 255), QColor(255, 128, 64)};

// Pie and shadow both take their size from here, so the two discs match.
QPieSeries* pieSeries() {
    auto* series = new QPieSeries;
    series->setPieSize(0.62);
    return series;
}

QAbstractSeries* addPie(QChart& chart, const ChartPoints& points) {
    double magnitude = 0;
    for (const ChartPoint& p : points)
        magnitude += std::fabs(valueOf(p.amount));
    QPieSeries* pie = pieSeries();
    // With no points or only zero amounts there is nothing to divide: the pie stays empty and
    // casts no shadow, but is still added as the active series.
    if (magnitude > 0) {
        // The grey shadow: one slice behind the pie, a little lower and to the right.
        QPieSeries* shadow = pieSeries();
        shadow->setHorizontalPosition(0.512);
        shadow->setVerticalPosition(0.52);
        QPieSlice* disc = shadow->append(QString(), 1);
        disc->setBrush(QColor(128, 128, 128));
        disc->setPen(Qt::NoPen);
        // Added before the pie, so it lies beneath it.
        chart.addSeries(shadow);
        // A pie has no negative slices: each draws its amount's size; the mark keeps the sign.
        QList<QPieSlice*> slices;
        slices.reserve(points.size());
        const int colours = int(std::size(PieColours));
        // Zero amounts get a slice too, which keeps slice i belonging to point i. Amounts of -300
        // and 100 take three quarters and one quarter of the disc.
        for (int i = 0; i < points.size(); ++i) {
            auto* slice = new QPieSlice(QString(), std::fabs(valueOf(points[i].amount)));
            // The colours start over after the 16th slice.
            slice->setBrush(PieColours[i % colours]);
            slice->setPen(points.size() > 500 ? QPen(Qt::NoPen) : QPen(Qt::black, 0.5));
            slices << slice;
        }
        pie->append(slices);
    }
    chart.addSeries(pie);
    return pie;
}

} // namespace

ChartPoints drawingOrder(const ChartPicture& picture) {
    // Sorts a copy; the picture keeps the table's order.
    ChartPoints points = picture.points;
    if (picture.series != ChartSeries::Pie)
        std::stable_sort(points.begin(), points.end(),
                         [](const ChartPoint& a, const ChartPoint& b) {
                             return drawnDate(a.date) < drawnDate(b.date);
                         });
    return points;
}

void setBackgroundGradient(QChart& chart, const QColor& end) {
    // In object mode the coordinates run from 0 to 1 over the chart's own box, with y 1 at the
    // bottom, so the gradient fits any size.
    QLinearGradient gradient(0, 1, 0, 0);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, GradientStart);
    gradient.setColorAt(1, end);
    chart.setBackgroundBrush(gradient);
}

// The result owns the chart, and through it the series and axes; built.series is valid only as
// long as that chart lives.
BuiltChart buildChart(const ChartPicture& picture, const QColor& gradientEnd) {
    BuiltChart built;
    built.chart = std::make_unique<QChart>();
    QChart& chart = *built.chart;
    chart.legend()->hide();
    chart.setTitle(picture.title);
    chart.setTitleFont(titleFont());
    chart.setTitleBrush(TitleColour);
    chart.setLocale(QLocale());
    chart.setLocalizeNumbers(true);
    chart.setBackgroundRoundness(0);
    chart.setMargins(QMargins(10, 6, 28, 10));
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    setBackgroundGradient(chart, gradientEnd);
    built.ordered = drawingOrder(picture);
    switch (picture.series) {
    case ChartSeries::Line:
        built.series = addLine(chart, picture, built.ordered);
        break;
    case ChartSeries::Area:
    case ChartSeries::Bar:
        built.series = addColumns(chart, picture, built.ordered);
        break;
    case ChartSeries::Pie:
        built.series = addPie(chart, built.ordered);
        break;
    }
    // Has to follow the switch, which creates the axes. A pie has none, so nothing happens for it.
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsColor(Qt::black);
        axis->setLinePen(QPen(WallColour, 2));
        axis->setGridLineColor(QColor(255, 255, 255, 110));
    }
    return built;
}

QString markText(Money amount) {
    return formatGroupedUpTo(amount, 3, QLocale());
}

// A row without text is marked by its amount alone, with no leading colon.
QString pieMarkText(const ChartPoint& point) {
    return point.text.isEmpty() ? markText(point.amount)
                                : point.text + QStringLiteral(": ") + markText(point.amount);
}

// Empty texts stay in the list, so a position in it is still the point's number.
QStringList indexTexts(const ChartPicture& picture, const ChartPoints& ordered) {
    QStringList texts;
    texts.reserve(ordered.size());
    for (const ChartPoint& p : ordered)
        texts << (picture.year ? p.text : formatDate(p.date, QLocale()));
    return texts;
}

QVector<AxisLabel> indexLabels(const QStringList& texts, int first, int last, int most) {
    QVector<AxisLabel> labels;
    // The visible range may reach beyond the points; only existing ones can be labelled.
    first = std::max(first, 0);
    last = std::min(last, int(texts.size()) - 1);
    if (last < first || most <= 0)
        return labels;
    // The step may be fractional and is cut to an index at each stop: 10 points with at most 4
    // labels give a step of 2.5 and the points 0, 2, 5 and 7.
    const double step = std::max(1.0, double(last - first + 1) / most);
    for (double at = first; at <= last; at += step) {
        const int index = int(at);
        const QString& text = texts[index];
        // The axis needs distinct labels; a text already there is not repeated.
        const bool taken = std::any_of(labels.begin(), labels.end(),
                                       [&](const AxisLabel& l) { return l.text == text; });
        // A skipped label is not replaced by a neighbour's, so fewer than `most` may come out.
        if (!text.isEmpty() && !taken)
            labels << AxisLabel{index, text};
    }
    return labels;
}

void relabelIndexAxis(QCategoryAxis& axis, const QStringList& texts, int most) {
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    // Only whole point numbers inside the range count: -0.5 to 11.5 gives 0 to 11. Zoomed in
    // between two points, first exceeds last and no label is set.
    const int first = int(std::ceil(axis.min()));
    const int last = int(std::floor(axis.max()));
    // The axis takes categories only with rising end values, the order indexLabels delivers. The
    // end value is where the label stands.
    for (const AxisLabel& label : indexLabels(texts, first, last, most))
        axis.append(label.text, label.index);
}

double niceTickStep(double span, int ticks) {
    // Written as a negation so that NaN is caught as well as zero and negative spans; the
    // logarithm below needs a positive number.
    if (!(span > 0) || ticks <= 0)
        return 1;
    // A span of 1000 with 6 ticks gives 166.7 and the power 100: 1 x 100 is too small, so the step
    // is 200.
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power)
            return factor * power;
    }
    // Reached when raw lies above 5 times the power: 700 becomes 1000.
    return 10 * power;
}

void roundTicks(QValueAxis& axis) {
    // Anchor and interval take effect only with dynamic ticks. Anchoring at 0 puts a tick on zero
    // whenever it is visible.
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(niceTickStep(axis.max() - axis.min(), 6));
}

} // namespace zlatkor
