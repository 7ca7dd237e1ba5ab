// ChartView: the chart window's drawing area — the picture, its zoom, monochrome drawing and
// the mouse (drag to zoom, double-click, point hints).
#pragma once

#include "charts/chart_picture.h"

#include <QChartView>
#include <QPoint>

namespace zlatkor {

class ChartOverlay;

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    // Draws `picture` anew; zoom undone, monochrome kept.
    void showPicture(const ChartPicture& picture);
    const ChartPicture& picture() const { return m_picture; }
    const ChartPoints& drawnPoints() const { return m_built.ordered; }
    QAbstractSeries* activeSeries() const { return m_built.series; }
    ChartOverlay* overlay() const { return m_overlay; }

    // Zoom of all axes around their centres to `percent` of the unzoomed size (100 undoes it).
    void zoomToPercent(int percent);
    void resetZoom();
    bool isZoomed() const;
    // Dragging a rectangle zooms into it while allowed.
    void setZoomAllowed(bool allowed);
    bool zoomAllowed() const { return m_zoomAllowed; }

    void setMonochrome(bool on);
    bool monochrome() const { return m_monochrome; }
    void setGradientEnd(const QColor& end);
    QColor gradientEnd() const { return m_gradientEnd; }

    // The picture as it shows, at the size of the drawing area.
    QImage pictureImage() const;

signals:
    void doubleClicked();
    // The user zoomed by dragging a rectangle.
    void dragZoomed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void connectHints();
    void showPointHint(int index);

    ChartPicture m_picture;
    BuiltChart m_built;
    ChartOverlay* m_overlay = nullptr;
    QColor m_gradientEnd = GradientEndFirst;
    bool m_zoomAllowed = true;
    bool m_monochrome = false;
    QPoint m_pressedAt;
};

// The hint of one point: its text, date and amount.
QString pointHint(const ChartPoint& point);

} // namespace zlatkor
