#pragma once

#include "model/project/Project.h"

#include <deque>
#include <memory>
#include <vector>

/// One state of the project in an undo history. The parts that did not change from the state before are shared
/// with it, so that a step holds little more than what it changed; the rest of the project is copied.
class CVxUndoSnapshot {
public:
    /// A new project.
    CVxUndoSnapshot();

    /// Takes the state of the project, sharing the parts that are identical in `neighbour`. The parts of the project
    /// are set aside while the rest of it is copied, and then put back.
    void Store(CVxProject& project, const CVxUndoSnapshot* neighbour);
    /// Makes the target an independent copy of this state. Parts that it already has identically are kept.
    void CopyTo(CVxProject& target) const;

    /// The state without its parts: the floors here have none. Undo and redo write into it the settings that they do
    /// not take back.
    CVxProject& GetFrame() { return m_frame; }
    [[nodiscard]] const CVxProject& GetFrame() const { return m_frame; }

private:
    using SharedParts = std::vector<std::shared_ptr<const CVxPart>>;

    /// Those of the same storey, or null.
    [[nodiscard]] const SharedParts* FindParts(const CVxFloor& floor) const;

    CVxProject m_frame;
    std::vector<SharedParts> m_parts; ///< For each floor of the frame.
};

/// Undo and redo by snapshots of the whole project. The owner pushes just before it changes the live project, and
/// copies the snapshot that Undo or Redo returns into it.
class CVxUndoHistory {
public:
    /// What the document and the editing modes use: 39 steps and the present state.
    static constexpr int kUsualLimit = 40;

    explicit CVxUndoHistory(CVxProject& project);
    ~CVxUndoHistory();

    /// The most snapshots to keep, at least 3; none at 0 or below.
    void SetLimit(int limit);
    /// Starts again from the project, or from a new one.
    void Reset(CVxProject* project = nullptr);

    /// The projects passed here and to Undo are left as they were.
    void Push(CVxProject& live);
    /// The live project is stored first, so that it can be redone.
    CVxUndoSnapshot& Undo(CVxProject* live);
    CVxUndoSnapshot& Redo();
    [[nodiscard]] bool CanUndo() const { return m_current > 0; }
    [[nodiscard]] bool CanRedo() const { return m_current + 1 < m_snapshots.size(); }
    void DropRedo();
    /// After a save, which no snapshot matches.
    void SetAllModified();

private:
    void TrimToLimit();
    /// Stores the project into the snapshot at that index, sharing with the one before it.
    void StoreAt(size_t index, CVxProject& project);

    /// Oldest first. After a push the last one only holds a place, until Undo fills it.
    std::deque<std::unique_ptr<CVxUndoSnapshot>> m_snapshots;
    size_t m_current = 0;
    int m_limit = -1;
};
