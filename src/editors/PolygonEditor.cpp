#include "editors/PolygonEditor.h"

#include "core/AppDoc.h"
#include "foundation/text/Localize.h"
#include "model/project/PrintSetup.h"
#include "model/rooms/WallGraph.h"

namespace {

using Cmd = EVxCommand;
using Mode = EVxPolygonEditMode;

[[nodiscard]] Mode GetModeFor(const CVxPart& part)
{
    if (part.Type == EVxPartType::Polygon)
        return Mode::Polygon;
    return part.Type == EVxPartType::Polyline ? Mode::Polyline : Mode::OtherPart;
}

[[nodiscard]] CVxPolygon GetPlanPoints(const CVxPart& part)
{
    CVxPolygon points = part.Polygon;
    points.Scale(part.Width / kPartFrameSize, part.Height / kPartFrameSize);
    points.Rotate(part.Rotation, false);
    points.Offset(part.PosX, part.PosY);
    points.curvedFlags.resize(points.vertices.size());
    return points;
}

/// A level or upright polyline has no extent along one axis, and all its points lie at 0 there.
[[nodiscard]] double GetFrameFactor(double size)
{
    return IsNearZero(size) ? 0 : kPartFrameSize / size;
}

/// Fits the part's box to the points and keeps its rotation.
void SetPlanPoints(CVxPart& part, CVxPolygon points, const CVxProject& project)
{
    points.Rotate(-part.Rotation, false);
    const CVxRect bounds = points.GetBounds();
    points.Offset(-bounds.left, -bounds.top);
    points.Scale(GetFrameFactor(bounds.Width()), GetFrameFactor(bounds.Height()));
    bool anticlockwise = false;
    points.GetArea(&anticlockwise);
    points.orientation = anticlockwise ? EVxOrientation::Hole : EVxOrientation::Outline;
    part.Polygon = std::move(points);

    CVxPoint position = bounds.TopLeft().Rotated(part.Rotation);
    project.RoundPoint(position, EVxRoundKind::Position);
    part.PosX = position.x;
    part.PosY = position.y;
    part.Width = bounds.Width();
    part.Height = bounds.Height();
    project.RoundCoords(part.Width, part.Height, EVxRoundKind::Size);
    part.InvalidateCorners();
}

void SetPrintArea(CVxProject& project, const CVxPart& area)
{
    CVxPrintSetup setup;
    setup.FromText(project.PrintSetup);
    setup.PrintArea = {area.PosX, area.PosY, area.PosX + area.Width, area.PosY + area.Height};
    setup.UsePrintArea = !setup.PrintArea.IsEmpty();
    project.PrintSetup = setup.ToText();
}

} // namespace

bool CVxAppDoc::SetPolygonEditing(bool start, bool discard, int index, const CVxPart* newPart)
{
    if (start && index < 0 && !newPart)
        return false;
    return SwitchMode(EVxEditingMode::Polygon, start, discard,
                      [&] { return GetEditor<CVxPolygonEditor>().Start(index, newPart); });
}

bool CVxPolygonEditor::Start(int index, const CVxPart* newPart)
{
    if (m_active)
        return true;
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxPart* part = newPart ? newPart : doc.GetFloor().GetUsedPart(index);
    if (!part)
        return false;

    m_original = *part;
    m_mode = newPart ? Mode::NewPart : GetModeFor(m_original);
    m_partIndex = newPart ? -1 : index;
    m_points = EditsPoints() ? GetPlanPoints(m_original) : CVxPolygon();
    m_selectedVertex = m_selectedEdge = -1;
    m_state = IsComplete() ? State::Editing : State::AwaitingFirstPoint;

    BeginWithBackup();
    doc.GetFloor().Parts.clear();
    if (!EditsPoints())
        doc.GetFloor().AddPart(m_original);
    UpdateHandles();
    doc.DeselectAll(true);
    if (newPart)
        doc.SelectOnly(0, true);
    if (EditsPoints() && !IsComplete() && GetAppHelper().IsTouchMode())
        GetAppHelper().ShowInteractionPanel(true, doc.GetCommandName(Cmd::EditPolygonPoints));
    return true;
}

