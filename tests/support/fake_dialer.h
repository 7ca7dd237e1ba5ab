// FakeDialer: records the numbers that were to be dialled.
#pragma once

#include "platform/dialer.h"

#include <QStringList>

namespace zlatkor::test {

class FakeDialer : public Dialer {
public:
    void dial(const QString& number) override { m_numbers.append(number); }
    const QStringList& numbers() const { return m_numbers; }

private:
    QStringList m_numbers;
};

} // namespace zlatkor::test
