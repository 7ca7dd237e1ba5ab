#include "platform/linux/tel_link_dialer.h"

#include <QDesktopServices>

namespace zlatkor {

QUrl TelLinkDialer::telLink(const QString& number) {
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(number, QUrl::DecodedMode);
    return url;
}

void TelLinkDialer::dial(const QString& number) {
    QDesktopServices::openUrl(telLink(number));
}

} // namespace zlatkor
