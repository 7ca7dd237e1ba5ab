/*
 * Names the contacts table files, opens them in the contacts folder and reads field sizes from the
 * layouts of the delivered tables, so no table need be open for that.
 */
#include "contacts/module/contact_tables.h"

#include "storage/data_folders.h"
#include "storage/layouts.h"
#include "storage/table.h"

namespace zlatkor {

QString phoneListFileName() {
    return QStringLiteral("TelSez.DB");
}

QString areaCodeFileName() {
    return QStringLiteral("Predvlby.db");
}

QString addressFileName() {
    return QStringLiteral("Adresy.db");
}

void openContactTable(Table& table, const QString& fileName) {
    if (table.isOpen())
        return;
    // An open table never gets here, so its filter stays as it is.
    table.setFiltered(false);
    table.open(contactsFolder(), fileName);
}

// An unknown file gives 0, just as an unknown field does.
int contactFieldSize(const QString& fileName, const QString& field) {
    for (const DeliveredTable& delivered : deliveredTables()) {
        if (delivered.folder != contactsFolder() ||
            delivered.fileName.compare(fileName, Qt::CaseInsensitive) != 0)
            continue;
        const int index = delivered.layout->indexOf(field);
        return index < 0 ? 0 : delivered.layout->fields.at(index).size;
    }
    return 0;
}

} // namespace zlatkor
