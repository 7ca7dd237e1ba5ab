#include "storage/engine_errors.h"

#include "platform/system_error.h"

#include <cerrno>
#include <sqlite3.h>

namespace zlatkor {

namespace {

// The system's reason behind a failed open or write; empty when it adds nothing.
QString systemReason(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EROFS:
    case EACCES:
    case EPERM:
        return systemErrorReason(systemError);
    default:
        return {};
    }
}

} // namespace

QString engineFailureReason(int resultCode, int systemError) {
    const int kind = resultCode & 0xff;
    if (kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN || kind == SQLITE_FULL) {
        const QString reason = systemReason(systemError);
        if (!reason.isEmpty())
            return reason;
    }
    switch (resultCode) {
    case SQLITE_READONLY_DBMOVED:
        return QStringLiteral("soubor byl mezitím přesunut nebo smazán");
    case SQLITE_READONLY_DIRECTORY:
        return QStringLiteral("do složky tabulky nelze zapisovat (je jen pro čtení)");
    default:
        break;
    }
    switch (resultCode & 0xff) {
    case SQLITE_READONLY:
        return QStringLiteral("soubor nebo jeho složka je jen pro čtení");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("k souboru nemáte přístup");
    case SQLITE_FULL:
        return QStringLiteral("disk je plný");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("soubor je poškozený nebo to není tabulka");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("soubor právě používá jiný program");
    case SQLITE_CANTOPEN:
        return QStringLiteral("soubor chybí nebo ho nelze otevřít");
    case SQLITE_IOERR:
        return QStringLiteral("chyba čtení nebo zápisu na disk");
    case SQLITE_NOMEM:
        return QStringLiteral("nedostatek paměti");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("tabulka zápis odmítla");
    default:
        return QStringLiteral("chyba databáze");
    }
}

QString engineFailureMessage(const QString& what, int resultCode, const QString& engineWords,
                             int systemError) {
    QString message = what + QStringLiteral(": ") + engineFailureReason(resultCode, systemError);
    if (!engineWords.isEmpty())
        message += QStringLiteral("\n(") + engineWords + QLatin1Char(')');
    return message;
}

} // namespace zlatkor
