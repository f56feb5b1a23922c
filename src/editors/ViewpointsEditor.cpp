#include "editors/ViewpointsEditor.h"

#include "core/AppDoc.h"
#include "foundation/text/Localize.h"

namespace {

using Cmd = EVxCommand;

/// The tool bar's Add button, which each mode names for itself.
constexpr Cmd kAddViewpoint = Cmd::AddAttachment;

/// A restored project may stand on another floor, which the window has yet to follow.
void FollowFloorChange(int floorBefore)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (doc.Project.GetCurrentFloorIndex() != floorBefore)
        doc.SetCurrentFloor(doc.Project.GetCurrentFloorIndex());
}

} // namespace

bool CVxAppDoc::SetViewpointEditing(bool start, bool discard)
{
    return SwitchMode(EVxEditingMode::Viewpoints, start, discard,
                      [this] { return GetEditor<CVxViewpointsEditor>().Start(); });
}

bool CVxViewpointsEditor::Start()
{
    if (BeginWithBackup())
        return true;
    m_tool = Tool::Select;
    m_selected = -1;
    CVxAppDoc::GetInstance().EnsureStartViewpoint();
    return true;
}

bool CVxViewpointsEditor::End(bool discard)
{
    if (IVxSpecialEditor::End(discard))
        return true;
    m_selected = -1;
    if (discard) {
        const int floor = m_project->GetCurrentFloorIndex();
        RestoreKeepingUnrecorded(*m_project, m_savedProject);
        FollowFloorChange(floor);
    }
    return false;
}

bool CVxViewpointsEditor::IsModified(bool* projectChanged) const
{
    if (projectChanged) {
        const CVxViewpointSet& now = m_project->Viewpoints;
        const CVxViewpointSet& before = m_savedProject.Viewpoints;
        *projectChanged = m_modified || m_project->GlobalShadow != m_savedProject.GlobalShadow ||
                          now.IncludeStd != before.IncludeStd || now.AllFloors != before.AllFloors;
    }
    return m_modified;
}

bool CVxViewpointsEditor::StepHistory(bool back)
{
    EndDrag();
    const CVxViewpointSet before = m_project->Viewpoints;
    const int floor = m_project->GetCurrentFloorIndex();
    const bool resized = back ? IVxSpecialEditor::Undo() : IVxSpecialEditor::Redo();
    m_project->Viewpoints.IncludeStd = before.IncludeStd;
    m_project->Viewpoints.AllFloors = before.AllFloors;
    ShowSelection(-1);
    FollowFloorChange(floor);
    return resized;
}

bool CVxViewpointsEditor::PrepareFloorChange()
{
    EndDrag();
    return true;
}

CVxString CVxViewpointsEditor::GetName() const
{
    return Localize("Explore3DDlg", 1, "Explore in 3D - Setup");
}

// The list

CVxString CVxViewpointsEditor::GetViewpointLabel(int index) const
{
    if (!HasViewpoint(index))
        return {};
    const CVxViewpoint& viewpoint = GetViewpoints()[index];
    CVxString label = viewpoint.Name;
    if (label.IsEmpty()) {
        label = CVxString::Formatted("%s %d", Localize("Explore3DDlg", 14, "Viewpoint"), index + 1);
        if (index == 0)
            label = label + " (" + Localize("Messages", 49, "Start") + ")";
    }
    return m_project->GetFloorCount() > 1 ? CVxString::Formatted("%d - ", viewpoint.Floor + 1) + label : label;
}

void CVxViewpointsEditor::SelectViewpoint(int index)
{
    if (m_active && index != m_selected)
        ShowSelection(HasViewpoint(index) ? index : -1);
}

void CVxViewpointsEditor::ShowSelection(int index)
{
    EndDrag();
    m_selected = index;
    if (index != -1 && !IsOnCurrentFloor(index))
        CVxAppDoc::GetInstance().SetCurrentFloor(GetViewpoints()[index].Floor);
    ShowSelectionChange();
    GetAppHelper().RefreshViewpointList(index);
}

