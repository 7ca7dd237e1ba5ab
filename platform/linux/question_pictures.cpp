#include "platform/linux/question_pictures.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace zlatkor {

namespace {

QPixmap standardPicture(QStyle::StandardPixmap which, int size) {
    return QApplication::style()->standardIcon(which).pixmap(size, size);
}

// The style has no "computer with a tick": a monitor with a green tick on its screen.
QPixmap computerWithTick(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = size / 32.0;

    p.setPen(QPen(QColor(64, 64, 64), u));
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(2 * u, 3 * u, 28 * u, 20 * u), 2 * u, 2 * u); // case
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(5 * u, 6 * u, 22 * u, 14 * u)); // screen
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(13 * u, 23 * u, 6 * u, 3 * u));              // neck
    p.drawRoundedRect(QRectF(7 * u, 26 * u, 18 * u, 4 * u), u, u); // foot

    QPainterPath tick;
    tick.moveTo(10 * u, 13 * u);
    tick.lineTo(14 * u, 17 * u);
    tick.lineTo(22 * u, 8.5 * u);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 200, 0), 3 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return picture;
}

} // namespace

int effectiveIconKind(int iconKind) {
    return iconKind >= 0 && iconKind <= 3 ? iconKind : 0;
}

QPixmap questionPicture(int iconKind, int size) {
    switch (effectiveIconKind(iconKind)) {
    case 1:
        return standardPicture(QStyle::SP_MessageBoxQuestion, size);
    case 2:
        return standardPicture(QStyle::SP_MessageBoxCritical, size);
    case 3:
        return standardPicture(QStyle::SP_MessageBoxInformation, size);
    default:
        return computerWithTick(size);
    }
}

} // namespace zlatkor
