// Gradient: a banded colour fill (style, first and last colour, number of colours) and its painter.
#pragma once

#include "widgets/gradient_style.h"

#include <QColor>
#include <QImage>

class QPainter;
class QRect;

namespace zlatkor {

// More steps than this cannot be told apart on screen.
constexpr int MaxGradientColors = 256;

struct Gradient {
    GradientStyle style = GradientStyle::Horizontal;
    QColor startColor = Qt::white;
    QColor endColor = Qt::blue;
    // The fill shows this many colour bands; below 2 it is the plain first colour.
    int colorCount = 60;

    bool operator==(const Gradient& other) const;
    bool operator!=(const Gradient& other) const { return !(*this == other); }
};

// The number of bands actually drawn: 1 (plain) up to MaxGradientColors.
int effectiveColorCount(int colorCount);

QImage gradientImage(const QSize& size, const Gradient& gradient);
void paintGradient(QPainter& painter, const QRect& rect, const Gradient& gradient);

} // namespace zlatkor
