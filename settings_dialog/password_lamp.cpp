#include "settings_dialog/password_lamp.h"

#include <QPainter>
#include <QRadialGradient>

namespace zlatkor {

PasswordLamp::PasswordLamp(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Kontrolka"));
    setToolTip(Hint);
    setFixedSize(sizeHint());
}

void PasswordLamp::setOn(bool on) {
    if (m_on == on)
        return;
    m_on = on;
    update();
}

QColor PasswordLamp::color() const {
    return m_on ? QColor(220, 0, 0) : QColor(0, 176, 0);
}

void PasswordLamp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    QRadialGradient glow(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() / 1.4);
    glow.setColorAt(0, color().lighter(170));
    glow.setColorAt(1, color());
    p.setBrush(glow);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawEllipse(r);
}

} // namespace zlatkor
