// RowStore: the rows of an open table held in memory, in the user's row order.
#pragma once

#include <QVarLengthArray>
#include <QVariant>
#include <QVector>
#include <vector>

namespace zlatkor {

// One row; only fields that hold a value take room (ledger rows leave most fields empty).
class StoredRow {
public:
    qint64 rowid = -1; // -1 while the row is a pending insert
    qint64 order = 0;  // the file's row-order key

    QVariant value(int field) const; // null when the field is empty
    void setValue(int field, const QVariant& value);
    void appendValue(int field, QVariant&& value); // fields in ascending order, when loading
    QVector<int> differingFields(const StoredRow& other) const; // ascending
    void clear();

private:
    struct Cell {
        int field;
        QVariant value;
    };
    QVarLengthArray<Cell, 6> m_cells; // ascending by field
};

// Rows are held by pointer so inserting above the first of many rows moves pointers only. The
// store allocates them in blocks and reuses removed ones: loading many rows costs few
// allocations.
class RowStore {
public:
    RowStore() = default;
    ~RowStore();
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    int size() const { return int(m_rows.size()); }
    StoredRow& at(int index) { return *m_rows[size_t(index)]; }
    const StoredRow& at(int index) const { return *m_rows[size_t(index)]; }

    // An empty row owned by this store, to be placed by append() or insert().
    StoredRow* newRow();
    void reserve(int count);
    void append(StoredRow* row);
    void insert(int index, StoredRow* row);
    void remove(int index);                             // its room serves a later newRow()
    void removeMarked(const std::vector<char>& marked); // rows whose flag is set, in one pass
    void clear();
    void swap(RowStore& other);
    void sortByOrder(); // by order, then rowid
    static bool before(const StoredRow& a, const StoredRow& b) {
        return a.order != b.order ? a.order < b.order : a.rowid < b.rowid;
    }

    // Stored index of the row with `rowid`, looking at `hint` first; -1 when absent.
    int indexOfRowid(qint64 rowid, int hint = -1) const;

private:
    static constexpr int BlockSize = 256;

    std::vector<StoredRow*> m_rows;
    std::vector<std::vector<StoredRow>> m_blocks; // each reserved once: rows never move
    std::vector<StoredRow*> m_free;
};

} // namespace zlatkor
