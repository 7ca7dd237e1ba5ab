#include "widgets/gradient.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace zlatkor {

namespace {

using Palette = std::vector<QRgb>;

// Colour of band k of n, evenly between the two colours (both ends included).
Palette bandColors(const Gradient& g, int n) {
    Palette colors(static_cast<size_t>(n));
    if (n == 1) {
        colors[0] = g.startColor.rgb();
        return colors;
    }
    for (int k = 0; k < n; ++k) {
        const double f = double(k) / (n - 1);
        const auto mix = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
        colors[size_t(k)] = qRgb(mix(g.startColor.red(), g.endColor.red()),
                                 mix(g.startColor.green(), g.endColor.green()),
                                 mix(g.startColor.blue(), g.endColor.blue()));
    }
    return colors;
}

// A rainbow from red to violet in n bands.
Palette spectrumColors(int n) {
    Palette colors(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const int hue = n == 1 ? 0 : int(std::lround(270.0 * k / (n - 1)));
        colors[size_t(k)] = QColor::fromHsv(hue, 210, 250).rgb();
    }
    return colors;
}

// Band index of a position 0..1 along the fill.
inline int band(float t, int n) {
    const int k = int(t * float(n));
    return std::clamp(k, 0, n - 1);
}

inline float triangle(float t) // 0 at both ends, 1 in the middle
{
    return 1.0f - std::fabs(2.0f * t - 1.0f);
}

inline float twoBars(float t) // 0 at the ends and the middle, 1 at the quarters
{
    const float s = 2.0f * t;
    return triangle(s - std::floor(s));
}

// Fills rows that are all alike from one row of positions along x.
template <typename F> void fillColumns(QImage& img, const Palette& pal, F along) {
    const int w = img.width();
    std::vector<QRgb> row(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        row[size_t(x)] = pal[size_t(band(along((x + 0.5f) / w), int(pal.size())))];
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(img.scanLine(y), row.data(), size_t(w) * sizeof(QRgb));
}

// Fills rows of one colour each from positions along y.
template <typename F> void fillRows(QImage& img, const Palette& pal, F along) {
    const int h = img.height();
    for (int y = 0; y < h; ++y) {
        const QRgb c = pal[size_t(band(along((y + 0.5f) / h), int(pal.size())))];
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line, line + img.width(), c);
    }
}

// Fills pixel by pixel; pos(u, v) gets the pixel centre in 0..1 of width and height.
template <typename F> void fillPixels(QImage& img, const Palette& pal, F pos) {
    const int w = img.width();
    const int h = img.height();
    const int n = int(pal.size());
    for (int y = 0; y < h; ++y) {
        const float v = (y + 0.5f) / h;
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = pal[size_t(band(pos((x + 0.5f) / w, v), n))];
    }
}

// For fills symmetric about both middle lines: computes the top-left quarter and mirrors it.
template <typename F> void fillMirrored(QImage& img, const Palette& pal, F pos) {
    const int w = img.width();
    const int h = img.height();
    const int n = int(pal.size());
    const int halfW = (w + 1) / 2;
    for (int y = 0; y < (h + 1) / 2; ++y) {
        const float v = (y + 0.5f) / h;
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < halfW; ++x)
            line[x] = pal[size_t(band(pos((x + 0.5f) / w, v), n))];
        std::reverse_copy(line, line + w / 2, line + halfW);
        if (h - 1 - y != y)
            std::memcpy(img.scanLine(h - 1 - y), line, size_t(w) * sizeof(QRgb));
    }
}

void fillStyle(QImage& img, GradientStyle style, const Palette& pal) {
    const float aspect = float(img.width()) / float(img.height());
    // Distances in pixel proportions, scaled so that the farthest point is 1.
    const auto radial = [aspect](float dx, float dy, float far) {
        return std::sqrt(dx * dx * aspect * aspect + dy * dy) / far;
    };
    switch (style) {
    case GradientStyle::Horizontal:
    case GradientStyle::Spectral:
        fillColumns(img, pal, [](float u) { return u; });
        break;
    case GradientStyle::Vertical:
        fillRows(img, pal, [](float v) { return v; });
        break;
    case GradientStyle::MiddleHBar:
        fillRows(img, pal, triangle);
        break;
    case GradientStyle::MiddleVBar:
        fillColumns(img, pal, triangle);
        break;
    case GradientStyle::HorizontalDoppelBar:
        fillRows(img, pal, twoBars);
        break;
    case GradientStyle::VerticalDoppelBar:
        fillColumns(img, pal, twoBars);
        break;
    case GradientStyle::Singleflash:
        fillPixels(img, pal, [](float u, float v) { return (u + v) * 0.5f; });
        break;
    case GradientStyle::DoppelFlash:
        fillPixels(img, pal, [](float u, float v) { return triangle((u + v) * 0.5f); });
        break;
    case GradientStyle::Circle: {
        const float far = std::sqrt(aspect * aspect * 0.25f + 0.25f);
        fillMirrored(img, pal, [&](float u, float v) { return radial(u - 0.5f, v - 0.5f, far); });
        break;
    }
    case GradientStyle::LeftBottom: {
        const float far = std::sqrt(aspect * aspect + 1.0f);
        fillPixels(img, pal, [&](float u, float v) { return radial(u, 1.0f - v, far); });
        break;
    }
    case GradientStyle::RoundMiddle:
        // An ellipse filling the area, last colour in its middle.
        fillMirrored(img, pal, [](float u, float v) {
            const float du = 2.0f * u - 1.0f;
            const float dv = 2.0f * v - 1.0f;
            return 1.0f - std::min(1.0f, std::sqrt(du * du + dv * dv));
        });
        break;
    case GradientStyle::SquareMiddle:
        fillMirrored(img, pal, [](float u, float v) {
            return std::max(std::fabs(2.0f * u - 1.0f), std::fabs(2.0f * v - 1.0f));
        });
        break;
    }
}

} // namespace

bool Gradient::operator==(const Gradient& other) const {
    return style == other.style && startColor == other.startColor && endColor == other.endColor &&
           colorCount == other.colorCount;
}

int effectiveColorCount(int colorCount) {
    return std::clamp(colorCount, 1, MaxGradientColors);
}

QImage gradientImage(const QSize& size, const Gradient& gradient) {
    if (size.isEmpty())
        return {};
    QImage img(size, QImage::Format_RGB32);
    const int n = effectiveColorCount(gradient.colorCount);
    if (n == 1) {
        img.fill(gradient.startColor.rgb());
        return img;
    }
    const Palette pal =
        gradient.style == GradientStyle::Spectral ? spectrumColors(n) : bandColors(gradient, n);
    fillStyle(img, gradient.style, pal);
    return img;
}

void paintGradient(QPainter& painter, const QRect& rect, const Gradient& gradient) {
    painter.drawImage(rect.topLeft(), gradientImage(rect.size(), gradient));
}

} // namespace zlatkor
