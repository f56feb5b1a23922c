#include "core/AppDoc.h"

#include "core/Messages.h"
#include "editors/UndoSteps.h"
#include "foundation/system/Options.h"
#include "model/selection/HandleMetrics.h"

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

/// What of the plan on the screen an undo or redo has changed, in canvas pixels.
struct CRestoredArea {
    void Add(const CVxIntRect& rect)
    {
        UnionIntRect(Area, Empty ? rect : Area, rect);
        Empty = false;
    }

    bool Whole = true; ///< The whole plan, or else the area.
    bool Empty = true;
    CVxIntRect Area;
};

[[nodiscard]] CVxIntRect ScreenRectOf(const CVxAppDoc& doc, const CVxPart& part)
{
    CVxIntRect rect;
    doc.GetPartScreenRect(&rect, &part, true);
    return rect;
}

/// Where the handles of the selection are drawn.
void AddHandles(CRestoredArea& restored, const CVxAppDoc& doc)
{
    const int reach = CVxHandleMetrics::GetStalkLength() + CVxHandleMetrics::GetControlPointRadius() +
                      CVxHandleMetrics::GetHandleSize();
    for (const CVxHandle& handle : doc.Selection.Handles) {
        const CVxIntPoint at = handle.Position + CVxIntPoint(doc.View.Margins.Left, doc.View.Margins.Top);
        restored.Add({at.x - reach, at.y - reach, at.x + reach, at.y + reach});
    }
}

/// The shown objects of the current floor that the restore is about to replace, add or remove. Any change on
/// another floor, or to the floors themselves, calls for the whole plan.
class CPartChangeArea {
public:
    CPartChangeArea(CVxAppDoc& doc, EVxStepChanges changes)
        : m_doc(doc),
          m_floor(doc.GetFloor().GetIdentity()),
          m_floorIndex(doc.Project.GetCurrentFloorIndex()),
          m_floorCount(doc.Project.GetFloorCount()),
          m_width(doc.Project.Width),
          m_height(doc.Project.Height),
          m_space(doc.Project.SpaceAround),
          m_walls(doc.GetFloor().Walls.Walls.size()),
          m_holes(doc.GetFloor().Walls.Holes.size()),
          m_watching(changes == EVxStepChanges::ObjectsOnly && !doc.ActiveEditor)
    {
        if (m_watching)
            AddHandles(m_area, doc);
    }

    [[nodiscard]] CVxRestoredPartWatcher GetWatcher()
    {
        if (!m_watching)
            return {};
        return [this](const CVxFloor& floor, size_t slot, const CVxPart* before) {
            if (floor.GetIdentity() != m_floor) {
                m_otherFloor = true;
                return;
            }
            if (before && before->Used)
                m_area.Add(ScreenRectOf(m_doc, *before));
            m_slots.push_back(slot);
        };
    }

    /// After the restore: the rooms traced before it are those of the floor shown, since the step did not change
    /// its walls.
    [[nodiscard]] bool KeepsRooms() const
    {
        const CVxFloor& floor = m_doc.GetFloor();
        return m_watching && floor.GetIdentity() == m_floor && m_doc.Project.GetCurrentFloorIndex() == m_floorIndex &&
               floor.Walls.Walls.size() == m_walls && floor.Walls.Holes.size() == m_holes;
    }

    /// Before the distance lines go.
    void AddDistanceLines()
    {
        if (!m_watching)
            return;
        for (const CVxPart& part : m_doc.GetFloor().Parts) {
            if (part.Used && part.Type == EVxPartType::MeasLine && (part.AppTag & PartTag::kDistanceLine))
                m_area.Add(ScreenRectOf(m_doc, part));
        }
    }

