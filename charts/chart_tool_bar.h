// ChartToolBar: the button bar at the top of the chart window.
#pragma once

#include <QWidget>

class QToolButton;

namespace zlatkor {

class ChartToolBar : public QWidget {
    Q_OBJECT
public:
    enum Button {
        Menu, // the window's menu (stands for the button in the caption bar)
        Copy,
        Print,
        StandardSize,
        ZoomIn,
        ZoomOut,
        FullScreen,
        Monochrome,
        Close,
        ButtonCount
    };

    explicit ChartToolBar(QWidget* parent = nullptr);

    QToolButton* button(Button which) const { return m_buttons[which]; }
    // The three zoom buttons: shown normally, or greyed (the pie).
    void setZoomEnabled(bool enabled);

signals:
    void clicked(zlatkor::ChartToolBar::Button which);

private:
    QToolButton* add(Button which, const QString& hint, const QIcon& icon);

    QToolButton* m_buttons[ButtonCount] = {};
};

} // namespace zlatkor
