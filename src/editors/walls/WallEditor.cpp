#include "editors/walls/WallEditor.h"

#include "core/AppDoc.h"
#include "editors/walls/SavedLines.h"
#include "editors/walls/ShownFloor.h"
#include "editors/walls/WallMoves.h"
#include "foundation/text/Localize.h"

bool CVxAppDoc::SetWallEditing(bool start, bool discard)
{
    return SwitchMode(EVxEditingMode::Wall, start, discard, [this] {
        auto& editor = GetEditor<CVxWallEditor>();
        editor.SetTarget(Project, RoomModel);
        editor.Start(true, false);
        return true;
    });
}

void CVxWallEditor::SetTarget(CVxProject& project, CVxRoomModel& rooms)
{
    m_project = &project;
    m_rooms = &rooms;
}

void CVxWallEditor::Start(bool backup, bool dialogMode)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    CVxProject* const target = m_project;
    if (Begin())
        return;
    if (target)
        m_project = target;
    else
        m_rooms = &doc.RoomModel;
    m_dialogMode = dialogMode;
    m_tool = EVxWallTool::Select;
    m_menuSelection = m_touchSelection = {};
    m_imageChanged = false;
    if (backup)
        doc.Project.CopyTo(m_savedProject);
    if (dialogMode)
        return;

    doc.DeselectAll(false);
    for (CVxFloor& floor : m_project->Floors) {
        floor.Parts = ExtractEditableLines(floor.Parts);
        CVxRoomModel otherRooms;
        RetraceWalls(floor, &floor == &GetFloor() ? *m_rooms : otherRooms, *m_project);
    }
    StartUndoHistory();
    UpdateHandles();
}

bool CVxWallEditor::End(bool discard)
{
    if (!m_active)
        return true;
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    EndGesture();
    if (IsCalibrating())
        LeaveCalibration();
    IVxSpecialEditor::End(discard);

    if (discard) {
        // Under a dialog the live project is only a preview, whose comments are not the user's.
        if (!m_dialogMode)
            KeepUnrecordedSettings(m_savedProject, doc.Project);
        RestoreSnapshot(doc.Project, m_savedProject);
        doc.LoadFloorPlanImage();
        GetAppHelper().RebuildLayerMenu(true);
    } else if (!m_dialogMode) {
        for (CVxFloor& floor : m_project->Floors) {
            const CVxFloor* saved = m_savedProject.FindSameFloor(floor);
            floor.Parts = MergeEditedLines(saved ? saved->Parts : CVxPartSlots(), floor.Parts);
            // Walls that were split where they meet, and rooms named anew, only for editing go back as they were.
            if (saved && !m_modified) {
                floor.Walls = saved->Walls;
                floor.FloorPlanDef = saved->FloorPlanDef;
            }
        }
        // Unchanged walls leave every object where it was, and the project as it is in its file. The plan was fitted
        // to the walls while the objects were away.
        if (m_modified) {
            m_project->UpdateWallSnapping();
            m_project->KeepPartsInPlan();
        }
    }

    m_handles.Clear();
    if (std::exchange(m_dialogMode, false))
        m_savedProject.Reset();
    SetTarget(doc.Project, doc.RoomModel);
    return true;
}

void CVxWallEditor::ApplyToLiveProject()
{
    CVxProject& live = CVxAppDoc::GetInstance().Project;
    if (!m_project || m_project == &live)
        return;
    RestoreSnapshot(live, *m_project);
    GetAppHelper().OnPlanSizeChanged(true, true);
}

CVxString CVxWallEditor::GetName() const
{
    return Localize("Messages", 98, "Wall Editor");
}

bool CVxWallEditor::IsModified(bool* projectChanged) const
{
    if (projectChanged)
        *projectChanged = m_modified || m_imageChanged;
    return m_modified;
}

