#include "widgets/background_layer.h"

#include <QPainter>

namespace zlatkor {

BackgroundLayer::BackgroundLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_gradient.style = GradientStyle::Vertical;
    m_gradient.startColor = Qt::white;
    m_gradient.endColor = Qt::blue;
    m_gradient.colorCount = 60;
}

void BackgroundLayer::setGradient(const Gradient& gradient) {
    m_gradient = gradient;
    update();
}

void BackgroundLayer::setFill(Fill fill) {
    m_fill = fill;
    update();
}

void BackgroundLayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_fill == Fill::GradientFill) {
        p.drawPixmap(0, 0, m_cache.pixmap(size(), m_gradient));
        return;
    }
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(rect(), QBrush(crossColor(), Qt::CrossPattern));
}

} // namespace zlatkor
