/*
 * Builds the caption that stands in for a missing name, giving an empty string for a number out of
 * range; database 3, for example, becomes "3. " and twenty hyphens.
 */
#include "record_databases/module/item_names_placeholders.h"

#include "record_databases/module/item_names_fields.h"

namespace zlatkor {

QString databasePlaceholder(int n) {
    if (!isDatabaseNumber(n))
        return {};
    return QStringLiteral("%1. ").arg(n) + QString(20, QLatin1Char('-'));
}

QString groupTitlePlaceholder(int group) {
    return isItemNameGroup(group) ? QStringLiteral("Skupina databáze %1").arg(group) : QString();
}

QString groupButtonPlaceholder(int group) {
    return isItemNameGroup(group) ? QStringLiteral("Skupina dat. %1").arg(group) : QString();
}

} // namespace zlatkor
