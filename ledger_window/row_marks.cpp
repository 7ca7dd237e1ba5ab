#include "ledger_window/row_marks.h"

namespace zlatkor {

bool RowMarks::toggle(Bookmark row) {
    if (m_marks.remove(row))
        return false;
    m_marks.insert(row);
    return true;
}

bool RowMarks::set(const QSet<Bookmark>& rows) {
    if (rows == m_marks)
        return false;
    m_marks = rows;
    return true;
}

} // namespace zlatkor
