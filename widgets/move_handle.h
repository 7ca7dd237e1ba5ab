// MoveHandle: lets the user drag one attached child widget to a new place with the mouse.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMouseEvent;
class QWidget;

namespace zlatkor {

class MoveFrame;

// While attached, the widget's own mouse handling is suspended (a button does not
// click) and a dashed frame marks it. Disabling detaches.
class MoveHandle : public QObject {
    Q_OBJECT
public:
    explicit MoveHandle(QObject* parent = nullptr);
    ~MoveHandle() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Ignored while disabled; a widget attached before is detached first.
    void attach(QWidget* widget);
    void detach();
    QWidget* attached() const { return m_widget; }

signals:
    // A drag ended with the widget at `pos` (in its parent's coordinates).
    void moved(QWidget* widget, const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mousePress(QMouseEvent* event);
    bool mouseMove(QMouseEvent* event);
    bool mouseRelease(QMouseEvent* event);
    void placeFrame();

    bool m_enabled = false;
    QPointer<QWidget> m_widget;
    QPointer<MoveFrame> m_frame;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_startPos;
};

} // namespace zlatkor