    /// After the restore and the new selection handles.
    [[nodiscard]] CRestoredArea Finish(bool resized)
    {
        const CVxProject& project = m_doc.Project;
        const bool sameFrame = !resized && !m_otherFloor && project.GetFloorCount() == m_floorCount &&
                               project.GetCurrentFloorIndex() == m_floorIndex &&
                               m_doc.GetFloor().GetIdentity() == m_floor && project.Width == m_width &&
                               project.Height == m_height && project.SpaceAround.Left == m_space.Left &&
                               project.SpaceAround.Top == m_space.Top && project.SpaceAround.Right == m_space.Right &&
                               project.SpaceAround.Bottom == m_space.Bottom;
        if (!m_watching || !sameFrame)
            return {};
        const CVxPartSlots& parts = m_doc.GetFloor().Parts;
        for (const size_t slot : m_slots) {
            if (slot < parts.size() && parts[slot].Used)
                m_area.Add(ScreenRectOf(m_doc, parts[slot]));
        }
        AddHandles(m_area, m_doc);
        m_area.Whole = false;
        return m_area;
    }

private:
    CVxAppDoc& m_doc;
    const uint64_t m_floor;
    const int m_floorIndex;
    const int m_floorCount;
    const double m_width;
    const double m_height;
    const CVxSpaceAround m_space;
    const size_t m_walls;
    const size_t m_holes;
    const bool m_watching;
    bool m_otherFloor = false;
    std::vector<size_t> m_slots;
    CRestoredArea m_area;
};

/// `liveState`, if given, holds the live project as it stands.
bool RestoreDocument(CVxAppDoc& doc, CVxUndoSnapshot& snapshot, CPartChangeArea& changed,
                     const CVxUndoSnapshot* liveState = nullptr)
{
    // What is kept is not in the file that the snapshot may match.
    if (CopyUndoExemptSettings(snapshot.GetFrame(), doc.Project, doc.UndoHistory.GetLastMoveChanges()))
        snapshot.GetFrame().Modified = true;
    const bool resized = RestoreSnapshot(doc.Project, snapshot, changed.GetWatcher(), liveState);
    // A step recorded in the middle of a drag along a wall holds its distance lines, which belong to that drag only.
    changed.AddDistanceLines();
    doc.RemoveDistanceLines();
    if (!changed.KeepsRooms())
        doc.RebuildRooms();
    GetAppHelper().RebuildLayerMenu(true);
    GetAppHelper().UpdateFloorControls();
    doc.LoadFloorPlanImage();
    return resized;
}

/// `unit` is the one that the project had before.
void ShowRestoredProject(CVxAppDoc& doc, EVxUnit unit, bool resized, CPartChangeArea* changed = nullptr)
{
    doc.CloseUndoStep();
    doc.SelectedIndex = doc.GetFirstSelectedIndex();
    doc.OnSelectionChanged();
    IVxAppHelperCallback& helper = GetAppHelper();
    helper.UpdateUndoButtons();
    if (const CRestoredArea area = changed ? changed->Finish(resized) : CRestoredArea(); !area.Whole) {
        // Only objects have changed, and the plan keeps its size.
        helper.RepaintStatusBar();
        if (!area.Empty)
            helper.RepaintPlan(&area.Area);
    } else {
        // The restore has traced the rooms, and nothing since has changed the walls.
        const QScopedValueRollback<bool> roomsTraced(doc.RoomsAreCurrent, !doc.ActiveEditor);
        helper.OnPlanSizeChanged(resized && CVxOptions::GetInstance()->OpenInBestFit, resized);
    }
    if (doc.Project.Unit != unit)
        helper.RefreshLibraryPanel(false); // The sizes of the library's objects.
    helper.RefreshCursor();
}

} // namespace

