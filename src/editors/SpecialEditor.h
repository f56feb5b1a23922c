#pragma once

#include "editors/UndoSteps.h"
#include "foundation/system/AppHelperCallback.h"
#include "model/project/Project.h"
#include "model/project/UndoHistory.h"

#include <functional>
#include <optional>

class CVxDC;

/// When an editing mode may paint beneath the objects of the plan.
enum class EVxPaintStage { AfterBackground = 0, AfterRooms = 1, AfterWalls = 2 };

/// An editing mode: a state of the plan view in which one editor is offered every command, mouse event, key, paint
/// stage, clipboard request and undo before the document acts. At most one mode is active.
///
/// A mode is default-constructible, names its code in `static constexpr EVxEditingMode kMode`, and has a `Start` of its
/// own that calls BeginWithBackup or Begin. The document makes it on first use (CVxAppDoc::GetEditor).
///
/// Mouse positions are canvas pixels. An input handler answers true when it has used the event.
class IVxSpecialEditor {
public:
    virtual ~IVxSpecialEditor() = default;
    Q_DISABLE_COPY_MOVE(IVxSpecialEditor)

    /// For the window title and the captions of messages.
    [[nodiscard]] virtual CVxString GetName() const { return {}; }

    // Commands. An empty answer leaves the question to the document.

    virtual bool OnCommand(EVxCommand /*command*/) { return false; }
    /// Whether the window shows the command while this mode is active.
    [[nodiscard]] virtual bool IsCommandEnabled(EVxCommand /*command*/) const { return false; }
    /// Whether a command of the context menu applies now.
    [[nodiscard]] virtual std::optional<bool> GetCommandState(EVxCommand /*command*/) const { return {}; }
    [[nodiscard]] virtual std::optional<CVxString> GetCommandText(EVxCommand /*command*/, bool /*longForm*/) const
    {
        return {};
    }
    [[nodiscard]] virtual std::optional<CVxShortcut> GetCommandShortcut(EVxCommand /*command*/) const { return {}; }

    // Input

    /// Clearing `useDefault`, which comes in set, keeps the document from showing its tool tip.
    virtual bool OnMouseMove(EVxModifiers /*modifiers*/, double /*x*/, double /*y*/, bool& /*useDefault*/)
    {
        return !m_passInput;
    }
    /// Clearing `useDefault`, which comes in set, makes the document ignore the press whatever the answer.
    virtual bool OnMouseDown(EVxMouseButton /*button*/, EVxModifiers /*modifiers*/, double /*x*/, double /*y*/,
                             bool& /*useDefault*/)
    {
        return !m_passInput;
    }
    virtual bool OnMouseUp(EVxMouseButton /*button*/, EVxModifiers /*modifiers*/, double /*x*/, double /*y*/)
    {
        return !m_passInput;
    }
    virtual bool OnDoubleClick(double /*x*/, double /*y*/) { return !m_passInput; }
    /// `EVxCursor::Default` leaves the choice to the document.
    virtual EVxCursor GetCursor(EVxModifiers /*modifiers*/, double /*x*/, double /*y*/)
    {
        return m_passInput ? EVxCursor::Default : EVxCursor::Arrow;
    }
    virtual bool OnKeyDown(EVxKey /*key*/, EVxModifiers /*modifiers*/) { return !m_passInput; }
    virtual bool OnKeyUp(EVxKey /*key*/, EVxModifiers /*modifiers*/) { return !m_passInput; }
    virtual bool OnArrowKey(EVxKey /*key*/, EVxModifiers /*modifiers*/) { return !m_passInput; }
    /// A finished rubber band from the press to the release, in plan-origin pixels and not normalized.
    virtual bool OnSelectionRect(const CVxIntRect& /*band*/) { return !m_passInput; }
    /// Gives up the running tool. `forAnotherAction` is false when the user has pressed Finish on the touch panel.
    virtual bool CancelAction(bool /*forAnotherAction*/) { return false; }

    // View

