#include "widgets/background_widget.h"

#include "widgets/window_background.h"

#include <QPainter>

namespace zlatkor {

BackgroundWidget::BackgroundWidget(WindowBackground* background, QWidget* parent)
    : QWidget(parent), m_background(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (m_background)
        connect(m_background, &WindowBackground::changed, this, qOverload<>(&QWidget::update));
}

void BackgroundWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_background)
        m_background->paint(p, rect());
    else
        p.fillRect(rect(), palette().color(QPalette::Window));
}

} // namespace zlatkor
