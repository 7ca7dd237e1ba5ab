// Chart picture: the Qt chart of one set of points in the look of the chart window.
#pragma once

#include "charts/module/chart_fills.h"
#include "charts/module/chart_kinds.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>

class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QValueAxis;

namespace zlatkor {

// What the chart window draws: one series over its points.
struct ChartPicture {
    ChartSeries series = ChartSeries::Area;
    bool year = false; // month names on the bottom axis instead of dates
    QString title;
    ChartPoints points;
};

// The points in the order the series draws them: ascending by date for the line, area and bar
// series (stable; a row without a date counts as 30.12.1899, as the program always took it),
// the table's order for the pie.
ChartPoints drawingOrder(const ChartPicture& picture);

// The background gradient from the bottom up, from blue to `end` (grey at first).
inline const QColor GradientStart(0, 168, 249);
inline const QColor GradientEndFirst(218, 218, 218);
inline const QColor WallColour(0, 153, 0);
inline const QColor TitleColour(0, 0, 128);
inline const QColor SeriesRed(255, 0, 0);

// The chart and what its decorations need: the one active series and its points in drawing
// order (the pie's slices follow the points one by one).
struct BuiltChart {
    std::unique_ptr<QChart> chart;
    QAbstractSeries* series = nullptr; // owned by the chart
    ChartPoints ordered;
};

// Builds the chart: one active series, the left axis "#,##0.###Kč", the bottom axis
// "d.M.yyyy" (or month names), title, no legend. The decorations Qt Charts lacks (3D depth,
// value marks, walls, the pie's shadow is a series of its own) come from ChartOverlay.
BuiltChart buildChart(const ChartPicture& picture, const QColor& gradientEnd);
void setBackgroundGradient(QChart& chart, const QColor& end);

// Pattern "#,##0.###" of the value marks, Czech grouping.
QString markText(Money amount);
// The pie's mark: the row's text and its signed amount.
QString pieMarkText(const ChartPoint& point);
// Labels of the bottom axis of the columns and the year: of `texts` (one a point), those of the
// points `first` … `last`, at most `most` distinct ones evenly spread; empty texts left out.
struct AxisLabel {
    int index;
    QString text;
};
QVector<AxisLabel> indexLabels(const QStringList& texts, int first, int last, int most);
// The texts the bottom axis of `picture` takes its labels from: month names or dates.
QStringList indexTexts(const ChartPicture& picture, const ChartPoints& ordered);
// Puts at most `most` labels of the visible points onto an axis of point numbers.
void relabelIndexAxis(QCategoryAxis& axis, const QStringList& texts, int most);

// A round distance between the ticks of an amount axis spanning `span`: 1, 2 or 5 times a
// power of ten, giving about `ticks` ticks.
double niceTickStep(double span, int ticks);
// Ticks of an amount axis at round amounts (multiples of a round step from 0), whatever its
// range after zooming.
void roundTicks(QValueAxis& axis);

} // namespace zlatkor
