#include "widgets/gradient_cache.h"

namespace zlatkor {

const QPixmap& GradientCache::pixmap(const QSize& size, const Gradient& gradient) {
    if (m_pixmap.isNull() || m_pixmap.size() != size || m_gradient != gradient) {
        m_pixmap = QPixmap::fromImage(gradientImage(size, gradient));
        m_gradient = gradient;
    }
    return m_pixmap;
}

} // namespace zlatkor
