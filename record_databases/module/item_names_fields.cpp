#include "record_databases/module/item_names_fields.h"

#include "storage/data_folders.h"

namespace zlatkor {

QString groupNameField() {
    return QStringLiteral("St 0");
}

QString buttonNameField() {
    return QStringLiteral("String 80");
}

QString databaseNameField(int n) {
    if (!isDatabaseNumber(n))
        return {};
    return QStringLiteral("String %1").arg(n);
}

int itemNameGroupOf(const QString& tableName) {
    // Only the spellings the menu commands use; other names edit without touching the menus.
    for (int group = 1; group <= 2; ++group) {
        if (tableName == itemNameFileName(group))
            return group;
    }
    return 0;
}

} // namespace zlatkor
