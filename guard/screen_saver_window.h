// TSporic: the program's own screen saver, a star field over a black screen.
#pragma once

#include "guard/module/star_field.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

namespace zlatkor {

// Borderless, maximised and on top; a click or double click anywhere closes it. The stars move
// by the time that passed, on a timer at the screen's refresh rate, which stops with the window.
class TSporic : public QDialog {
    Q_OBJECT
public:
    explicit TSporic(QWidget* parent = nullptr, quint32 seed = 2004);

    const guard::StarField& field() const { return m_field; }
    const QTimer& timer() const { return m_timer; }
    // Moves the stars on by the time since the last frame and asks for a repaint.
    void frame();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    guard::StarField m_field;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace zlatkor
