#include "shell/previous_year_names.h"

#include "record_databases/module/item_names_fields.h"
#include "shell/main_menus.h"
#include "shell/menu_table.h"
#include "storage/data_folders.h"
#include "storage/table.h"

namespace zlatkor {

namespace {

QString orDefault(const QString& name, const QString& fallback) {
    return name.isEmpty() ? fallback : name;
}

} // namespace

void NastavJmenaStareDatabaze(MainMenus& menus, const QString& previousYearFolder) {
    for (int group = 1; group <= 2; ++group) {
        Table table;
        table.open(previousYearFolder, itemNameFileName(group));
        table.first();
        menus.setPreviousYearGroupTitle(
            group, orDefault(table.asString(groupNameField()), groupTitle(group)));
        for (int n = 1; n <= ItemNameCount; ++n)
            menus.setPreviousYearEntry(
                group, n, orDefault(table.asString(databaseNameField(n)), designRecordCaption(n)));
        table.close();
    }
}

} // namespace zlatkor
