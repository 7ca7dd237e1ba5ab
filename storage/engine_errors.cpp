#include "storage/engine_errors.h"

#include <sqlite3.h>

namespace zlatkor {

QString engineFailureReason(int resultCode) {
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

QString engineFailureMessage(const QString& what, int resultCode, const QString& engineWords) {
    QString message = what + QStringLiteral(": ") + engineFailureReason(resultCode);
    if (!engineWords.isEmpty())
        message += QStringLiteral("\n(") + engineWords + QLatin1Char(')');
    return message;
}

} // namespace zlatkor
