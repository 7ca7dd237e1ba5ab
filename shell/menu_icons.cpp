#include "shell/menu_icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

// The resources live in a static library, whose initialiser the linker would drop.
static void initialiseMenuIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace zlatkor {

namespace {

// Tango palette, so the drawn glyphs sit well beside the Tango pictures.
const QColor outline(0x2e, 0x34, 0x36);
const QColor sky(0x34, 0x65, 0xa4);
const QColor skyLight(0x72, 0x9f, 0xcf);
const QColor butter(0xed, 0xd4, 0x00);
const QColor chameleon(0x73, 0xd2, 0x16);
const QColor scarlet(0xcc, 0x00, 0x00);
const QColor orange(0xf5, 0x79, 0x00);
const QColor paper(0xee, 0xee, 0xec);

using Painter = std::function<void(QPainter&)>;

// A 16x16 glyph drawn at 1x and 2x so it stays sharp on dense screens.
QIcon drawnIcon(const Painter& paint) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        paint(p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void chartFrame(QPainter& p) {
    p.setPen(QPen(outline, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
}

void lineChart(QPainter& p) {
    chartFrame(p);
    p.setPen(QPen(scarlet, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF points[] = {{2.5, 12}, {5.5, 8}, {8.5, 10}, {11, 4.5}, {13.5, 6}};
    p.drawPolyline(points, 5);
}

void columnChart(QPainter& p) {
    chartFrame(p);
    p.setPen(QPen(outline, 0.8));
    const QColor colours[] = {sky, chameleon, orange};
    const qreal heights[] = {6, 10, 8};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(2.5 + i * 4, 14 - heights[i], 3, heights[i]));
    }
}

void column3DChart(QPainter& p) {
    chartFrame(p);
    p.setPen(QPen(outline, 0.6));
    const QColor colours[] = {sky, chameleon, orange};
    const qreal heights[] = {6, 10, 8};
    for (int i = 0; i < 3; ++i) {
        const qreal x = 2 + i * 4, top = 14 - heights[i];
        p.setBrush(colours[i].darker(140));
        p.drawPolygon(
            QPolygonF({{x + 3, top}, {x + 4.5, top - 1.5}, {x + 4.5, 12.5}, {x + 3, 14}}));
        p.setBrush(colours[i].lighter(130));
        p.drawPolygon(
            QPolygonF({{x, top}, {x + 1.5, top - 1.5}, {x + 4.5, top - 1.5}, {x + 3, top}}));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(x, top, 3, heights[i]));
    }
}

void pieChart(QPainter& p) {
    const QRectF circle(1, 1, 14, 14);
    p.setPen(QPen(outline, 0.8));
    p.setBrush(skyLight);
    p.drawEllipse(circle);
    p.setBrush(butter);
    p.drawPie(circle, 90 * 16, 110 * 16);
    p.setBrush(scarlet);
    p.drawPie(circle, 0, 90 * 16);
}

void yearChart(QPainter& p) {
    chartFrame(p);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const qreal height = 3 + (i * 7 % 9);
        p.setBrush(i % 2 ? sky : skyLight);
        p.drawRect(QRectF(2 + i * 2, 14 - height, 1.6, height));
    }
    p.setPen(QPen(scarlet, 1.2));
    p.drawLine(QPointF(2, 5), QPointF(14, 3));
}

void gasFlame(QPainter& p) {
    QPainterPath flame;
    flame.moveTo(8, 1);
    flame.cubicTo(12, 5, 14, 8, 13, 11);
    flame.cubicTo(12, 14.5, 4, 14.5, 3, 11);
    flame.cubicTo(2.5, 8, 6, 6, 8, 1);
    p.setPen(QPen(sky.darker(130), 0.8));
    p.setBrush(skyLight);
    p.drawPath(flame);
    QPainterPath core;
    core.moveTo(8, 6);
    core.cubicTo(10.5, 8.5, 11, 10, 10.5, 11.5);
    core.cubicTo(10, 13.2, 6, 13.2, 5.5, 11.5);
    core.cubicTo(5.2, 10, 6.5, 8.5, 8, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawPath(core);
}

QString resourceFile(MenuPicture picture) {
    static const QHash<MenuPicture, QString> files = {
        {MenuPicture::Month, "x-office-calendar"},
        {MenuPicture::RecordDatabase, "x-office-spreadsheet"},
        {MenuPicture::Folder, "folder"},
        {MenuPicture::Charts, "x-office-presentation"},
        {MenuPicture::Print, "document-print"},
        {MenuPicture::Calculator, "accessories-calculator"},
        {MenuPicture::Calendar, "office-calendar"},
        {MenuPicture::Addresses, "x-office-address-book"},
        {MenuPicture::PhoneList, "contact-new"},
        {MenuPicture::AreaCodes, "preferences-desktop-locale"},
        {MenuPicture::Consumption, "utilities-system-monitor"},
        {MenuPicture::Water, "weather-showers"},
        {MenuPicture::Electricity, "weather-storm"},
        {MenuPicture::Settings, "preferences-system"},
        {MenuPicture::ItemNames, "accessories-text-editor"},
        {MenuPicture::InfoText, "text-x-generic"},
        {MenuPicture::Payments, "view-refresh"},
        {MenuPicture::Alarm, "appointment-new"},
        {MenuPicture::Background, "preferences-desktop-wallpaper"},
        {MenuPicture::NoBackground, "edit-clear"},
        {MenuPicture::OpenBackground, "document-open"},
        {MenuPicture::Backup, "media-floppy"},
        {MenuPicture::SaveBackup, "document-save"},
        {MenuPicture::OpenBackup, "edit-undo"},
        {MenuPicture::Help, "help-browser"},
        {MenuPicture::Tips, "emblem-important"},
        {MenuPicture::About, "dialog-information"},
        {MenuPicture::Exit, "system-log-out"},
        {MenuPicture::ShowWindow, "view-fullscreen"},
        {MenuPicture::MoveButtons, "go-jump"},
        {MenuPicture::CentreButtons, "format-justify-center"},
    };
    const QString name = files.value(picture);
    return name.isEmpty() ? QString() : QStringLiteral(":/shell/icons/%1.png").arg(name);
}

Painter drawnGlyph(MenuPicture picture) {
    switch (picture) {
    case MenuPicture::LineChart:
        return lineChart;
    case MenuPicture::ColumnChart:
        return columnChart;
    case MenuPicture::Column3DChart:
        return column3DChart;
    case MenuPicture::PieChart:
        return pieChart;
    case MenuPicture::YearChart:
        return yearChart;
    case MenuPicture::Gas:
        return gasFlame;
    default:
        return {};
    }
}

QIcon makeIcon(MenuPicture picture) {
    if (const Painter glyph = drawnGlyph(picture))
        return drawnIcon(glyph);
    const QString file = resourceFile(picture);
    return file.isEmpty() ? QIcon() : QIcon(file);
}

} // namespace

QIcon menuIcon(MenuPicture picture) {
    static const bool initialised = (initialiseMenuIcons(), true);
    Q_UNUSED(initialised);
    static QHash<MenuPicture, QIcon> cache;
    auto it = cache.find(picture);
    if (it == cache.end())
        it = cache.insert(picture, makeIcon(picture));
    return *it;
}

} // namespace zlatkor
