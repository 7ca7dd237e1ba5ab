// ClockLabel: the tool bar's clock, showing the time of the program's clock.
#pragma once

#include <QLabel>
#include <QTimer>

namespace zlatkor {

class Clock;

class ClockLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClockLabel(const Clock* clock, QWidget* parent = nullptr);

    void refresh();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const Clock* m_clock;
    QTimer m_tick;
};

} // namespace zlatkor
