#include "storage/change_history.h"

namespace zlatkor {

void ChangeHistory::setEnabled(bool on) {
    m_enabled = on;
    if (!on)
        clear();
}

void ChangeHistory::beginStep() {
    ++m_depth;
}

void ChangeHistory::endStep() {
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return;
    if (m_broken)
        m_open.reset();
    m_broken = false;
    closeStep();
}

// The rows went back to the file's state: nothing of the open step may be taken back.
void ChangeHistory::discardStep() {
    m_broken = m_depth > 0;
    endStep();
}

ChangeStep& ChangeHistory::openStep() {
    if (!m_open)
        m_open.emplace();
    return *m_open;
}

void ChangeHistory::closeStep() {
    if (m_open && !m_open->isEmpty()) {
        m_undo.push_back(std::move(*m_open));
        m_redo.clear();
        m_open.reset();
        changed();
    }
    m_open.reset();
}

void ChangeHistory::changed() const {
    if (m_listener)
        m_listener();
}

void ChangeHistory::recordRow(qint64 rowid, const StoredRow* before, const StoredRow* after) {
    recordRow(rowid, before ? std::optional<StoredRow>(*before) : std::nullopt, after);
}

void ChangeHistory::recordRow(qint64 rowid, std::optional<StoredRow>&& before,
                              const StoredRow* after) {
    if (!recording()) {
        // A row that came, went or moved unrecorded would leave the steps out of place.
        if (m_enabled && (!before || !after || before->order != after->order))
            clear();
        return;
    }
    ChangeStep& step = openStep();
    RowChange change;
    change.rowid = rowid;
    change.before = std::move(before);
    if (after)
        change.after = *after;
    step.entries.push_back({int(step.rows.size()), -1});
    step.rows.push_back(std::move(change));
    if (m_depth == 0)
        closeStep();
}

void ChangeHistory::recordSide(SideChange change) {
    if (!recording())
        return;
    ChangeStep& step = openStep();
    step.entries.push_back({-1, int(step.sides.size())});
    step.sides.push_back(std::move(change));
    if (m_depth == 0)
        closeStep();
}

void ChangeHistory::reserve(size_t rows) {
    if (!recording())
        return;
    ChangeStep& step = openStep();
    step.rows.reserve(step.rows.size() + rows);
    step.entries.reserve(step.entries.size() + rows);
}

void ChangeHistory::undone() {
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    changed();
}

void ChangeHistory::redone() {
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    changed();
}

void ChangeHistory::clear() {
    const bool had = !m_undo.empty() || !m_redo.empty();
    m_undo.clear();
    m_redo.clear();
    m_open.reset();
    m_depth = 0;
    m_broken = false;
    if (had)
        changed();
}

} // namespace zlatkor
