#include "editors/walls/WallEditor.h"

#include "core/AppDoc.h"
#include "foundation/text/Localize.h"

namespace {

using Cmd = EVxCommand;
using Kind = EVxWallElementKind;

constexpr std::pair<EVxCommand, EVxWallTool> kTools[] = {
    {Cmd::SelectionTool, EVxWallTool::Select},
    {Cmd::NewWall, EVxWallTool::NewWall},
    {Cmd::NewWallPolygon, EVxWallTool::NewWallPolygon},
    {Cmd::NewFloorOpening, EVxWallTool::NewOpening},
    {Cmd::NewEllipticalFloorOpening, EVxWallTool::NewEllipticalOpening},
    {Cmd::NewPolygonalFloorOpening, EVxWallTool::NewPolygonalOpening},
};

constexpr EVxCommand kShownCommands[] = {
    Cmd::Print,
    Cmd::AcceptChanges,
    Cmd::DiscardChanges,
    Cmd::Undo,
    Cmd::Redo,
    Cmd::NewMeasurement,
    Cmd::BestFit,
    Cmd::Zoom100,
    Cmd::ZoomIn,
    Cmd::ZoomOut,
    Cmd::ModeTransformations,
    Cmd::ModeBuildOnFloorPlanImage,
    Cmd::ShowObjects,
};

[[nodiscard]] std::optional<EVxWallTool> GetToolOf(EVxCommand command)
{
    for (const auto& [toolCommand, tool] : kTools) {
        if (toolCommand == command)
            return tool;
    }
    return {};
}

[[nodiscard]] EVxCommand GetCommandOf(EVxWallTool tool)
{
    for (const auto& [command, commandTool] : kTools) {
        if (commandTool == tool)
            return command;
    }
    return Cmd::SelectionTool;
}

[[nodiscard]] CVxString GetRemoveText(Kind kind)
{
    if (kind == Kind::Wall)
        return Localize("WallPropertiesDlg", 2, "Remove Wall");
    return kind == Kind::Opening ? Localize("WallPropertiesDlg", 8, "Remove Floor Opening")
                                 : Localize("WallPropertiesDlg", 3, "Remove Control Point");
}

[[nodiscard]] CVxString GetPropertiesText(Kind kind)
{
    if (kind == Kind::Wall)
        return Localize("WallPropertiesDlg", 1, "Wall Properties");
    return kind == Kind::Opening ? Localize("WallPropertiesDlg", 7, "Floor Opening Properties")
                                 : Localize("WallPropertiesDlg", 4, "Control Point Properties");
}

} // namespace

bool CVxWallEditor::OnCommand(EVxCommand command)
{
    const bool handled = !m_dialogMode && RunCommand(command);
    m_menuSelection = {};
    return handled;
}

bool CVxWallEditor::RunCommand(EVxCommand command)
{
    if (const std::optional<EVxWallTool> tool = GetToolOf(command)) {
        SetTool(*tool);
        return true;
    }
    switch (command) {
    case Cmd::NumericalEditor:
        OpenNumericalEditor();
        return true;
    case Cmd::Remove:
        return IsCalibrating() || RemoveSelected();
    case Cmd::Properties:
        return ShowSelectedProperties();
    case Cmd::AddControlPoint:
        AddControlPoint();
        return true;
    case Cmd::DimensionWall:
        if (const CVxWallElement selected = GetSelected(); GetWall(selected)) {
            CVxAppDoc::GetInstance().DimensionThisWall(selected.Index);
            UpdateHandles(); // The walls of an old project are sorted on the way.
            RefreshView();
        }
        return true;
    default:
        return false;
    }
}

bool CVxWallEditor::IsCommandEnabled(EVxCommand command) const
{
    return GetToolOf(command) || std::count(std::begin(kShownCommands), std::end(kShownCommands), command) > 0;
}

