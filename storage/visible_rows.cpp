#include "storage/visible_rows.h"

#include <algorithm>

namespace zlatkor {

void VisibleRows::showAll(int storedCount) {
    m_filtered = false;
    m_storedCount = storedCount;
    m_rows.clear();
}

void VisibleRows::showAccepted(int storedCount, const std::function<bool(int)>& accept) {
    m_filtered = true;
    m_storedCount = storedCount;
    m_rows.clear();
    for (int i = 0; i < storedCount; ++i) {
        if (accept(i))
            m_rows.push_back(i);
    }
}

int VisibleRows::count() const {
    return m_filtered ? int(m_rows.size()) : m_storedCount;
}

int VisibleRows::storedOf(int visible) const {
    if (visible < 0 || visible >= count())
        return -1;
    return m_filtered ? m_rows[size_t(visible)] : visible;
}

int VisibleRows::visibleOf(int stored) const {
    if (stored < 0 || stored >= m_storedCount)
        return -1;
    if (!m_filtered)
        return stored;
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), stored);
    return it != m_rows.end() && *it == stored ? int(it - m_rows.begin()) : -1;
}

int VisibleRows::visibleInsertPosition(int stored) const {
    if (!m_filtered)
        return stored;
    return int(std::lower_bound(m_rows.begin(), m_rows.end(), stored) - m_rows.begin());
}

void VisibleRows::storedInserted(int stored, bool visible) {
    ++m_storedCount;
    if (!m_filtered)
        return;
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), stored);
    for (auto later = it; later != m_rows.end(); ++later)
        ++*later;
    if (visible)
        m_rows.insert(it, stored);
}

void VisibleRows::storedRemoved(int stored) {
    --m_storedCount;
    if (!m_filtered)
        return;
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), stored);
    if (it != m_rows.end() && *it == stored)
        it = m_rows.erase(it);
    for (; it != m_rows.end(); ++it)
        --*it;
}

int VisibleRows::nearestStored(int stored) const {
    if (count() == 0)
        return -1;
    if (!m_filtered)
        return std::clamp(stored, 0, m_storedCount - 1);
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), stored);
    return it != m_rows.end() ? *it : m_rows.back();
}

} // namespace zlatkor