void CVxViewpointsEditor::AddViewpoint(CVxViewpoint viewpoint)
{
    if (!m_active)
        return;
    SetModified(true);
    if (viewpoint.Position.IsZero())
        viewpoint.Position = CVxPoint(m_project->Width, m_project->Height) / 2;
    GetViewpoints().push_back(std::move(viewpoint));
    ShowSelection(static_cast<int>(GetViewpoints().size()) - 1);
}

void CVxViewpointsEditor::SetViewpoint(const CVxViewpoint& viewpoint)
{
    if (!HasViewpoint(m_selected))
        return;
    SetModified(true);
    GetViewpoints()[m_selected] = viewpoint;
    ShowSelection(IsOnCurrentFloor(m_selected) ? m_selected : -1);
}

bool CVxViewpointsEditor::RemoveViewpoint(int index)
{
    if (!HasViewpoint(index))
        return false;
    SetModified(true);
    GetViewpoints().erase(GetViewpoints().begin() + index);
    ShowSelection(-1);
    return true;
}

void CVxViewpointsEditor::MoveViewpoint(int index, bool towardsStart)
{
    const int neighbour = towardsStart ? index - 1 : index + 1;
    if (!HasViewpoint(index) || !HasViewpoint(neighbour))
        return;
    SetModified(true);
    std::swap(GetViewpoints()[index], GetViewpoints()[neighbour]);
    ShowSelection(neighbour);
}

// Commands and keys

void CVxViewpointsEditor::ShowProperties()
{
    if (HasViewpoint(m_selected))
        GetAppHelper().ShowViewpointDialog(CVxViewpoint(GetViewpoints()[m_selected]));
}

bool CVxViewpointsEditor::OnCommand(EVxCommand command)
{
    switch (command) {
    case Cmd::SelectionTool:
    case kAddViewpoint:
        m_tool = command == kAddViewpoint ? Tool::Add : Tool::Select;
        GetAppHelper().SetCurrentTool(command);
        GetAppHelper().RefreshCursor();
        return true;
    case Cmd::Remove:
        RemoveViewpoint(m_selected);
        return true;
    case Cmd::Properties:
        ShowProperties();
        return true;
    case Cmd::ModeBringForward:
    case Cmd::ModeSendBackward:
        MoveViewpoint(m_selected, command == Cmd::ModeBringForward);
        return true;
    default:
        return false;
    }
}

bool CVxViewpointsEditor::IsCommandEnabled(EVxCommand command) const
{
    if (command == Cmd::Explore3DSetup)
        return GetAppHelper().IsTabletDevice();
    return IsUndoCommand(command) || IsZoomCommand(command) ||
           IsClosingCommandOr(command, {Cmd::SelectionTool, kAddViewpoint});
}

std::optional<bool> CVxViewpointsEditor::GetCommandState(EVxCommand command) const
{
    return m_selected != -1 && (command == Cmd::Remove || command == Cmd::Relocate || command == Cmd::Properties ||
                                command == Cmd::ModeBringForward || command == Cmd::ModeSendBackward);
}

std::optional<CVxString> CVxViewpointsEditor::GetCommandText(EVxCommand command, bool /*longForm*/) const
{
    if (command == kAddViewpoint)
        return Localize("Explore3DDlg", 12, "Add Viewpoint");
    return {};
}

bool CVxViewpointsEditor::OnKeyDown(EVxKey key, EVxModifiers modifiers)
{
    if (IsEnterKey(key) && modifiers == EVxModifiers(EVxModifier::Alt))
        ShowProperties();
    else
        HandleClosingKey(key, modifiers);
    return true;
}

bool CVxViewpointsEditor::OnArrowKey(EVxKey key, EVxModifiers /*modifiers*/)
{
    if (HasViewpoint(m_selected)) {
        BeginArrowStep(m_selected);
        GetViewpoints()[m_selected].Position += GetArrowOffset(key);
        GetAppHelper().RepaintPlan();
    }
    return true;
}