std::optional<bool> CVxWallEditor::GetCommandState(EVxCommand command) const
{
    const CVxWallElement selected = GetSelected();
    if (!selected)
        return {};
    const CVxWallVertex* vertex = GetVertex(selected);
    const CVxWallHole* hole = GetHole(selected);
    const bool isWall = GetWall(selected);
    const bool isHolePoint = GetHolePoint(selected);
    if (!vertex && !hole && !isWall && !isHolePoint)
        return false;

    switch (command) {
    case Cmd::Remove:
        // An opening keeps the three points that give it an area, and a vertex of three walls cannot go.
        if (isHolePoint)
            return GetHole(GetOwner(selected))->Polygon.GetVertexCount() > kMinPolygonPoints;
        return !vertex || vertex->EdgeCount() < 3;
    case Cmd::Relocate:
        return true;
    case Cmd::Properties:
        return !hole || hole->Kind != EVxPartType::Polygon;
    case Cmd::ContextCopy:
        return isWall || hole;
    case Cmd::AddControlPoint:
    case Cmd::DimensionWall:
        return isWall;
    default:
        return false;
    }
}

std::optional<CVxString> CVxWallEditor::GetCommandText(EVxCommand command, bool /*longForm*/) const
{
    const CVxWallElement selected = GetSelected();
    if (selected && command == Cmd::Remove)
        return GetRemoveText(selected.Kind);
    if (selected && command == Cmd::Properties)
        return GetPropertiesText(selected.Kind) + (GetAppHelper().IsTouchMode() ? "" : "...");
    return {};
}

void CVxWallEditor::SetTool(EVxWallTool tool)
{
    // Only its own window ends the calibration, which has the floor's objects in its keeping.
    if (IsCalibrating()) {
        GetAppHelper().SetCurrentTool(Cmd::SelectionTool);
        return;
    }
    EndGesture();
    m_tool = tool;
    RefreshView();
    GetAppHelper().SetCurrentTool(GetCommandOf(tool));
    GetAppHelper().LockCommands(false);
}

void CVxWallEditor::ReturnToSelectionTool()
{
    SetTool(EVxWallTool::Select);
    GetAppHelper().RefreshCursor();
    GetAppHelper().UpdateObjectToolbar();
}

void CVxWallEditor::OpenNumericalEditor()
{
    EndGesture();
    CVxProject edited = *m_project;
    if (GetAppHelper().ShowNumericalEditor(edited) != EVxAnswer::Ok)
        return;
    const CVxRect bounds = m_project->GetWallsBounds();
    SetModified(true);
    RestoreSnapshot(*m_project, edited);
    SelectByTouch({});
    FinishWallChange(bounds);
}

bool CVxWallEditor::OnKeyDown(EVxKey key, EVxModifiers modifiers)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (m_dialogMode)
        return false;
    if (key == EVxKey::Escape && !doc.Gesture.IsMeasuring()) {
        OnEscape();
        return true;
    }
    if (key != EVxKey::Enter || !modifiers.testFlag(EVxModifier::Control))
        return false;
    if (m_tool == EVxWallTool::Select || IsWaitingForFirstPoint())
        doc.SetWallEditing(false);
    return true;
}

void CVxWallEditor::OnEscape()
{
    if (m_tool == EVxWallTool::Select || IsWaitingForFirstPoint()) {
        CVxAppDoc::GetInstance().EndEditingMode(true);
    } else if (m_tool == EVxWallTool::DragControlPoint || m_tool == EVxWallTool::DragWall) {
        AbandonDrag();
    } else if (m_tool == EVxWallTool::DrawWall) {
        SetTool(EVxWallTool::NewWall);
    } else if (m_tool == EVxWallTool::DrawPolygonalOpening) {
        FinishOpeningPolygon();
    } else if (IsDrawing()) {
        ReturnToSelectionTool();
    }
}

bool CVxWallEditor::OnKeyUp(EVxKey key, EVxModifiers /*modifiers*/)
{
    return key != EVxKey::Shift;
}

bool CVxWallEditor::CancelAction(bool /*forAnotherAction*/)
{
    if (m_tool == EVxWallTool::DrawWallPolygon) {
        ReturnToSelectionTool();
    } else if (m_tool == EVxWallTool::DrawPolygonalOpening) {
        // A finger does not hover, so the point that follows it is the last one tapped.
        m_openingPolygon.vertices.emplace_back();
        FinishOpeningPolygon();
    }
    GetAppHelper().ShowInteractionPanel(false, {});
    return true;
}
