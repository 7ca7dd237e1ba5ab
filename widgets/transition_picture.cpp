#include "widgets/transition_picture.h"

#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

namespace zlatkor {

namespace {

constexpr int Bevel = 2;
const QSize WithoutPicture(400, 250);

} // namespace

QString TForm45::pictureFile(const QString& name) {
    return QStringLiteral("Prechod_%1.png").arg(name);
}

TForm45::TForm45(const QImage& picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(picture) {
    setObjectName(QStringLiteral("Form45"));
    setWindowTitle(QStringLiteral("Zlatkor"));
    const QSize inner = m_picture.isNull() ? WithoutPicture : m_picture.size();
    setFixedSize(inner + QSize(2 * Bevel, 2 * Bevel));
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &TForm45::tick);
}

void TForm45::tick() {
    if (++m_ticks < ClosingTick)
        return;
    m_timer.stop();
    accept();
}

void TForm45::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* s = screen())
        move(s->geometry().center() - rect().center());
    m_timer.start();
}

void TForm45::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect inside = rect().adjusted(Bevel, Bevel, -Bevel, -Bevel);
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(inside, m_picture);
    }
    // Light above and left, shadow below and right: raised.
    qDrawShadePanel(&painter, rect(), palette(), false, Bevel);
}

} // namespace zlatkor