bool CVxPolygonEditor::End(bool discard)
{
    if (!m_active)
        return true;
    FinishGesture();
    if (GetAppHelper().IsTouchMode())
        GetAppHelper().ShowInteractionPanel(false, {});
    std::optional<CVxPart> printArea;
    if (const CVxPart* area = m_project->GetCurrentFloor().GetUsedPart(0); area && IsForPrintArea() && !discard)
        printArea = *area;

    RestoreKeepingUnrecorded(*m_project, m_savedProject);
    // Over what the print dialog left, which the live project has kept.
    if (printArea)
        SetPrintArea(*m_project, *printArea);
    CVxPart* part = m_project->GetCurrentFloor().GetUsedPart(m_partIndex);
    if (part && !discard && m_modified && IsComplete())
        SetPlanPoints(*part, m_points, *m_project);
    return IVxSpecialEditor::End(discard);
}

CVxString CVxPolygonEditor::GetName() const
{
    return Localize("Messages", 126, "Polygon Editor");
}

int CVxPolygonEditor::GetMinimumPointCount() const
{
    constexpr int kNeverReached = 100;
    constexpr int kPolylinePoints = 2;
    constexpr int kPolygonPoints = 3;
    if (!EditsPoints())
        return kNeverReached;
    return IsOpen() ? kPolylinePoints : kPolygonPoints;
}

// Undo

void CVxPolygonEditor::StorePoints()
{
    if (!EditsPoints())
        return;
    CVxPartSlots& parts = m_project->GetCurrentFloor().Parts;
    parts.resize(1);
    parts.front().Polygon = m_points;
}

void CVxPolygonEditor::SetModified(bool newStepAfter)
{
    StorePoints();
    IVxSpecialEditor::SetModified(newStepAfter);
}

bool CVxPolygonEditor::Undo()
{
    FinishGesture();
    StorePoints();
    return IVxSpecialEditor::Undo();
}

void CVxPolygonEditor::OnSnapshotRestored()
{
    IVxSpecialEditor::OnSnapshotRestored();
    if (EditsPoints()) {
        m_points = m_project->GetCurrentFloor().Parts.front().Polygon;
        m_state = IsComplete() ? State::Editing : State::AwaitingFirstPoint;
    }
    UpdateHandles();
    Select(-1, -1);
}

// Commands

bool CVxPolygonEditor::OnCommand(EVxCommand command)
{
    switch (command) {
    case Cmd::MirrorPolygonHorizontally:
    case Cmd::MirrorPolygonVertically:
        MirrorPolygon(command == Cmd::MirrorPolygonHorizontally);
        return true;
    case Cmd::RotatePolygonLeft:
    case Cmd::RotatePolygonRight:
        RotatePolygon(command == Cmd::RotatePolygonLeft ? -90 : 90);
        return true;
    case Cmd::Remove:
        RemoveCurrentPoint();
        return true;
    case Cmd::Properties:
        ShowPointProperties();
        return true;
    case Cmd::StraightSegment:
    case Cmd::CurvedSegment:
        SetEdgeCurved(command == Cmd::CurvedSegment);
        return true;
    case Cmd::AddControlPoint:
        AddControlPoint();
        return true;
    default:
        return false;
    }
}

bool CVxPolygonEditor::IsCommandEnabled(EVxCommand command) const
{
    if (command == Cmd::MirrorPolygonHorizontally || command == Cmd::MirrorPolygonVertically)
        return EditsPoints();
    if (command == Cmd::RotatePolygonLeft || command == Cmd::RotatePolygonRight)
        return m_mode == Mode::Polygon;
    return IsUndoCommand(command) || IsZoomCommand(command) || IsClosingCommandOr(command, {Cmd::ShowObjects});
}

std::optional<bool> CVxPolygonEditor::GetCommandState(EVxCommand command) const
{
    if (m_selectedVertex != -1) {
        const bool canSparePoint = m_points.GetVertexCount() > GetMinimumPointCount();
        return command == Cmd::Relocate || command == Cmd::Properties || (command == Cmd::Remove && canSparePoint);
    }
    const Cmd otherShape = m_points.IsEdgeCurved(m_selectedEdge, IsOpen()) ? Cmd::StraightSegment : Cmd::CurvedSegment;
    return m_selectedEdge != -1 && (command == Cmd::AddControlPoint || command == otherShape);
}

