// GradientCache: keeps the last rendered gradient picture so repaints only copy pixels.
#pragma once

#include "widgets/gradient.h"

#include <QPixmap>

namespace zlatkor {

class GradientCache {
public:
    // Renders again only when the size or the gradient differs from the last call.
    const QPixmap& pixmap(const QSize& size, const Gradient& gradient);

private:
    QPixmap m_pixmap;
    Gradient m_gradient;
};

} // namespace zlatkor
