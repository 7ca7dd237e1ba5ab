// Clock: today's date and the current time, as the program reads them.
#pragma once

#include <QDate>
#include <QDateTime>

namespace zlatkor {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace zlatkor