    /// Paints over the objects, without clipping.
    virtual void Paint(CVxDC& /*dc*/, double /*scale*/, int /*originX*/, int /*originY*/) {}
    /// `clip` is all zero before the last stage.
    virtual void PaintStage(CVxDC& /*dc*/, double /*scale*/, int /*originX*/, int /*originY*/,
                            const CVxIntRect& /*clip*/, EVxDrawFlags /*flags*/, EVxPaintStage /*stage*/)
    {}
    /// Called after the zoom or the floor has changed.
    virtual void UpdateHandles() {}
    /// Called before another floor becomes current, to end a running gesture. False keeps the floor.
    virtual bool PrepareFloorChange() { return true; }
    /// Where the objects of the working project are seen from; `None` is from above.
    [[nodiscard]] virtual EVxViewSide GetViewSide() const { return EVxViewSide::None; }
    /// Gives a copy of an object of the working project the placement that it has on the plan.
    virtual void PartToPlan(CVxPart& /*part*/) const {}

    // Clipboard. An empty or false answer leaves the request to the document.

    virtual std::optional<CVxString> GetCopyText() { return {}; }
    virtual std::optional<CVxString> GetCutText() { return {}; }
    virtual bool PasteText(const CVxString& /*text*/) { return false; }

    // The mode's own undo history

    [[nodiscard]] virtual bool CanUndo() const { return m_undoHistory && m_undoHistory->CanUndo(); }
    [[nodiscard]] virtual bool CanRedo() const { return m_undoHistory && m_undoHistory->CanRedo(); }
    /// These two answer whether the size of the plan changed.
    virtual bool Undo();
    virtual bool Redo();
    /// Called before a change. Without `newStepAfter` the changes that follow join this one's undo step.
    virtual void SetModified(bool newStepAfter);
    /// The next change opens an undo step of its own.
    void CloseUndoStep() { m_step = {}; }
    void DropRedo();

    // Ending

    /// Called before the mode ends keeping its work, to write what belongs in a file. False keeps the mode active.
    [[nodiscard]] virtual bool SaveChanges() { return true; }
    /// An override first writes its work back or discards it, then calls this. True when the mode was not active.
    virtual bool End(bool discard);
    [[nodiscard]] virtual bool IsActive() const { return m_active; }
    /// Whether the mode's work needs an undo step of the document. `projectChanged` says whether it needs saving.
    [[nodiscard]] virtual bool IsModified(bool* projectChanged = nullptr) const;
    /// Asks the user when there are changes.
    virtual bool ConfirmDiscard();
    /// The project as it was when the mode started.
    virtual CVxProject& GetSavedProject() { return m_savedProject; }

protected:
    /// Without `passInput` the events that the mode does not handle are swallowed instead of left to the document.
    explicit IVxSpecialEditor(bool passInput = true) : m_passInput(passInput) {}

    /// Makes this the document's active mode, working on the live project. True, changing nothing, when it already is.
    bool Begin();
    /// Begins, saves a copy of the live project and starts an undo history. The same answer as Begin.
    bool BeginWithBackup();
    /// An empty history of the working project.
    void StartUndoHistory();
    /// Discards everything done to the working project.
    void RestoreSavedProject() { RestoreSnapshot(*m_project, m_savedProject); }
    /// Called by Undo and Redo with the working project restored; traces the document's rooms again.
    virtual void OnSnapshotRestored();
    /// Called before an arrow key moves the element with that key; repeated moves of one element make one undo step.
    void BeginArrowStep(int target);

    /// The objects of the saved project washed out, as the background of a mode that edits a copy.
    void PaintSavedProjectFaded(CVxDC& dc, double scale, int originX, int originY, const CVxIntRect& clip,
                                EVxDrawFlags flags, int skipIndex = -1) const;
    /// The same for those objects of one of its floors that pass the filter.
    void PaintSavedFloorFaded(const CVxFloor& floor, CVxDC& dc, double scale, int originX, int originY,
                              const CVxIntRect& clip, EVxDrawFlags flags,
                              const std::function<bool(const CVxPart&)>& isShown) const;

    CVxProject* m_project = nullptr; ///< The working project: the live one, or a dialog's own. Not owned.
    CVxProject m_savedProject;
    std::optional<CVxUndoHistory> m_undoHistory;
    CVxUndoStepState m_step;
    bool m_active = false;
    bool m_modified = false;

private:
    bool ApplySnapshot(CVxUndoSnapshot& snapshot);

    const bool m_passInput;
};
