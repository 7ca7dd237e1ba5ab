// FakeClock: a clock that shows the time the test sets.
#pragma once

#include "platform/clock.h"

namespace zlatkor::test {

class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime& now = QDateTime(QDate(2009, 1, 15), QTime(12, 0)))
        : m_now(now) {}
    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime& now) { m_now = now; }
    void setToday(const QDate& today) { m_now.setDate(today); }
    void advance(qint64 msecs) { m_now = m_now.addMSecs(msecs); }

private:
    QDateTime m_now;
};

} // namespace zlatkor::test
