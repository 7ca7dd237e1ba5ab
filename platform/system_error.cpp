#include "platform/system_error.h"

#include <cerrno>
#include <cstring>

namespace zlatkor {

QString systemErrorReason(int error) {
    switch (error) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("disk je plný");
    case EFBIG:
        return QStringLiteral("soubor by překročil povolenou velikost");
    case EROFS:
        return QStringLiteral("disk nebo složka je jen pro čtení");
    case EACCES:
    case EPERM:
        return QStringLiteral("k souboru nebo jeho složce nemáte přístup");
    case EIO:
        return QStringLiteral("chyba čtení nebo zápisu na disk");
    case ENOENT:
        return QStringLiteral("složka neexistuje");
    case EISDIR:
        return QStringLiteral("pod tímto jménem je složka");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace zlatkor
