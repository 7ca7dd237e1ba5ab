/*
 * Gives each chart command its icon, either loaded from the compiled-in PNG resources or painted
 * at run time. chartIcon makes the choice; file registers the resources before its first load, and
 * drawn hands a painter on a transparent square to one of the draw functions.
 */
#include "charts/chart_icons.h"

#include <QPainter>
#include <QPixmap>

// Resources of a static library are registered by hand, outside any namespace.
static void initChartIcons() {
    Q_INIT_RESOURCE(chart_icons);
}

namespace zlatkor {

namespace {

constexpr int Size = 24;

QIcon file(const char* name) {
    // A local static is initialised once, so the resources are registered on the first call and
    // not again.
    static const bool registered = (initChartIcons(), true);
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/charts/icons/") + QLatin1String(name) + QStringLiteral(".png"));
}

QIcon drawn(void (*draw)(QPainter&)) {
    QPixmap pixmap(Size, Size);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pixmap);
}

// A disc half black and half white: drawing without colours.
void drawMonochrome(QPainter& p) {
    const QRectF disc(3.5, 3.5, 17, 17);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    p.setBrush(QColor(40, 40, 40));
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: from 90
    // over 180 degrees covers the left half.
    p.drawPie(disc, 90 * 16, 180 * 16);
}

// Three bars and a small arrow: the chart's menu.
void drawMenu(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    // The bars start at 5, 10 and 15, and the last ends at 17.6, inside the 24 pixel square.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(3, 5 + i * 5, 12, 2.6), 1, 1);
    p.drawPolygon(QPolygonF({QPointF(16, 10), QPointF(22, 10), QPointF(19, 14)}));
}

} // namespace

QIcon chartIcon(ChartIcon icon) {
    switch (icon) {
    case ChartIcon::Close:
        return file("window-close");
    case ChartIcon::Copy:
        return file("edit-copy");
    case ChartIcon::Print:
        return file("document-print");
    case ChartIcon::Save:
        return file("document-save-as");
    case ChartIcon::StandardSize:
        return file("zoom-original");
    case ChartIcon::ZoomIn:
        return file("zoom-in");
    case ChartIcon::ZoomOut:
        return file("zoom-out");
    case ChartIcon::FullScreen:
        return file("view-fullscreen");
    case ChartIcon::Monochrome:
        return drawn(drawMonochrome);
    case ChartIcon::Menu:
        return drawn(drawMenu);
    case ChartIcon::Special:
        return file("system-run");
    }
    return QIcon();
}

} // namespace zlatkor
