// RowMarks: the set of marked rows of a ledger grid, keyed by the rows' running numbers.
#pragma once

#include <QSet>

namespace zlatkor {

class RowMarks {
public:
    bool contains(int runningNumber) const { return m_marks.contains(runningNumber); }
    // Marks an unmarked row and unmarks a marked one; returns whether it is marked now.
    bool toggle(int runningNumber);
    // Replaces all marks; returns whether anything changed.
    bool set(const QSet<int>& runningNumbers);
    const QSet<int>& all() const { return m_marks; }
    bool isEmpty() const { return m_marks.isEmpty(); }

private:
    QSet<int> m_marks;
};

} // namespace zlatkor
