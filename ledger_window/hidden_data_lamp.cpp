#include "ledger_window/hidden_data_lamp.h"

#include "ledger_window/ledger_hints.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace zlatkor {

HiddenDataLamp::HiddenDataLamp(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Lamp"));
    setHint(this, Hint);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HiddenDataLamp::setLit(bool lit) {
    if (m_lit == lit)
        return;
    m_lit = lit;
    update();
}

QSize HiddenDataLamp::sizeHint() const {
    return QSize(22, 22);
}

void HiddenDataLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = m_lit ? QColor(230, 20, 20) : QColor(20, 170, 40);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    QRadialGradient glow(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() / 1.4);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(1, colour.darker(120));
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(glow);
    painter.drawEllipse(r);
}

void HiddenDataLamp::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace zlatkor
