#include "ledger_window/clock_label.h"

#include "ledger_window/ledger_hints.h"
#include "platform/clock.h"

#include <QMouseEvent>

namespace zlatkor {

ClockLabel::ClockLabel(const Clock* clock, QWidget* parent) : QLabel(parent), m_clock(clock) {
    setObjectName(QStringLiteral("Cas"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setMargin(2);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 12);
    setHint(this, QStringLiteral("Hodiny|Nastavení budíku"));
    setCursor(Qt::PointingHandCursor);
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &ClockLabel::refresh);
    m_tick.start();
    refresh();
}

void ClockLabel::refresh() {
    const QTime now = m_clock ? m_clock->now().time() : QTime::currentTime();
    setText(now.toString(QStringLiteral("HH:mm:ss")));
}

void ClockLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace zlatkor