std::optional<CVxString> CVxPolygonEditor::GetCommandText(EVxCommand command, bool /*longForm*/) const
{
    if (m_selectedVertex != -1 && command == Cmd::Remove)
        return Localize("WallPropertiesDlg", 3, "Remove Control Point");
    if (m_selectedVertex != -1 && command == Cmd::Properties)
        return Localize("WallPropertiesDlg", 4, "Control Point Properties") +
               (GetAppHelper().IsTouchMode() ? "" : "...");
    return {};
}

bool CVxPolygonEditor::OnKeyDown(EVxKey key, EVxModifiers modifiers)
{
    if (key == EVxKey::Escape && m_state == State::AddingPoints)
        FinishDrawing();
    else
        HandleClosingKey(key, modifiers);
    return true;
}

bool CVxPolygonEditor::OnArrowKey(EVxKey key, EVxModifiers /*modifiers*/)
{
    if (!GetAppHelper().IsTouchMode() || m_selectedVertex == -1)
        return false;
    BeginArrowStep(m_selectedVertex);
    m_points.vertices[m_selectedVertex] += GetArrowOffset(key);
    ShowChange();
    return true;
}

// Changes

void CVxPolygonEditor::Select(int vertex, int edge)
{
    m_selectedVertex = vertex;
    m_selectedEdge = edge;
    ShowSelectionChange();
}

void CVxPolygonEditor::ShowChange()
{
    UpdateHandles();
    GetAppHelper().RepaintPlan();
}

void CVxPolygonEditor::MoveCurrentPoint(const CVxPoint& point)
{
    if (!m_active || m_selectedVertex == -1)
        return;
    SetModified(true);
    m_points.vertices[m_selectedVertex] = point;
    ShowChange();
}

// Stored control points are matched to the curved edges by their order. The next three change that order, so they
// leave the curves to be computed.

void CVxPolygonEditor::RemoveCurrentPoint()
{
    if (m_selectedVertex == -1)
        return;
    FinishGesture();
    SetModified(true);
    m_points.vertices.erase(m_points.vertices.begin() + m_selectedVertex);
    m_points.curvedFlags.erase(m_points.curvedFlags.begin() + m_selectedVertex);
    m_points.controlPoints.clear();
    if (IsOpen() && !m_points.IsEmpty())
        m_points.curvedFlags.back() = false;
    UpdateHandles();
    Select(-1, -1);
}

void CVxPolygonEditor::SetEdgeCurved(bool curved)
{
    if (m_selectedEdge == -1)
        return;
    SetModified(true);
    m_points.curvedFlags[m_selectedEdge] = curved;
    m_points.controlPoints.clear();
    ShowSelectionChange();
}

void CVxPolygonEditor::InsertPoint(int edge, const CVxPoint& point)
{
    SetModified(true);
    const bool curved = m_points.curvedFlags[edge];
    m_points.vertices.insert(m_points.vertices.begin() + edge + 1, point);
    m_points.curvedFlags.insert(m_points.curvedFlags.begin() + edge + 1, curved);
    m_points.controlPoints.clear();
    UpdateHandles();
    Select(edge + 1, -1);
}

void CVxPolygonEditor::AddControlPoint()
{
    if (m_selectedEdge != -1)
        InsertPoint(m_selectedEdge, m_points.GetPointOnEdge(m_selectedEdge, 0.5, IsOpen()));
}

void CVxPolygonEditor::ShowPointProperties()
{
    if (m_selectedVertex != -1)
        GetAppHelper().ShowControlPointDialog(CVxWallVertex(m_points.vertices[m_selectedVertex]), kAngleMarkerUnset);
}

void CVxPolygonEditor::MirrorPolygon(bool horizontal)
{
    if (IsDrawing() || !IsComplete())
        return;
    SetModified(true);
    m_points.Mirror(horizontal);
    ShowChange();
}

void CVxPolygonEditor::RotatePolygon(double degrees)
{
    if (IsDrawing() || !IsComplete())
        return;
    SetModified(true);
    m_points.Rotate(degrees, true);
    ShowChange();
}
