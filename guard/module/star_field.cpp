#include "guard/module/star_field.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace zlatkor::guard {

namespace {

constexpr double NearestDepth = 0.02;
// Depth covered per second at speed 1: speed 15 brings a far star to the viewer in about 3 s.
constexpr double DepthPerSpeed = 0.022;
constexpr double WarpPeak = 12;
// How long a streak is, as a time back from now.
constexpr double StreakSeconds = 1.0 / 40;

} // namespace

StarField::StarField(const StarFieldOptions& options, quint32 seed)
    : m_options(options), m_random(seed) {
    m_stars.reserve(std::max(0, m_options.stars));
    for (int i = 0; i < m_options.stars; ++i)
        m_stars << newStar(true);
}

StarField::Star StarField::newStar(bool anyDepth) {
    // Spread so that a star starts on screen, whatever its depth.
    Star star;
    star.z = anyDepth ? NearestDepth + m_random.generateDouble() * (1 - NearestDepth) : 1.0;
    star.x = (m_random.generateDouble() * 2 - 1) * star.z;
    star.y = (m_random.generateDouble() * 2 - 1) * star.z;
    return star;
}

double StarField::warpFactor() const {
    if (!m_options.warp || m_options.warpInterval <= 0 || m_elapsed >= m_options.warpInterval)
        return 1;
    // Eases smoothly from the peak down to cruising speed.
    const double left = 1 - m_elapsed / m_options.warpInterval;
    return 1 + (WarpPeak - 1) * left * left;
}

double StarField::depthPerSecond() const {
    return m_options.speed * DepthPerSpeed * warpFactor();
}

void StarField::advance(double seconds) {
    if (seconds <= 0)
        return;
    const double step = depthPerSecond() * seconds;
    m_elapsed += seconds;
    for (Star& star : m_stars) {
        star.z -= step;
        const bool passed = star.z <= NearestDepth;
        const bool outside = std::abs(star.x / star.z) > 1.5 || std::abs(star.y / star.z) > 1.5;
        if (passed || outside)
            star = newStar(false);
    }
}

QPointF StarField::projected(const Star& star, double z, const QSizeF& size) const {
    // Zoom 100 spreads the unit box at depth 1 over the larger side of the view.
    const double scale = std::max(size.width(), size.height()) / 2 * m_options.zoom / 100;
    return {size.width() / 2 + star.x / z * scale, size.height() / 2 + star.y / z * scale};
}

QVector<StarField::Streak> StarField::project(const QSizeF& size) const {
    QVector<Streak> streaks;
    streaks.reserve(m_stars.size());
    const QRectF view(QPointF(0, 0), size);
    const double back = depthPerSecond() * StreakSeconds;
    for (const Star& star : m_stars) {
        const QPointF now = projected(star, star.z, size);
        if (!view.contains(now))
            continue;
        const QPointF before = projected(star, std::min(1.0, star.z + back), size);
        streaks << Streak{QLineF(before, now), std::clamp(1.15 - star.z, 0.15, 1.0)};
    }
    return streaks;
}

} // namespace zlatkor::guard
