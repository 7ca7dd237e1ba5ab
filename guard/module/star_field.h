// StarField: the stars of the program's own screen saver flying towards the viewer.
#pragma once

#include <QLineF>
#include <QRandomGenerator>
#include <QSizeF>
#include <QVector>

namespace zlatkor::guard {

struct StarFieldOptions {
    int stars = 300;
    double zoom = 100;       // 100 spreads the farthest stars over the whole view
    double speed = 15;       // cruising speed
    bool warp = true;        // start with a burst of speed that eases to the cruising speed
    double warpInterval = 1; // seconds the starting warp takes to ease off
};

// Depth runs from 1 (far) down towards 0 (the viewer); x / depth and y / depth of -1..1 span the
// view, so a view of any size projects the same field.
class StarField {
public:
    struct Star {
        double x = 0;
        double y = 0;
        double z = 1;
    };
    // One star on screen: a streak from where it was a moment ago to where it is, and how
    // bright it is (0..1, nearer is brighter).
    struct Streak {
        QLineF line;
        double brightness = 0;
    };

    StarField(const StarFieldOptions& options, quint32 seed);

    const StarFieldOptions& options() const { return m_options; }
    const QVector<Star>& stars() const { return m_stars; }
    double elapsed() const { return m_elapsed; }

    // Speed factor of the warp at the current time: large at the start, 1 once it is over.
    double warpFactor() const;
    // Moves every star on by `seconds`; a star that passes the viewer or leaves the view is
    // born again far away.
    void advance(double seconds);
    // Every star that lies in a view of `size`.
    QVector<Streak> project(const QSizeF& size) const;

private:
    Star newStar(bool anyDepth);
    double depthPerSecond() const;
    QPointF projected(const Star& star, double z, const QSizeF& size) const;

    StarFieldOptions m_options;
    QRandomGenerator m_random;
    QVector<Star> m_stars;
    double m_elapsed = 0;
};

} // namespace zlatkor::guard
