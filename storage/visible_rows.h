// VisibleRows: which stored rows a filtered table shows, and the mapping between both positions.
#pragma once

#include <functional>
#include <vector>

namespace zlatkor {

class VisibleRows {
public:
    // Unfiltered: every stored row is visible and the mapping is the identity.
    void showAll(int storedCount);
    // Filtered: the rows for which `accept` says yes.
    void showAccepted(int storedCount, const std::function<bool(int)>& accept);

    bool isFiltered() const { return m_filtered; }
    int count() const;
    int storedOf(int visible) const;             // -1 out of range
    int visibleOf(int stored) const;             // -1 when hidden
    int visibleInsertPosition(int stored) const; // visible rows before `stored`

    // A stored row appeared at `stored` (shown when `visible`) or left it.
    void storedInserted(int stored, bool visible);
    void storedRemoved(int stored);

    // The visible row nearest to `stored`: itself, the next shown, else the last before it.
    int nearestStored(int stored) const;

private:
    bool m_filtered = false;
    int m_storedCount = 0;
    std::vector<int> m_rows; // stored indices, ascending, while filtered
};

} // namespace zlatkor
