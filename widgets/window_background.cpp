#include "widgets/window_background.h"

#include <QPainter>

namespace zlatkor {

WindowBackground::WindowBackground(QObject* parent) : QObject(parent) {
    m_gradient.style = GradientStyle::Vertical;
    m_gradient.startColor = QColor(255, 255, 255);
    m_gradient.endColor = QColor(160, 180, 220);
    m_gradient.colorCount = 64;
}

void WindowBackground::setForm(Form form) {
    if (form == m_form)
        return;
    m_form = form;
    emit changed();
}

bool WindowBackground::setFormCode(int code) {
    if (code != int(Form::GradientForm) && code != int(Form::TextureForm))
        return false;
    setForm(static_cast<Form>(code));
    return true;
}

void WindowBackground::setGradient(const Gradient& gradient) {
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    emit changed();
}

void WindowBackground::setTexture(const QImage& texture) {
    m_texture = texture;
    m_tile = QPixmap::fromImage(texture);
    emit changed();
}

void WindowBackground::paint(QPainter& painter, const QRect& rect) {
    if (m_form == Form::TextureForm && !m_tile.isNull()) {
        painter.drawTiledPixmap(rect, m_tile, rect.topLeft());
        return;
    }
    painter.drawPixmap(rect.topLeft(), m_cache.pixmap(rect.size(), m_gradient));
}

} // namespace zlatkor
