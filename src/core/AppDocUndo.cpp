#include "core/AppDoc.h"

#include "foundation/system/Options.h"

#include <QScopedValueRollback>

namespace {

/// Assigns, and remembers whether that has made a difference.
struct ChangeTracker {
    template <typename T>
    void Copy(T& target, const T& source)
    {
        Changed = Changed || !(target == source);
        target = source;
    }

    bool Changed = false;
};

bool RestoreDocument(CVxAppDoc& doc, CVxUndoSnapshot& snapshot)
{
    // What is kept is not in the file that the snapshot may match.
    if (CopyUndoExemptSettings(snapshot.GetFrame(), doc.Project))
        snapshot.GetFrame().Modified = true;
    const bool resized = RestoreSnapshot(doc.Project, snapshot);
    // A step recorded in the middle of a drag along a wall holds its distance lines, which belong to that drag only.
    doc.RemoveDistanceLines();
    doc.RebuildRooms();
    GetAppHelper().RebuildLayerMenu(true);
    GetAppHelper().UpdateFloorControls();
    doc.LoadFloorPlanImage();
    return resized;
}

void ShowRestoredProject(CVxAppDoc& doc, bool resized)
{
    doc.CloseUndoStep();
    doc.SelectedIndex = doc.GetFirstSelectedIndex();
    doc.OnSelectionChanged();
    IVxAppHelperCallback& helper = GetAppHelper();
    helper.UpdateUndoButtons();
    {
        // The restore has traced the rooms, and nothing since has changed the walls.
        const QScopedValueRollback<bool> roomsTraced(doc.RoomsAreCurrent, !doc.ActiveEditor);
        helper.OnPlanSizeChanged(resized && CVxOptions::GetInstance()->OpenInBestFit, resized);
    }
    helper.RefreshCursor();
}

} // namespace

bool CopyUndoExemptSettings(CVxProject& target, const CVxProject& source)
{
    ChangeTracker tracker;
    for (CVxFloor& floor : target.Floors) {
        if (const CVxFloor* same = source.FindSameFloor(floor)) {
            tracker.Copy(floor.LocalCoords.Items, same->LocalCoords.Items);
            tracker.Copy(floor.LocalCoords.Selected, same->LocalCoords.Selected);
            tracker.Copy(floor.PrintArea, same->PrintArea);
            tracker.Copy(floor.PrintAreaOn, same->PrintAreaOn);
            tracker.Copy(floor.BkgScan, same->BkgScan);
            tracker.Copy(floor.BkgScanRect, same->BkgScanRect);
        }
    }
    tracker.Copy(target.UserCoord, source.UserCoord);
    tracker.Copy(target.PrintSetup, source.PrintSetup);
    tracker.Copy(target.PrintTitle, source.PrintTitle);
    tracker.Copy(target.PrintNote1, source.PrintNote1);
    tracker.Copy(target.PrintNote2, source.PrintNote2);
    tracker.Copy(target.GlobalShadow, source.GlobalShadow);
    tracker.Copy(target.Attachments.Items, source.Attachments.Items);
    tracker.Copy(target.Comments, source.Comments);
    target.PictureResizeCache = source.PictureResizeCache;
    return tracker.Changed;
}

void CVxAppDoc::SetModified(bool newStepAfter)
{
    UndoStep.ArrowTarget = -1;
    if (ActiveEditor) {
        ActiveEditor->SetModified(newStepAfter);
        return;
    }
    const bool opensStep = std::exchange(UndoStep.NewStepPending, newStepAfter);
    if (opensStep)
        UndoHistory.Push(Project);
    const bool wasModified = std::exchange(Project.Modified, true);
    if (opensStep || !wasModified)
        GetAppHelper().UpdateUndoButtons();
}

void CVxAppDoc::CloseUndoStep()
{
    UndoStep = {};
    if (ActiveEditor)
        ActiveEditor->CloseUndoStep();
}

bool CVxAppDoc::Undo()
{
    FinishGesture();
    if (!CanUndo())
        return false;
    const bool resized = ActiveEditor ? ActiveEditor->Undo() : RestoreDocument(*this, UndoHistory.Undo(&Project));
    ShowRestoredProject(*this, resized);
    return resized;
}

bool CVxAppDoc::Redo()
{
    FinishGesture();
    if (!CanRedo())
        return false;
    const bool resized = ActiveEditor ? ActiveEditor->Redo() : RestoreDocument(*this, UndoHistory.Redo());
    ShowRestoredProject(*this, resized);
    return resized;
}

void CVxAppDoc::TakeBackLastStep()
{
    Undo();
    if (ActiveEditor)
        ActiveEditor->DropRedo();
    else
        UndoHistory.DropRedo();
    GetAppHelper().UpdateUndoButtons();
}

void CVxAppDoc::EndPreviewChange(bool keep)
{
    if (!keep)
        TakeBackLastStep();
    GetAppHelper().RepaintPlan();
}

void CVxAppDoc::FinishGesture()
{
    const bool hasMouseMode = Gesture.Mode == EVxMouseMode::Placing || Gesture.Mode == EVxMouseMode::HandleDrag;
    if (!hasMouseMode && Gesture.DraggedIndex == -1)
        return;
    if (hasMouseMode)
        Gesture.Mode = EVxMouseMode::None;
    Gesture.DraggedIndex = -1;
    Gesture.DragMoved = false;
    Selection.EndDrag();
    CloseUndoStep();

    IVxAppHelperCallback& helper = GetAppHelper();
    if (Gesture.DistanceLinesShown) {
        RemoveDistanceLines();
        helper.RepaintPlan();
    }
    helper.SetStatusText({});
    helper.RefreshCursor();
}
