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
    void appendValue(int field, const QVariant& value); // fields in ascending order, when loading

private:
    struct Cell {
        int field;
        QVariant value;
    };
    QVarLengthArray<Cell, 6> m_cells; // ascending by field
};

// Rows are held by pointer so inserting above the first of many rows moves pointers only.
class RowStore {
public:
    RowStore() = default;
    ~RowStore();
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    int size() const { return int(m_rows.size()); }
    StoredRow& at(int index) { return *m_rows[size_t(index)]; }
    const StoredRow& at(int index) const { return *m_rows[size_t(index)]; }

    void reserve(int count);
    void append(StoredRow* row); // takes ownership
    void insert(int index, StoredRow* row);
    void remove(int index);
    void removeMarked(const std::vector<char>& marked); // rows whose flag is set, in one pass
    void clear();
    void swap(RowStore& other) { m_rows.swap(other.m_rows); }
    void sortByOrder(); // by order, then rowid

    // Stored index of the row with `rowid`, looking at `hint` first; -1 when absent.
    int indexOfRowid(qint64 rowid, int hint = -1) const;

private:
    std::vector<StoredRow*> m_rows;
};

} // namespace zlatkor
