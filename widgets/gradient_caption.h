// GradientCaption: the coloured title strip at the top of a window's client area.
#pragma once

#include "widgets/gradient_cache.h"

#include <QPointer>
#include <QWidget>

namespace zlatkor {

// A gradient from the start colour to the window colour, paler while the window is
// inactive. The title is written on it, in bold, only where no system title bar shows it
// already (a frameless window); it follows the title and the activation of its window by
// itself. The caller switches it on or off and sets the start colour (from
// `GradientCaption1` and `GradientColor`).
class GradientCaption : public QWidget {
    Q_OBJECT
public:
    static constexpr int Steps = 100;

    explicit GradientCaption(QWidget* parent = nullptr);

    // Puts a caption at the top of `window` (or returns the one already there):
    // the strip spans the full width and the window's contents move down below it.
    static GradientCaption* attachTo(QWidget* window);

    void setCaptionOn(bool on);
    bool isCaptionOn() const { return m_on; }
    void setStartColor(const QColor& color);
    QColor startColor() const { return m_startColor; }

    QString text() const;
    // Whether the strip writes the title: not under a title bar of the window manager.
    bool showsTitle() const;
    // The gradient drawn in the current activation state.
    Gradient currentGradient() const;
    QColor textColor() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void watchWindow();
    void placeInHost();
    void setHostMargin(int top);
    bool windowIsActive() const;

    bool m_on = true;
    QColor m_startColor = QColor(0, 0, 128);
    QPointer<QWidget> m_watched;
    QPointer<QWidget> m_host; // window whose contents were moved down, when attached
    int m_hostMargin = 0;
    GradientCache m_cache;
};

} // namespace zlatkor
