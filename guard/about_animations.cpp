#include "guard/about_animations.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zlatkor {

namespace {

constexpr int FrameMs = 40;
const QColor DarkGold(150, 104, 18);
const QColor Gold(232, 184, 60);
const QColor PaleGold(255, 238, 170);

} // namespace

PhaseAnimation::PhaseAnimation(int periodMs, QWidget* parent)
    : QWidget(parent), m_perFrame(double(FrameMs) / periodMs) {
    m_timer.setInterval(FrameMs);
    connect(&m_timer, &QTimer::timeout, this, &PhaseAnimation::step);
}

void PhaseAnimation::step() {
    m_phase = std::fmod(m_phase + m_perFrame, 1.0);
    update();
}

void PhaseAnimation::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_timer.start();
}

void PhaseAnimation::hideEvent(QHideEvent* event) {
    m_timer.stop();
    QWidget::hideEvent(event);
}

NameAnimation::NameAnimation(QWidget* parent) : PhaseAnimation(3200, parent) {
    setToolTip(QStringLiteral("Název programu"));
}

QSize NameAnimation::sizeHint() const {
    return {300, 84};
}

void NameAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(height() * 2 / 3);
    QPainterPath name;
    const QString text = QStringLiteral("Zlatkor");
    const QFontMetricsF metrics(font);
    const double x = (width() - metrics.horizontalAdvance(text)) / 2;
    const double y = (height() + metrics.ascent() - metrics.descent()) / 2;
    name.addText(QPointF(x, y), font, text);

    painter.fillPath(name.translated(2, 2), QColor(0, 0, 0, 60)); // shadow
    // A gleam sweeps from left to right and a little beyond, so it leaves the letters fully.
    const double centre = -0.3 + 1.6 * phase();
    QLinearGradient gold(0, 0, width(), height() / 3.0);
    gold.setColorAt(0.0, DarkGold);
    gold.setColorAt(std::clamp(centre - 0.12, 0.0, 1.0), Gold);
    gold.setColorAt(std::clamp(centre, 0.0, 1.0), PaleGold);
    gold.setColorAt(std::clamp(centre + 0.12, 0.0, 1.0), Gold);
    gold.setColorAt(1.0, DarkGold);
    painter.fillPath(name, gold);
    painter.setPen(QPen(DarkGold.darker(130), 1));
    painter.drawPath(name);
}

CoinAnimation::CoinAnimation(QWidget* parent) : PhaseAnimation(2400, parent) {
    setToolTip(QStringLiteral("Informace"));
}

QSize CoinAnimation::sizeHint() const {
    return {72, 72};
}

void CoinAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = std::min(width(), height()) / 2.0 - 3;
    const double turn = std::cos(phase() * 2 * M_PI); // 1 face on, 0 edge on, -1 the back
    const double half = std::max(0.06, std::abs(turn)) * radius;
    painter.translate(width() / 2.0, height() / 2.0);

    // The rim, seen thicker as the coin turns away.
    painter.setPen(Qt::NoPen);
    painter.setBrush(DarkGold);
    painter.drawEllipse(QRectF(-half - 2, -radius, 2 * half + 4, 2 * radius));

    QRadialGradient face(QPointF(-half / 3, -radius / 3), radius * 1.2);
    face.setColorAt(0.0, PaleGold);
    face.setColorAt(0.6, Gold);
    face.setColorAt(1.0, DarkGold);
    painter.setBrush(face);
    painter.drawEllipse(QRectF(-half, -radius + 1, 2 * half, 2 * radius - 2));

    if (std::abs(turn) < 0.3)
        return; // too thin for the sign
    painter.scale(std::abs(turn), 1);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(radius * 0.8));
    painter.setFont(font);
    painter.setPen(DarkGold.darker(120));
    painter.drawText(QRectF(-radius, -radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                     turn > 0 ? QStringLiteral("Kč") : QStringLiteral("Z"));
}

} // namespace zlatkor