bool CVxWallEditor::ConfirmDiscard()
{
    // A background image loaded, placed or removed in the editor is discarded with the walls, so it is asked about
    // even when no wall changed.
    bool changed = false;
    const bool wallsChanged = IsModified(&changed);
    if (!changed)
        return true;
    const CVxString text =
        wallsChanged ? Localize("Messages", 91, "Walls were modified. Do you really want to lose all changes?")
                     : Localize("Messages", 105, "Project was modified. Do you really want to lose all changes?");
    return GetAppHelper().MessageBox(text, Localize("Messages", 33, "Warning"),
                                     EVxMsgBox::Warning | EVxMsgBox::YesNo) != EVxAnswer::No;
}

void CVxWallEditor::SetModified(bool newStepAfter)
{
    if (IsCalibrating())
        return;
    RemoveTemporaryParts(false);
    IVxSpecialEditor::SetModified(newStepAfter);
}

bool CVxWallEditor::Undo()
{
    EndGesture();
    return CanUndo() && IVxSpecialEditor::Undo();
}

bool CVxWallEditor::Redo()
{
    EndGesture();
    return CanRedo() && IVxSpecialEditor::Redo();
}

void CVxWallEditor::OnSnapshotRestored()
{
    GetWalls().UpdateCorners();
    m_rooms->Rebuild(GetFloor(), m_project->Unit);
    UpdateHandles();
    m_menuSelection = {};
    SelectByTouch({});

    // The step may have been made on another floor.
    GetAppHelper().RebuildLayerMenu(true);
    GetAppHelper().UpdateFloorControls();
    CVxAppDoc::GetInstance().LoadFloorPlanImage();
}

bool CVxWallEditor::PrepareFloorChange()
{
    if (IsCalibrating())
        return false;
    EndGesture();
    m_menuSelection = {};
    SelectByTouch({});
    return true;
}

void CVxWallEditor::UpdateHandles()
{
    if (m_active && !m_dialogMode && !IsCalibrating())
        m_handles.UpdateHandles(GetFloor(), *m_rooms, GetZoom());
}

double CVxWallEditor::GetZoom()
{
    return CVxAppDoc::GetInstance().View.Zoom;
}

void CVxWallEditor::RefreshView()
{
    CVxAppDoc::GetInstance().UpdateZoomScale();
    GetAppHelper().RepaintPlan();
}

CVxShownFloor CVxWallEditor::TakeShownFloor() const
{
    return {*m_project, *m_rooms, m_handles, CVxAppDoc::GetInstance().View};
}

void CVxWallEditor::RefreshChangedView(const CVxShownFloor& before) const
{
    CVxAppDoc::GetInstance().UpdateZoomScale();
    const CVxShownFloor::Change change = TakeShownFloor().FindChange(before);
    if (change.Whole)
        GetAppHelper().RepaintPlan();
    else if (!change.Empty)
        GetAppHelper().RepaintPlan(&change.Area);
}

void CVxWallEditor::RemoveTemporaryParts(bool refresh)
{
    if (m_aids.Remove(GetFloor()) && refresh)
        RefreshView();
}

void CVxWallEditor::EndGesture()
{
    RemoveTemporaryParts(false);
    if (IsDragging())
        FinishDrag();
    else if (IsDrawing())
        DropDrawing();
}

void CVxWallEditor::KeepRoomSettings()
{
    GetFloor().FloorPlanDef = CVxFloorPlanDef(*m_rooms);
}

void CVxWallEditor::FinishWallChange(const CVxRect& boundsBefore)
{
    const CVxRect bounds = m_project->GetWallsBounds();
    const bool resized = bounds != boundsBefore;
    if (resized)
        FitPlanToWallBounds(*m_project, bounds, true);
    GetWalls().IsDefaultRectangle = false;
    RetraceWalls(GetFloor(), *m_rooms, *m_project);
    UpdateHandles();
    // The user's eyes are on the spot just edited, which a new fit would move away.
    GetAppHelper().OnPlanEdited(resized);
    UpdateHandles(); // The window may have zoomed.
    RefreshView();
}

void CVxWallEditor::FinishOpeningChange()
{
    m_rooms->UpdateGeometry(GetFloor());
    UpdateHandles();
    RefreshView();
}
