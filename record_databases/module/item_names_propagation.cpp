/*
 * Forwards a changed name to the captions and falls back to a placeholder when the name is empty.
 * The change handlers write the text first and then call the placeholder methods, which overwrite
 * it. An invalid group or number is dropped before a target is called, so group 0, a table of
 * neither group, has no effect.
 */
#include "record_databases/module/item_names_propagation.h"

#include "record_databases/module/item_name_targets.h"
#include "record_databases/module/item_names_fields.h"
#include "record_databases/module/item_names_placeholders.h"

namespace zlatkor {

void ItemNamePropagation::neni(int group, int n) {
    if (!isItemNameGroup(group))
        return;
    // The numbers 0 and 101 lie outside 1..12, so the three cases cannot overlap; 13 matches none
    // and changes nothing.
    if (n == GroupNameNumber)
        m_targets.setGroupTitle(group, groupTitlePlaceholder(group));
    else if (n == ButtonNameNumber)
        m_targets.setGroupButtonCaption(group, groupButtonPlaceholder(group));
    else if (isDatabaseNumber(n))
        m_targets.setDatabaseEntry(group, n, databasePlaceholder(n));
}

void ItemNamePropagation::neniG(int group, int n) {
    if (isItemNameGroup(group) && isDatabaseNumber(n))
        m_targets.setChartAndPrintEntries(group, n, databasePlaceholder(n));
}

void ItemNamePropagation::proG(int group, int n, const QString& text) {
    if (isItemNameGroup(group) && isDatabaseNumber(n))
        m_targets.setChartAndPrintEntries(group, n, text);
}

void ItemNamePropagation::databaseNameChanged(int group, int n, const QString& text) {
    if (!isItemNameGroup(group) || !isDatabaseNumber(n))
        return;
    proG(group, n, text);
    m_targets.setDatabaseEntry(group, n, text);
    // Comes last, since the calls above have just put the empty text into the same captions.
    if (text.isEmpty()) {
        neni(group, n);
        neniG(group, n);
    }
}

void ItemNamePropagation::groupNameChanged(int group, const QString& text) {
    if (!isItemNameGroup(group))
        return;
    m_targets.setGroupTitle(group, text);
    if (text.isEmpty())
        neni(group, GroupNameNumber);
}

void ItemNamePropagation::buttonNameChanged(int group, const QString& text) {
    if (!isItemNameGroup(group))
        return;
    m_targets.setGroupButtonCaption(group, text);
    if (text.isEmpty())
        neni(group, ButtonNameNumber);
}

} // namespace zlatkor
