#include "shell/move_mode.h"

#include "widgets/background_layer.h"
#include "widgets/move_handle.h"

namespace zlatkor {

MoveMode::MoveMode(BackgroundLayer* layer, QObject* parent)
    : QObject(parent), m_layer(layer), m_handle(new MoveHandle(this)) {
    refreshLayer();
}

void MoveMode::setOn(bool on) {
    m_on = on;
    if (!on)
        m_handle->detach();
    m_handle->setEnabled(on);
    refreshLayer();
}

void MoveMode::setGradientBackgroundShown(bool shown) {
    m_gradientShown = shown;
    refreshLayer();
}

bool MoveMode::takeClick(QWidget* button) {
    if (!m_on)
        return false;
    m_handle->attach(button);
    return true;
}

void MoveMode::refreshLayer() {
    m_layer->setFill(m_on ? BackgroundLayer::Fill::CrossFill : BackgroundLayer::Fill::GradientFill);
    m_layer->setVisible(m_on || m_gradientShown);
}

} // namespace zlatkor
