#include "widgets/button_look.h"

namespace zlatkor {

ButtonLook::ButtonLook(QObject* parent) : QObject(parent) {
    m_gradient.style = GradientStyle::Vertical;
    m_gradient.startColor = QColor(255, 255, 255);
    m_gradient.endColor = QColor(120, 150, 210);
    m_gradient.colorCount = 40;
}

void ButtonLook::setGradient(const Gradient& gradient) {
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    emit changed();
}

const QPixmap& ButtonLook::pixmap(const QSize& size) {
    return m_cache.pixmap(size, m_gradient);
}

} // namespace zlatkor
