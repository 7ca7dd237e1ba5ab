#include "guard/screen_saver_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace zlatkor {

namespace {

constexpr double FallbackRate = 60;
// A frame that comes very late (a suspended session) must not throw the stars far away.
constexpr double LongestStep = 0.1;

int frameInterval(const QScreen* screen) {
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : FallbackRate;
    return std::max(1, int(std::lround(1000.0 / rate)));
}

} // namespace

TSporic::TSporic(QWidget* parent, quint32 seed)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_field(guard::StarFieldOptions(), seed) {
    setObjectName(QStringLiteral("Sporic"));
    setWindowTitle(QStringLiteral("Spořič obrazovky"));
    setToolTip(QStringLiteral("Spořič"));
    setCursor(Qt::BlankCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Maximised by a window manager; the geometry covers a session without one.
    if (const QScreen* s = parent ? parent->screen() : nullptr)
        setGeometry(s->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TSporic::frame);
}

void TSporic::frame() {
    if (!m_clock.isValid())
        m_clock.start();
    const double seconds = m_clock.restart() / 1000.0;
    m_field.advance(std::min(seconds, LongestStep));
    update();
}

void TSporic::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_timer.setInterval(frameInterval(screen()));
    m_clock.start();
    m_timer.start();
}

void TSporic::hideEvent(QHideEvent* event) {
    m_timer.stop();
    m_clock.invalidate();
    QDialog::hideEvent(event);
}

void TSporic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const guard::StarField::Streak& streak : m_field.project(size())) {
        const int level = int(80 + 175 * streak.brightness);
        QPen pen(QColor(level, level, std::min(255, level + 20)));
        pen.setWidthF(0.6 + 1.8 * streak.brightness);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(streak.line);
    }
}

void TSporic::mousePressEvent(QMouseEvent* event) {
    event->accept();
    accept();
}

void TSporic::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    accept();
}

} // namespace zlatkor
