#include "record_databases/item_names_placeholders.h"

namespace zlatkor {

namespace {

bool isGroup(int group) {
    return group == 1 || group == 2;
}

} // namespace

QString databasePlaceholder(int n) {
    if (n < 1 || n > 12)
        return {};
    return QStringLiteral("%1. ").arg(n) + QString(20, QLatin1Char('-'));
}

QString groupTitlePlaceholder(int group) {
    return isGroup(group) ? QStringLiteral("Skupina databáze %1").arg(group) : QString();
}

QString groupButtonPlaceholder(int group) {
    return isGroup(group) ? QStringLiteral("Skupina dat. %1").arg(group) : QString();
}

} // namespace zlatkor
