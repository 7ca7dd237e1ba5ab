#include "data/generator/transition_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zlatkor::mkdata {

namespace {

constexpr int Width = 400;
constexpr int Height = 250;
const QRectF Card(14, 14, Width - 28, Height - 28);
// The emblem's square on the card's left.
const QRectF EmblemBox(44, 62, 104, 104);

QPen outline(qreal width) {
    QPen pen(Qt::white, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void drawCalendar(QPainter& p, const QRectF& box, const QColor& card) {
    const QRectF sheet = box.adjusted(6, 14, -6, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 10, 10);
    p.setBrush(card.darker(140));
    p.drawRoundedRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 24), 10, 10);
    p.drawRect(QRectF(sheet.left(), sheet.top() + 12, sheet.width(), 12));
    p.setPen(outline(6));
    for (qreal x : {sheet.left() + 24, sheet.right() - 24})
        p.drawLine(QPointF(x, sheet.top() - 10), QPointF(x, sheet.top() + 8));
    p.setPen(Qt::NoPen);
    const qreal cell = (sheet.width() - 20) / 4;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const QRectF day(sheet.left() + 10 + column * cell + 2, sheet.top() + 32 + row * 20,
                             cell - 4, 14);
            p.setBrush(row == 1 && column == 2 ? card : card.lighter(175));
            p.drawRoundedRect(day, 3, 3);
        }
}

void drawAddressCard(QPainter& p, const QRectF& box, const QColor& card) {
    const QRectF sheet = box.adjusted(0, 16, 0, -12);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 10, 10);
    p.setBrush(card.darker(120));
    const QPointF head(sheet.left() + 30, sheet.top() + 28);
    p.drawEllipse(head, 13, 13);
    QPainterPath shoulders;
    shoulders.addRoundedRect(QRectF(head.x() - 21, head.y() + 16, 42, 26), 13, 13);
    p.drawPath(shoulders);
    p.setBrush(card.lighter(160));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(sheet.left() + 60, sheet.top() + 16 + i * 18, 36 - i * 6, 8), 4,
                          4);
}

void drawGear(QPainter& p, const QRectF& box, const QColor& card) {
    const QPointF c = box.center();
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = 2 * M_PI * i / (teeth * 4);
        const double r = (i % 4 == 1 || i % 4 == 2) ? 50 : 38;
        const QPointF point(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    gear.addEllipse(c, 16, 16);
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(outline(4));
    p.setBrush(card.lighter(150));
    p.drawPath(gear);
}

void drawTelephone(QPainter& p, const QRectF& box, const QColor& card) {
    // A desk telephone: the body with its dial, the handset resting on top.
    const QRectF body = box.adjusted(8, 44, -8, -6);
    QPainterPath base;
    base.moveTo(body.left() + 16, body.top());
    base.lineTo(body.right() - 16, body.top());
    base.lineTo(body.right(), body.bottom());
    base.lineTo(body.left(), body.bottom());
    base.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(base);
    p.setBrush(card.darker(110));
    p.drawEllipse(QPointF(body.center().x(), body.center().y() + 4), 17, 17);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(body.center().x(), body.center().y() + 4), 6, 6);
    QPainterPath handset;
    handset.addRoundedRect(QRectF(box.left() + 2, box.top() + 18, box.width() - 4, 18), 9, 9);
    handset.addRoundedRect(QRectF(box.left() + 2, box.top() + 14, 26, 30), 10, 10);
    handset.addRoundedRect(QRectF(box.right() - 28, box.top() + 14, 26, 30), 10, 10);
    p.setBrush(Qt::white);
    p.drawPath(handset.simplified());
}

void drawCalculator(QPainter& p, const QRectF& box, const QColor& card) {
    const QRectF body = box.adjusted(16, 0, -16, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(body, 10, 10);
    p.setBrush(card.darker(150));
    p.drawRoundedRect(QRectF(body.left() + 9, body.top() + 9, body.width() - 18, 22), 4, 4);
    const qreal key = (body.width() - 18) / 4;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            p.setBrush(column == 3 ? card : card.lighter(170));
            p.drawRoundedRect(QRectF(body.left() + 9 + column * key + 2,
                                     body.top() + 38 + row * 16 + 1, key - 4, 12),
                              3, 3);
        }
}

