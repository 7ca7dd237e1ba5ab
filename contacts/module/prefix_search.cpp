/*
 * Narrows a table to the records whose field begins with a text. A search stores field and text,
 * install() turns them into a row test, and the table's own filter flag is the on/off state.
 */
#include "contacts/module/prefix_search.h"

#include "platform/error.h"
#include "storage/table.h"

namespace zlatkor {

bool beginsWith(const QString& value, const QString& prefix) {
    // Qt folds the case of every letter, not only of ASCII (Č/č, Š/š, Ž/ž).
    return value.startsWith(prefix, Qt::CaseInsensitive);
}

PrefixSearch::PrefixSearch(Table& table) : m_table(table) {}

void PrefixSearch::search(const QString& field, const QString& text) {
    // Checked before anything is stored, so a failed search leaves the last one in place.
    if (m_table.fieldIndex(field) < 0)
        throw StorageError(QStringLiteral("Pole %1 v tabulce chybí").arg(field));
    m_field = field;
    m_text = text;
    install();
    m_table.setFiltered(true);
}

void PrefixSearch::setOn(bool on) {
    if (on)
        install();
    m_table.setFiltered(on);
}

bool PrefixSearch::isOn() const {
    return m_table.isFiltered();
}

// The test captures copies, so later changes to the members do nothing until this runs again.
void PrefixSearch::install() {
    const int field = m_field.isEmpty() ? -1 : m_table.fieldIndex(m_field);
    const QString text = m_text;
    if (field < 0 || text.isEmpty()) {
        m_table.setFilter([](const Table&, int) { return true; });
        return;
    }
    m_table.setFilter([field, text](const Table& table, int row) {
        return beginsWith(table.valueAt(row, field).toString(), text);
    });
}

} // namespace zlatkor
