// ChartOverlay: what the chart window draws over Qt Charts — the green walls, the depth of the
// 3D columns, and the value marks of the columns and of the pie.
#pragma once

#include "charts/chart_picture.h"

#include <QGraphicsObject>

namespace zlatkor {

// A child of the chart covering it; repaints whenever the plot area or a range changes.
class ChartOverlay : public QGraphicsObject {
    Q_OBJECT
public:
    // A child of `chart`, which owns it and `series`; `ordered` are the series' points.
    ChartOverlay(QChart* chart, QAbstractSeries* series, ChartSeries kind, ChartPoints ordered);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // How far back the 3D columns reach, in pixels, for a column slot of `slot` pixels.
    static double depthFor(double slot);
    // How many marks the last paint drew (the rest would have covered each other).
    int marksDrawn() const { return m_marksDrawn; }

private:
    struct ColumnGeometry {
        double firstCentre = 0; // x of column 0
        double slot = 0;        // pixels from one column to the next
        double zeroY = 0;       // y of the amount 0
        double perUnit = 0;     // pixels per koruna (negative: up)
        double width = 0;       // of one column
    };
    ColumnGeometry columnGeometry() const;
    void drawWalls(QPainter& p, double depth) const;
    void drawDeepColumns(QPainter& p, const ColumnGeometry& g, double depth) const;
    void drawColumnMarks(QPainter& p, const ColumnGeometry& g, double depth);
    void drawPieMarks(QPainter& p);
    bool drawMark(QPainter& p, const QString& text, const QPointF& anchor, const QPointF& at,
                  const QColor& back, QVector<QRectF>& taken);

    QChart* m_chart;
    QAbstractSeries* m_series;
    ChartSeries m_kind;
    ChartPoints m_points;
    int m_marksDrawn = 0;
};

} // namespace zlatkor
