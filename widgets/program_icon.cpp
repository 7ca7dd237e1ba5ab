#include "widgets/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resources live in a static library, whose initialiser the linker would drop.
static void initialiseProgramIcon() {
    Q_INIT_RESOURCE(program_icon);
}

namespace zlatkor {

QIcon programIcon() {
    // Rendered once into each size, so small sizes are drawn for their size, not scaled down.
    static const QIcon icon = [] {
        initialiseProgramIcon();
        QSvgRenderer renderer(QStringLiteral(":/widgets/zlatkor.svg"));
        QIcon i;
        for (int size : {16, 22, 24, 32, 48, 64, 96, 128, 256}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
            painter.end();
            i.addPixmap(pixmap);
        }
        return i;
    }();
    return icon;
}

} // namespace zlatkor
