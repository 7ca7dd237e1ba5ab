// Reading and writing the first row of an item-name table straight on disk, for fixtures.
#pragma once

#include "storage/data_folders.h"
#include "storage/table.h"

#include <QMap>

namespace zlatkor::test {

// Sets the given fields of the first row (appends one to an empty table).
inline void writeItemNames(int group, const QMap<QString, QString>& values) {
    Table table;
    table.open(dataFolder(), itemNameFileName(group));
    table.first();
    table.edit();
    for (auto it = values.begin(); it != values.end(); ++it)
        table.setText(it.key(), it.value());
    table.post();
}

inline void removeItemNameRows(int group) {
    Table table;
    table.open(dataFolder(), itemNameFileName(group));
    while (!table.isEmpty())
        table.remove();
}

struct StoredItemNames {
    int rows = 0;
    QMap<QString, QString> first; // field -> text of the first row
};

inline StoredItemNames readItemNames(int group, const QStringList& fields) {
    Table table;
    table.open(dataFolder(), itemNameFileName(group));
    table.first();
    StoredItemNames stored;
    stored.rows = table.recordCount();
    for (const QString& field : fields)
        stored.first[field] = table.asString(field);
    return stored;
}

} // namespace zlatkor::test
