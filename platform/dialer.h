// Dialer: hands a phone number to the platform's dialler.
#pragma once

#include <QString>

namespace zlatkor {

class Dialer {
public:
    virtual ~Dialer() = default;
    // The number exactly as it stands (even empty); the result is not checked.
    virtual void dial(const QString& number) = 0;
};

} // namespace zlatkor
