#include "storage/row_store.h"

#include <algorithm>

namespace zlatkor {

QVariant StoredRow::value(int field) const {
    for (const Cell& cell : m_cells) {
        if (cell.field >= field)
            return cell.field == field ? cell.value : QVariant();
    }
    return {};
}

void StoredRow::setValue(int field, const QVariant& value) {
    auto it = std::find_if(m_cells.begin(), m_cells.end(),
                           [field](const Cell& cell) { return cell.field >= field; });
    if (it != m_cells.end() && it->field == field) {
        if (value.isNull())
            m_cells.erase(it);
        else
            it->value = value;
    } else if (!value.isNull()) {
        m_cells.insert(it, Cell{field, value});
    }
}

void StoredRow::appendValue(int field, QVariant&& value) {
    if (value.isValid()) // what a table reads is a value or invalid, never a null pointer
        m_cells.append(Cell{field, std::move(value)});
}

// Both rows' cells are ascending by field: one walk over the two.
QVector<int> StoredRow::differingFields(const StoredRow& other) const {
    QVector<int> fields;
    const Cell* a = m_cells.begin();
    const Cell* b = other.m_cells.begin();
    while (a != m_cells.end() || b != other.m_cells.end()) {
        if (b == other.m_cells.end() || (a != m_cells.end() && a->field < b->field)) {
            fields.append((a++)->field);
        } else if (a == m_cells.end() || b->field < a->field) {
            fields.append((b++)->field);
        } else {
            if (!(a->value == b->value))
                fields.append(a->field);
            ++a;
            ++b;
        }
    }
    return fields;
}

void StoredRow::clear() {
    rowid = -1;
    order = 0;
    m_cells.clear();
}

RowStore::~RowStore() = default;

StoredRow* RowStore::newRow() {
    if (!m_free.empty()) {
        StoredRow* row = m_free.back();
        m_free.pop_back();
        return row;
    }
    if (m_blocks.empty() || m_blocks.back().size() == BlockSize) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(BlockSize);
    }
    return &m_blocks.back().emplace_back();
}

void RowStore::reserve(int count) {
    m_rows.reserve(size_t(count));
}

void RowStore::append(StoredRow* row) {
    m_rows.push_back(row);
}

void RowStore::insert(int index, StoredRow* row) {
    m_rows.insert(m_rows.begin() + index, row);
}

void RowStore::remove(int index) {
    StoredRow* row = m_rows[size_t(index)];
    m_rows.erase(m_rows.begin() + index);
    row->clear();
    m_free.push_back(row);
}

void RowStore::clear() {
    m_rows.clear();
    m_free.clear();
    m_blocks.clear();
}

void RowStore::swap(RowStore& other) {
    m_rows.swap(other.m_rows);
    m_blocks.swap(other.m_blocks);
    m_free.swap(other.m_free);
}

void RowStore::removeMarked(const std::vector<char>& marked) {
    size_t kept = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (i < marked.size() && marked[i]) {
            m_rows[i]->clear(); // the block owns it; its room serves a later newRow()
            m_free.push_back(m_rows[i]);
        } else
            m_rows[kept++] = m_rows[i];
    }
    m_rows.resize(kept);
}

void RowStore::sortByOrder() {
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const StoredRow* a, const StoredRow* b) { return before(*a, *b); });
}

int RowStore::indexOfRowid(qint64 rowid, int hint) const {
    if (hint >= 0 && hint < size() && m_rows[size_t(hint)]->rowid == rowid)
        return hint;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->rowid == rowid)
            return int(i);
    }
    return -1;
}

} // namespace zlatkor