bool CopyUndoExemptSettings(CVxProject& target, const CVxProject& source, EVxStepChanges step)
{
    const bool onPlanToo = step != EVxStepChanges::WholePlan;
    ChangeTracker tracker;
    for (CVxFloor& floor : target.Floors) {
        if (const CVxFloor* same = source.FindSameFloor(floor)) {
            if (onPlanToo) {
                tracker.Copy(floor.LocalCoords.Items, same->LocalCoords.Items);
                tracker.Copy(floor.LocalCoords.Selected, same->LocalCoords.Selected);
                tracker.Copy(floor.BkgScan, same->BkgScan);
                tracker.Copy(floor.BkgScanRect, same->BkgScanRect);
            }
            tracker.Copy(floor.PrintArea, same->PrintArea);
            tracker.Copy(floor.PrintAreaOn, same->PrintAreaOn);
        }
    }
    tracker.Copy(target.UserCoord, source.UserCoord);
    tracker.Copy(target.PrintSetup, source.PrintSetup);
    tracker.Copy(target.PrintTitle, source.PrintTitle);
    tracker.Copy(target.PrintNote1, source.PrintNote1);
    tracker.Copy(target.PrintNote2, source.PrintNote2);
    tracker.Copy(target.PrintTitleFont, source.PrintTitleFont);
    tracker.Copy(target.PrintNotesFont, source.PrintNotesFont);
    tracker.Copy(target.GlobalShadow, source.GlobalShadow);
    if (onPlanToo)
        tracker.Copy(target.Attachments.Items, source.Attachments.Items);
    tracker.Copy(target.Comments, source.Comments);
    target.PictureResizeCache = source.PictureResizeCache;
    return tracker.Changed;
}

void CVxAppDoc::SetModified(bool newStepAfter, EVxStepChanges changes)
{
    UndoStep.ArrowTarget = -1;
    if (ActiveEditor) {
        ActiveEditor->SetModified(newStepAfter);
        return;
    }
    const bool opensStep = std::exchange(UndoStep.NewStepPending, newStepAfter);
    m_openedSteps += opensStep ? 1 : 0;
    if (opensStep)
        UndoHistory.Push(Project, changes);
    else
        UndoHistory.NoteChanges(changes);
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
    const EVxUnit unit = Project.Unit;
    if (ActiveEditor) {
        const bool resized = ActiveEditor->Undo();
        ShowRestoredProject(*this, unit, resized);
        return resized;
    }
    const CVxUndoSnapshot* liveState = nullptr;
    CVxUndoSnapshot& snapshot = UndoHistory.Undo(&Project, &liveState);
    CPartChangeArea changed(*this, UndoHistory.GetLastMoveChanges());
    const bool resized = RestoreDocument(*this, snapshot, changed, liveState);
    ShowRestoredProject(*this, unit, resized, &changed);
    return resized;
}

bool CVxAppDoc::Redo()
{
    FinishGesture();
    if (!CanRedo())
        return false;
    const EVxUnit unit = Project.Unit;
    if (ActiveEditor) {
        const bool resized = ActiveEditor->Redo();
        ShowRestoredProject(*this, unit, resized);
        return resized;
    }
    CVxUndoSnapshot& snapshot = UndoHistory.Redo();
    CPartChangeArea changed(*this, UndoHistory.GetLastMoveChanges());
    const bool resized = RestoreDocument(*this, snapshot, changed);
    ShowRestoredProject(*this, unit, resized, &changed);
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

bool CVxAppDoc::ChangeWithinOpenBounds(const std::function<void()>& change)
{
    // The change then opens a step of its own, which is all that a refusal takes back.
    CloseUndoStep();
    const uint64_t stepsBefore = m_openedSteps;
    const bool wasModified = Project.Modified;
    change();
    if (ActiveEditor || m_openedSteps == stepsBefore)
        return true;
    const EVxReadFailure bound = JudgeOpenBounds(UndoHistory.MeasureSavedExtent(Project));
    if (bound == EVxReadFailure::None)
        return true;
    TakeBackLastStep();
    Project.Modified = wasModified;
    IVxAppHelperCallback& helper = GetAppHelper();
    helper.UpdateWindowTitle();
    helper.RepaintPlan();
    ReportChangeRefusal(bound);
    return false;
}

bool CVxAppDoc::MayGrowFloor(const CVxFloor& floor, int layers, size_t strokes)
{
    CVxProjectExtent grown;
    grown.MostLayers = floor.Layers.GetCount() + layers;
    grown.MostStrokes = floor.Annotations.Strokes.size() + strokes;
    const EVxReadFailure bound = JudgeOpenBounds(grown);
    if (bound != EVxReadFailure::None)
        ReportChangeRefusal(bound);
    return bound == EVxReadFailure::None;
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
