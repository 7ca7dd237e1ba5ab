#include "data/generator/pictures.h"

#include "data/generator/transition_pictures.h"

#include "platform/error.h"
#include "widgets/transition_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cstdint>

namespace zlatkor::mkdata {

namespace {

// Fixed-seed generator, so every build writes the same pictures.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed) {}
    double next() // -1 .. 1
    {
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 23) - 1.0;
    }

private:
    uint32_t m_state;
};

int clampChannel(double value) {
    return std::clamp(int(value + 0.5), 0, 255);
}

void save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    if (QFileInfo::exists(path))
        throw Error(QStringLiteral("%1 is made twice").arg(path));
    if (!image.save(path, format, quality))
        throw Error(QStringLiteral("cannot write the picture %1").arg(path));
}

} // namespace

QImage textureImage() {
    // Thread shades per row and per column repeat with the tile, so the tile joins seamlessly.
    constexpr int size = 128;
    Noise noise(20040601u);
    double rowShade[size];
    double columnShade[size];
    for (int i = 0; i < size; ++i) {
        rowShade[i] = noise.next();
        columnShade[i] = noise.next();
    }
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool warpOnTop = ((x / 2) + (y / 2)) % 2 == 0;
            const double weave = warpOnTop ? 6.0 * columnShade[x] : 6.0 * rowShade[y];
            const double light = weave + 3.5 * noise.next() + (warpOnTop ? 3.0 : -3.0);
            image.setPixel(x, y,
                           qRgb(clampChannel(236 + light), clampChannel(228 + light),
                                clampChannel(209 + light * 1.1)));
        }
    }
    return image;
}

QImage backgroundImage() {
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0.0, QColor(24, 52, 86));
    sky.setColorAt(1.0, QColor(12, 96, 104));
    painter.fillRect(image.rect(), sky);

    // A scatter of soft golden coins, placed by the fixed-seed generator.
    Noise noise(5600u);
    for (int i = 0; i < 26; ++i) {
        const QPointF centre((noise.next() + 1.0) * 512.0, (noise.next() + 1.0) * 384.0);
        const double radius = 30.0 + (noise.next() + 1.0) * 45.0;
        const int alpha = 40 + int((noise.next() + 1.0) * 35.0);
        QRadialGradient coin(centre, radius, centre - QPointF(radius / 3, radius / 3));
        coin.setColorAt(0.0, QColor(255, 236, 160, alpha));
        coin.setColorAt(0.8, QColor(214, 168, 60, alpha));
        coin.setColorAt(1.0, QColor(214, 168, 60, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(coin);
        painter.drawEllipse(centre, radius, radius);
    }
    return image;
}

void writePictures(const QString& folder) {
    const QDir dir(folder);
    save(textureImage(), dir.filePath(QStringLiteral("Textura.bmp")), "BMP");
    save(backgroundImage(), dir.filePath(QStringLiteral("Pozadi.jpg")), "JPG", 90);
    for (const TransitionPicture& picture : transitionPictures())
        save(transitionImage(picture), dir.filePath(TForm45::pictureFile(picture.key)), "PNG");
}

} // namespace zlatkor::mkdata
