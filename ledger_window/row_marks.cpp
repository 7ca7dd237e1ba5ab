#include "ledger_window/row_marks.h"

namespace zlatkor {

bool RowMarks::toggle(int runningNumber) {
    if (m_marks.remove(runningNumber))
        return false;
    m_marks.insert(runningNumber);
    return true;
}

bool RowMarks::set(const QSet<int>& runningNumbers) {
    if (runningNumbers == m_marks)
        return false;
    m_marks = runningNumbers;
    return true;
}

} // namespace zlatkor
