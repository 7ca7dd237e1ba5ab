// Button layout: the centred grid of the twelve large buttons and the bottom anchoring.
#pragma once

#include <QPoint>
#include <QString>

namespace zlatkor {

constexpr int LargeButtonCount = 12;

// c = (W - 26) / 2, truncated toward zero.
int centreColumn(int clientWidth);
// Left and top of large button n (1..12) in the centred grid.
QPoint centredButtonPosition(int n, int clientWidth);

// Settings key of large button n's left (side 'L') or top (side 'T'): "But1.L".
QString buttonPositionKey(int n, QChar side);

// Tops of the start-menu panel, the "Menu" button and the bottom strip.
struct BottomAnchors {
    int panelTop;
    int menuButtonTop;
    int stripTop;
};
BottomAnchors bottomAnchors(int clientHeight);

} // namespace zlatkor
