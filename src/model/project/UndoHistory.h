#pragma once

#include "model/project/Project.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

/// What an undo step may have changed, as the edit that made it declares. A step that changed objects alone is shown
/// again by repainting those objects; any other needs the whole plan.
enum class EVxStepChanges : uint8_t {
    Anything,    ///< What an edit that declares nothing may have changed: the whole project.
    ObjectsOnly, ///< Objects of the floors and their selection, nothing else.
    /// The places of everything on the plan, as a shift, scale, turn or mirror of the whole project changes them. The
    /// settings that undo otherwise keeps as they are now, but that lie on the plan, go back with such a step.
    WholePlan,
};

/// Told of each part that a restore is about to replace, add (`before` null) or remove, with its floor as it is then.
using CVxRestoredPartWatcher = std::function<void(const CVxFloor& floor, size_t slot, const CVxPart* before)>;

/// One state of the project in an undo history. The parts that did not change from the state before are shared
/// with it, so that a step holds little more than what it changed; the rest of the project is copied.
class CVxUndoSnapshot {
public:
    /// A new project.
    CVxUndoSnapshot();

    /// Takes the state of the project, sharing the parts that are identical in `neighbour`. The parts of the project
    /// are set aside while the rest of it is copied, and then put back.
    void Store(CVxProject& project, const CVxUndoSnapshot* neighbour);
    /// Makes the target an independent copy of this state. Parts that it already has identically are kept; the
    /// watcher, if given, hears of the others. `targetState`, if given, holds the target as it stands now: the parts
    /// that it shares with this state are known to be identical and are not compared again.
    void CopyTo(CVxProject& target, const CVxRestoredPartWatcher& watcher = {},
                const CVxUndoSnapshot* targetState = nullptr) const;

    /// The state without its parts: the floors here have none. Undo and redo write into it the settings that they do
    /// not take back.
    CVxProject& GetFrame() { return m_frame; }
    [[nodiscard]] const CVxProject& GetFrame() const { return m_frame; }

    /// The copies of that floor's objects, by slot, or null for a floor that this state does not hold.
    [[nodiscard]] const CVxSharedParts* FindParts(const CVxFloor& floor) const;

    /// Of the step that leads to this state from the one before it.
    [[nodiscard]] EVxStepChanges GetStepChanges() const { return m_stepChanges; }
    void SetStepChanges(EVxStepChanges changes) { m_stepChanges = changes; }

private:
    CVxProject m_frame;
    std::vector<CVxSharedParts> m_parts; ///< For each floor of the frame.
    EVxStepChanges m_stepChanges = EVxStepChanges::Anything;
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

    /// The projects passed here and to Undo are left as they were. `changes` is what the step that begins may change.
    void Push(CVxProject& live, EVxStepChanges changes = EVxStepChanges::Anything);
    /// Widens what the step that the last push began may have changed, for a further change that joins it.
    void NoteChanges(EVxStepChanges changes);
    /// The live project is stored first, so that it can be redone; `stored`, if given, is set to the snapshot that
    /// then holds it as it stands, or to null when nothing was stored, for the CopyTo that follows at once.
    CVxUndoSnapshot& Undo(CVxProject* live, const CVxUndoSnapshot** stored = nullptr);
    CVxUndoSnapshot& Redo();
    [[nodiscard]] bool CanUndo() const { return m_current > 0; }
    [[nodiscard]] bool CanRedo() const { return m_current + 1 < m_snapshots.size(); }
    /// What the step that the last Undo or Redo went across may have changed; Anything when it went across none.
    [[nodiscard]] EVxStepChanges GetLastMoveChanges() const { return m_lastMove; }
    void DropRedo();
    /// After a save, which no snapshot matches.
    void SetAllModified();

    /// What a save of the live project would write now, as CVxProject::MeasureSavedExtent finds it. The objects keep
    /// the size that they were last written with for as long as they do not change, sharing the copies of the
    /// states, so that a change is measured by writing again only what it changed.
    [[nodiscard]] CVxProjectExtent MeasureSavedExtent(CVxProject& live);

private:
    void TrimToLimit();
    /// Stores the project into the snapshot at that index, sharing with the one before it.
    void StoreAt(size_t index, CVxProject& project);

    /// Oldest first. After a push the last one only holds a place, until Undo fills it.
    std::deque<std::unique_ptr<CVxUndoSnapshot>> m_snapshots;
    size_t m_current = 0;
    int m_limit = -1;
    EVxStepChanges m_lastMove = EVxStepChanges::Anything;
    CVxSavedExtentMeter m_meter;
};
