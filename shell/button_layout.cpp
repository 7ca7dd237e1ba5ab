#include "shell/button_layout.h"

#include <QtGlobal>

namespace zlatkor {

namespace {

// Offsets from c of the four columns, rows 56 apart from 40.
constexpr int Column[] = {-245, -101, 35, 171};
constexpr int RowTop = 40;
constexpr int RowStep = 56;

struct Cell {
    int column;
    int row;
};

// Screen savers left, month and group buttons with their charts in the middle,
// shut-down and end right, addresses and phone list below the middle.
constexpr Cell Grid[LargeButtonCount] = {
    {0, 0}, {3, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 1}, {0, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3},
};

} // namespace

int centreColumn(int clientWidth) {
    return (clientWidth - 26) / 2; // C++ division truncates toward zero, as required
}

QPoint centredButtonPosition(int n, int clientWidth) {
    Q_ASSERT(n >= 1 && n <= LargeButtonCount);
    const Cell cell = Grid[n - 1];
    return QPoint(centreColumn(clientWidth) + Column[cell.column], RowTop + RowStep * cell.row);
}

QString buttonPositionKey(int n, QChar side) {
    return QStringLiteral("But%1.%2").arg(n).arg(side);
}

BottomAnchors bottomAnchors(int clientHeight) {
    return {clientHeight - 316, clientHeight - 49, clientHeight - 22};
}

} // namespace zlatkor
