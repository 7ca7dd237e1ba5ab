#include "shell/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace zlatkor {

namespace {

QPixmap coin(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient gold(size * 0.35, size * 0.35, size * 0.7);
    gold.setColorAt(0, QColor(255, 236, 140));
    gold.setColorAt(1, QColor(196, 140, 20));
    p.setBrush(gold);
    p.setPen(QPen(QColor(120, 80, 10), qMax(1.0, size / 16.0)));
    const qreal m = size / 16.0;
    p.drawEllipse(QRectF(m, m, size - 2 * m, size - 2 * m));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(size * 6 / 10);
    p.setFont(f);
    p.setPen(QColor(110, 70, 0));
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Z"));
    return pixmap;
}

} // namespace

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48})
            i.addPixmap(coin(size));
        return i;
    }();
    return icon;
}

} // namespace zlatkor
