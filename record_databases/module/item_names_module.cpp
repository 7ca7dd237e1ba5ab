/*
 * Loads the stored names of both groups into the main window's captions, and opens a table for
 * editing. The two jobs share one table object, so either one closes whatever was open before.
 * Loading writes the raw names first, replaces the empty ones through ItemNamePropagation, and
 * then copies the finished menu entries to the chart and print entries.
 */
#include "record_databases/module/item_names_module.h"

#include "record_databases/module/item_name_targets.h"
#include "record_databases/module/item_names_fields.h"
#include "record_databases/module/item_names_propagation.h"
#include "storage/busy_scope.h"
#include "storage/data_folders.h"

namespace zlatkor {

TDataModule12::TDataModule12(QObject* parent) : QObject(parent), m_table(this) {
    m_table.setFolder(dataFolder());
}

void TDataModule12::Soubor(const QString& fileName) {
    BusyScope busy(*this, QStringLiteral("Otevírám databázi..."));
    // Closing the table and dropping its filter first keeps the settings of the previous table
    // from carrying over to this one.
    m_table.close();
    m_table.setFiltered(false);
    m_table.setFilter({});
    m_table.setFolder(dataFolder());
    m_table.setTableName(fileName);
    m_table.open();
}

void TDataModule12::NastavitPolozky(ItemNameTargets& targets) {
    loadGroup(targets, 1);
    loadGroup(targets, 2);
}

void TDataModule12::loadGroup(ItemNameTargets& targets, int group) {
    m_table.close();
    m_table.setFiltered(false);
    m_table.open(dataFolder(), itemNameFileName(group));
    m_table.first();

    const QString groupName = m_table.asString(groupNameField());
    const QString buttonName = m_table.asString(buttonNameField());
    targets.setGroupButtonCaption(group, buttonName);
    targets.setGroupTitle(group, groupName);
    // One slot more than there are databases, so that names[n] is indexed by database number; slot
    // 0 stays empty.
    QString names[ItemNameCount + 1];
    for (int n = 1; n <= ItemNameCount; ++n) {
        names[n] = m_table.asString(databaseNameField(n));
        targets.setDatabaseEntry(group, n, names[n]);
    }

    // Must follow the writes above: a placeholder overwrites the empty caption just set.
    ItemNamePropagation propagation(targets);
    if (groupName.isEmpty())
        propagation.neni(group, GroupNameNumber);
    if (buttonName.isEmpty())
        propagation.neni(group, ButtonNameNumber);
    for (int n = 1; n <= ItemNameCount; ++n) {
        if (names[n].isEmpty()) {
            propagation.neni(group, n);
            propagation.neniG(group, n);
        }
    }

    // The chart and print entries show whatever the menu entry shows now.
    for (int n = 1; n <= ItemNameCount; ++n)
        targets.setChartAndPrintEntries(group, n, targets.databaseEntry(group, n));

    m_table.close();
}

} // namespace zlatkor
