// BackgroundLayer: the main window's gradient layer, which shows silver crossed lines in move mode.
#pragma once

#include "widgets/gradient_cache.h"

#include <QWidget>

namespace zlatkor {

class BackgroundLayer : public QWidget {
    Q_OBJECT
public:
    enum class Fill { GradientFill, CrossFill };

    explicit BackgroundLayer(QWidget* parent = nullptr);

    const Gradient& gradient() const { return m_gradient; }
    void setGradient(const Gradient& gradient);

    Fill fill() const { return m_fill; }
    // The brush fill of the move mode, or back to the gradient.
    void setFill(Fill fill);

    static QColor crossColor() { return QColor(192, 192, 192); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Gradient m_gradient;
    Fill m_fill = Fill::GradientFill;
    GradientCache m_cache;
};

} // namespace zlatkor
