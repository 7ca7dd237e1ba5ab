#include "widgets/move_handle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace zlatkor {

namespace {

constexpr int FrameGap = 3;

} // namespace

// The dashed selection frame drawn around the attached widget; it never takes the mouse.
class MoveFrame : public QWidget {
public:
    explicit MoveFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(r);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
};

MoveHandle::MoveHandle(QObject* parent) : QObject(parent) {}

MoveHandle::~MoveHandle() {
    detach();
}

void MoveHandle::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled)
        detach();
}

void MoveHandle::attach(QWidget* widget) {
    if (!m_enabled || !widget || widget == m_widget)
        return;
    detach();
    m_widget = widget;
    widget->installEventFilter(this);
    if (QWidget* parent = widget->parentWidget()) {
        m_frame = new MoveFrame(parent);
        placeFrame();
        m_frame->show();
    }
}

void MoveHandle::detach() {
    if (m_widget)
        m_widget->removeEventFilter(this);
    delete m_frame;
    m_widget = nullptr;
    m_dragging = false;
}

bool MoveHandle::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mousePress(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::Move:
    case QEvent::Resize:
        placeFrame();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool MoveHandle::mousePress(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressGlobal = event->globalPosition().toPoint();
        m_startPos = m_widget->pos();
    }
    return true;
}

bool MoveHandle::mouseMove(QMouseEvent* event) {
    if (m_dragging)
        m_widget->move(m_startPos + event->globalPosition().toPoint() - m_pressGlobal);
    return true;
}

bool MoveHandle::mouseRelease(QMouseEvent* event) {
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        if (m_widget->pos() != m_startPos)
            emit moved(m_widget, m_widget->pos());
    }
    return true;
}

void MoveHandle::placeFrame() {
    if (!m_frame || !m_widget)
        return;
    m_frame->setGeometry(m_widget->geometry().adjusted(-FrameGap, -FrameGap, FrameGap, FrameGap));
    m_frame->raise();
}

} // namespace zlatkor
