#include "shell/picture_layer.h"

#include <QPaintEvent>
#include <QPainter>

namespace zlatkor {

PictureLayer::PictureLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureLayer::setPicture(const QImage& picture) {
    m_picture = picture;
    m_scaled = QPixmap();
    update();
}

void PictureLayer::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (m_picture.isNull()) {
        p.fillRect(event->rect(), palette().color(QPalette::Window));
        return;
    }
    if (m_scaled.size() != size())
        m_scaled = QPixmap::fromImage(
            m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.drawPixmap(0, 0, m_scaled);
}

} // namespace zlatkor
