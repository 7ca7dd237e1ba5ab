// CaptionButtons: the two small screen-saver buttons `Widget1` and `Widget2` of the main window's
// title.
#pragma once

#include <QWidget>

class QMainWindow;
class QToolButton;

namespace zlatkor {

class GradientCaption;

// Sits at the right end of the gradient caption strip; while the strip is off it moves
// into the menu bar's corner, so `TlPr` alone decides whether the buttons show.
class CaptionButtons : public QWidget {
    Q_OBJECT
public:
    CaptionButtons(QMainWindow* window, GradientCaption* caption);

    QToolButton* widget1() const { return m_widget1; } // the program's own screen saver
    QToolButton* widget2() const { return m_widget2; } // the system screen saver

    void setShown(bool shown); // `TlPr`
    // Follows the caption strip being switched on or off.
    void followCaption();

signals:
    void ownScreenSaverClicked();
    void systemScreenSaverClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addButton(const QString& name, const QString& hint, const QString& iconPath);
    void placeInCaption();

    QMainWindow* m_window;
    GradientCaption* m_caption;
    QToolButton* m_widget1;
    QToolButton* m_widget2;
    bool m_shown = false;
};

} // namespace zlatkor