void drawGauge(QPainter& p, const QRectF& box, const QColor& card) {
    // A meter's dial with its scale and a needle well up the scale.
    const QPointF c(box.center().x(), box.center().y() + 18);
    const qreal r = 52;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath dial;
    dial.moveTo(c);
    dial.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180);
    dial.closeSubpath();
    p.drawPath(dial);
    p.setPen(QPen(card.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 8; ++i) {
        const double angle = M_PI * i / 8;
        const QPointF direction(-std::cos(angle), -std::sin(angle));
        p.drawLine(c + direction * (r - 6), c + direction * (r - (i % 2 ? 12 : 18)));
    }
    const double needle = M_PI * 0.7;
    p.setPen(QPen(QColor(200, 40, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-std::cos(needle), -std::sin(needle)) * (r - 14));
    p.setPen(Qt::NoPen);
    p.setBrush(card.darker(150));
    p.drawEllipse(c, 7, 7);
}

void drawInfo(QPainter& p, const QRectF& box, const QColor& card) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(box.center(), 48, 48);
    p.setBrush(card.darker(110));
    p.drawEllipse(QPointF(box.center().x(), box.center().y() - 24), 8, 8);
    p.drawRoundedRect(QRectF(box.center().x() - 7, box.center().y() - 8, 14, 40), 5, 5);
}

void drawEmblem(QPainter& p, Emblem emblem, const QColor& card) {
    p.save();
    switch (emblem) {
    case Emblem::Calendar:
        drawCalendar(p, EmblemBox, card);
        break;
    case Emblem::AddressCard:
        drawAddressCard(p, EmblemBox, card);
        break;
    case Emblem::Gear:
        drawGear(p, EmblemBox, card);
        break;
    case Emblem::Telephone:
        drawTelephone(p, EmblemBox, card);
        break;
    case Emblem::Calculator:
        drawCalculator(p, EmblemBox, card);
        break;
    case Emblem::Gauge:
        drawGauge(p, EmblemBox, card);
        break;
    case Emblem::Info:
        drawInfo(p, EmblemBox, card);
        break;
    }
    p.restore();
}

// The caption in up to two lines, as large as fits right of the emblem.
void drawCaption(QPainter& p, const QString& caption) {
    const QRectF area(EmblemBox.right() + 20, Card.top() + 20,
                      Card.right() - EmblemBox.right() - 36, Card.height() - 64);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    for (int size = 34; size >= 16; size -= 2) {
        font.setPixelSize(size);
        const QRectF needed = QFontMetricsF(font).boundingRect(area, Qt::TextWordWrap, caption);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    p.setFont(font);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(area.translated(2, 2), flags, caption);
    p.setPen(Qt::white);
    p.drawText(area, flags, caption);
}

} // namespace

QVector<TransitionPicture> transitionPictures() {
    return {
        {QStringLiteral("Cal"), QStringLiteral("Kalendář"), qRgb(46, 125, 50), Emblem::Calendar},
        {QStringLiteral("Adr"), QStringLiteral("Adresy"), qRgb(21, 101, 192), Emblem::AddressCard},
        {QStringLiteral("Nast"), QStringLiteral("Nastavení"), qRgb(84, 110, 122), Emblem::Gear},
        {QStringLiteral("Tel"), QStringLiteral("Telefonní seznam"), qRgb(0, 131, 143),
         Emblem::Telephone},
        {QStringLiteral("Kalk"), QStringLiteral("Kalkulačka"), qRgb(106, 27, 154),
         Emblem::Calculator},
        {QStringLiteral("Spt"), QStringLiteral("Evidence spotřeby"), qRgb(230, 81, 0),
         Emblem::Gauge},
        {QStringLiteral("Info"), QStringLiteral("Informace"), qRgb(176, 130, 20), Emblem::Info}};
}

QImage transitionImage(const TransitionPicture& picture) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QColor colour = QColor::fromRgb(picture.colour);
    QLinearGradient card(0, Card.top(), 0, Card.bottom());
    card.setColorAt(0.0, colour.lighter(130));
    card.setColorAt(1.0, colour.darker(120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40)); // soft shadow below the card
    painter.drawRoundedRect(Card.translated(3, 4), 18, 18);
    painter.setBrush(card);
    painter.drawRoundedRect(Card, 18, 18);
    // A pale sheen over the top half.
    QLinearGradient sheen(0, Card.top(), 0, Card.center().y());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(sheen);
    painter.drawRoundedRect(Card, 18, 18);

    drawEmblem(painter, picture.emblem, colour);
    drawCaption(painter, picture.caption);

    QFont brand(QStringLiteral("DejaVu Sans"));
    brand.setPixelSize(15);
    painter.setFont(brand);
    painter.setPen(QColor(255, 255, 255, 210));
    painter.drawText(QRectF(Card.left(), Card.bottom() - 38, Card.width() - 24, 28),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Zlatkor"));
    return image;
}

} // namespace zlatkor::mkdata
