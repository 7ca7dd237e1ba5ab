// ChangeHistory: the steps written to one open table, kept so they can be taken back and done
// again.
#pragma once

#include "storage/row_store.h"

#include <functional>
#include <optional>
#include <vector>

namespace zlatkor {

// One row before and after a step; an absent image means the row did not exist.
struct RowChange {
    qint64 rowid = -1;
    std::optional<StoredRow> before;
    std::optional<StoredRow> after;
};

// What a step changed beside the rows (the marks of the window, say): both directions.
struct SideChange {
    std::function<void()> undo;
    std::function<void()> redo;
};

// Changes in the order they were made; undone in the reverse order.
struct ChangeStep {
    struct Entry {
        int row = -1; // index into rows, or -1 for a side change
        int side = -1;
    };
    std::vector<RowChange> rows;
    std::vector<SideChange> sides;
    std::vector<Entry> entries;

    bool isEmpty() const { return entries.empty(); }
};

class ChangeHistory {
public:
    // Recording starts when enabled; disabling forgets every step.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Writes made while paused are not recorded (nested); a row inserted, deleted or moved
    // while paused forgets every step, which could no longer be put back in place.
    void pause() { ++m_paused; }
    void resume() { m_paused = m_paused > 0 ? m_paused - 1 : 0; }
    bool recording() const { return m_enabled && m_paused == 0; }

    // Everything recorded between begin and end (nested) is one step; a change recorded
    // outside is a step of its own. A step that failed is dropped with discardStep().
    void beginStep();
    void endStep();
    void discardStep();

    // A row changed: its image before and after (null: the row did not exist). A row written
    // twice in one step has two entries, taken back in the reverse order.
    void recordRow(qint64 rowid, const StoredRow* before, const StoredRow* after);
    // The same, taking an image made for the purpose.
    void recordRow(qint64 rowid, std::optional<StoredRow>&& before, const StoredRow* after);
    void recordSide(SideChange change);
    // Room for `rows` more row changes in the open step (a write of many rows).
    void reserve(size_t rows);

    // Told whenever a step was added, moved between the stacks or all were forgotten.
    void setListener(std::function<void()> listener) { m_listener = std::move(listener); }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    const ChangeStep& nextUndo() const { return m_undo.back(); }
    const ChangeStep& nextRedo() const { return m_redo.back(); }
    // After a step was taken back (or done again) in the file: it moves to the other stack.
    void undone();
    void redone();
    void clear();

private:
    ChangeStep& openStep();
    void closeStep();
    void changed() const;

    bool m_enabled = false;
    int m_paused = 0;
    int m_depth = 0;
    bool m_broken = false;
    std::optional<ChangeStep> m_open;
    std::vector<ChangeStep> m_undo;
    std::vector<ChangeStep> m_redo;
    std::function<void()> m_listener;
};

} // namespace zlatkor
