/*
 * Shows the clock's time in a sunken label and renews it from a one-second timer owned by the
 * label.
 */
#include "tools/clock_display.h"

#include "platform/clock.h"

#include <QTimer>

namespace zlatkor {

ClockDisplay::ClockDisplay(const Clock& clock, const QString& hint, QWidget* parent)
    : QLabel(parent), m_clock(clock) {
    setToolTip(hint);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    setFont(f);
    // Measured after the larger bold font is set, so the layout does not shift as digits change.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    auto* tick = new QTimer(this);
    tick->setInterval(1000);
    connect(tick, &QTimer::timeout, this, &ClockDisplay::refresh);
    tick->start();
    // Fills the label now; the first timeout comes a second later.
    refresh();
}

void ClockDisplay::refresh() {
    setText(m_clock.now().time().toString(QStringLiteral("HH:mm:ss")));
}

} // namespace zlatkor
