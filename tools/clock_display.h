// ClockDisplay: the current time of the program's clock, refreshed every second.
#pragma once

#include <QLabel>

namespace zlatkor {

class Clock;

class ClockDisplay : public QLabel {
    Q_OBJECT
public:
    ClockDisplay(const Clock& clock, const QString& hint, QWidget* parent = nullptr);

    void refresh();

private:
    const Clock& m_clock;
};

} // namespace zlatkor
