#include "bank_import/module/statement.h"

namespace zlatkor {

QString formatName(StatementFormat format) {
    switch (format) {
    case StatementFormat::Gpc:
        return QStringLiteral("GPC (ABO)");
    case StatementFormat::Camt:
        return QStringLiteral("camt.053");
    case StatementFormat::Csv:
        return QStringLiteral("CSV");
    case StatementFormat::Unknown:
        break;
    }
    return QString();
}

QString unknownFormatMessage() {
    return QStringLiteral("Soubor není výpis z banky v žádném známém formátu.");
}

} // namespace zlatkor
