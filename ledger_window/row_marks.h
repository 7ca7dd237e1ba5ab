// RowMarks: the set of marked rows of a ledger grid, keyed by the rows' bookmarks.
#pragma once

#include "storage/table.h"

#include <QSet>

namespace zlatkor {

class RowMarks {
public:
    // A row's bookmark, not its running number: the activation renumbers the rows and new rows
    // have none, but a row keeps its bookmark while the table is open.
    bool contains(Bookmark row) const { return m_marks.contains(row); }
    // Marks an unmarked row and unmarks a marked one; returns whether it is marked now.
    bool toggle(Bookmark row);
    // Unmarks a row; returns whether it was marked.
    bool remove(Bookmark row) { return m_marks.remove(row); }
    // Replaces all marks; returns whether anything changed.
    bool set(const QSet<Bookmark>& rows);
    const QSet<Bookmark>& all() const { return m_marks; }
    bool isEmpty() const { return m_marks.isEmpty(); }

private:
    QSet<Bookmark> m_marks;
};

} // namespace zlatkor
