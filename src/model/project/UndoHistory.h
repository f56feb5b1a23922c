#pragma once

#include <deque>
#include <memory>

class CVxProject;

/// Undo and redo by whole-project snapshots. The owner pushes just before it changes the live project, and copies
/// the snapshot that Undo or Redo returns into it.
class CVxUndoHistory {
public:
    /// What the document and the editing modes use: 39 steps and the present state.
    static constexpr int kUsualLimit = 40;

    explicit CVxUndoHistory(const CVxProject& project);
    ~CVxUndoHistory();

    /// The most snapshots to keep, at least 3; none at 0 or below.
    void SetLimit(int limit);
    /// Starts again from the project, or from a new one.
    void Reset(const CVxProject* project = nullptr);

    void Push(const CVxProject& live);
    /// The live project is stored first, so that it can be redone.
    CVxProject& Undo(const CVxProject* live);
    CVxProject& Redo();
    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current + 1 < m_snapshots.size(); }
    void DropRedo();
    /// After a save, which no snapshot matches.
    void SetAllModified();

private:
    void TrimToLimit();

    /// Oldest first. After a push the last one only holds a place, until Undo fills it.
    std::deque<std::unique_ptr<CVxProject>> m_snapshots;
    size_t m_current = 0;
    int m_limit = -1;
};
