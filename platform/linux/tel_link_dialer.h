// TelLinkDialer: dials by opening a tel: link with the desktop's handler.
#pragma once

#include "platform/dialer.h"

#include <QUrl>

namespace zlatkor {

class TelLinkDialer : public Dialer {
public:
    void dial(const QString& number) override;
    static QUrl telLink(const QString& number);
};

} // namespace zlatkor
