#include "editors/walls/WallEditor.h"

#include "core/AppDoc.h"
#include "editors/walls/ShownFloor.h"
#include "editors/walls/WallMoves.h"
#include "editors/walls/WallSnapping.h"
#include "foundation/text/Localize.h"
#include "model/rooms/WallDimensions.h"

namespace {

using Kind = EVxWallElementKind;
using Tool = EVxWallTool;

[[nodiscard]] bool IsAtWallStart(const CVxHandle& curveHandle)
{
    return curveHandle.SubIndex == 1;
}

/// A vertex that was dropped near the middle of a wall moves onto it and becomes a joint of that wall.
void JoinIntoWall(CVxRoomWalls& walls, CVxWallVertex& vertex, double zoom)
{
    const std::optional<CVxWallSpot> spot = SnapPointToWall(walls, vertex.Point, zoom, &vertex);
    if (!spot)
        return;
    const CVxPoint joint = RoundPosition(spot->Point);
    if (SplitWallAt(walls, spot->Wall, spot->Position, joint))
        MoveVertexTo(walls, vertex, joint);
}

[[nodiscard]] CVxPart MakeStandIn(const CVxWallHole& hole)
{
    CVxPart part;
    part.Type = hole.Kind;
    part.PosX = hole.Position.x;
    part.PosY = hole.Position.y;
    part.Width = hole.Width;
    part.Height = hole.Length;
    part.Rotation = hole.Rotation;
    return part;
}

} // namespace

bool CVxWallEditor::BeginDrag(const CVxWallElement& element, const CVxPoint& point)
{
    Drag drag;
    drag.Element = element;
    drag.Start = point;
    drag.BoundsAtPress = m_project->GetWallsBounds();
    if (const CVxWallVertex* vertex = GetVertex(element)) {
        m_tool = Tool::DragControlPoint;
        drag.Origin = vertex->Point;
    } else if (const CVxPoint* holePoint = GetHolePoint(element)) {
        m_tool = Tool::DragOpeningPoint;
        drag.Origin = *holePoint;
    } else if (const CVxWall* curved = GetWall(GetOwner(element))) {
        m_tool = Tool::DragCurveControlPoint;
        const CVxBezier curve = curved->GetBezier();
        drag.Origin = IsAtWallStart(*m_handles.GetHandle(element.Index)) ? curve.control1 : curve.control2;
    } else if (const CVxWallHole* hole = GetHole(element)) {
        m_tool = Tool::DragOpening;
        drag.Origin = hole->Polygon.IsEmpty() ? hole->Position : hole->Polygon.vertices.front();
        if (const CVxHandle* handle = FindHandleAt(point)) {
            drag.HandleKind = handle->Kind;
            drag.HandleRotation = handle->Rotation;
        }
    } else if (GetWall(element) && FindEdgeOfWall(*m_rooms, element.Index) >= 0) {
        m_tool = Tool::DragWall;
    } else {
        return false;
    }

    m_drag = drag;
    m_pressPoint = point;
    const CVxPoint device = point * GetZoom();
    m_handles.BeginDrag(device.x, device.y);
    m_openingDrag.BeginDrag(device.x, device.y);
    return true;
}

void CVxWallEditor::BeginNewOpeningPointDrag(int holeIndex, int edge, const CVxPoint& point)
{
    SetModified(true);
    CVxWallHole& hole = GetWalls().Holes[holeIndex];
    CVxPolygon& polygon = hole.Polygon;
    const int index = edge + 1;
    if (polygon.HasFlagPerVertex())
        polygon.curvedFlags.insert(polygon.curvedFlags.begin() + index, false);
    polygon.vertices.insert(polygon.vertices.begin() + index, RoundPosition(point));
    hole.InvalidateCorners();
    UpdateHandles();

    const std::vector<CVxHandle>& handles = m_handles.Handles;
    const auto handle = std::find_if(handles.begin(), handles.end(), [&](const CVxHandle& candidate) {
        return candidate.Owner == EVxHandleOwner::HolePoint && candidate.Id == holeIndex && candidate.SubIndex == index;
    });
    const CVxWallElement added{Kind::OpeningPoint, static_cast<int>(handle - handles.begin())};
    m_handles.SetActiveHandleIndex(added.Index);
    SelectByTouch(added);
    m_drag.Moved = BeginDrag(added, point);
    RefreshView();
}

void CVxWallEditor::ContinueDrag(CVxPoint pointer, EVxModifiers modifiers)
{
    const bool movesOpening = m_tool == Tool::DragOpening || m_tool == Tool::DragOpeningPoint;
    // Once a drag of walls is under way, each step repaints what it changed; the step that starts it, all.
    std::optional<CVxShownFloor> shown;
    if (m_drag.Moved && (m_tool == Tool::DragWall || m_tool == Tool::DragControlPoint))
        shown = TakeShownFloor();
    if (!m_drag.Moved) {
        if (pointer.DistanceTo(m_drag.Start) * GetZoom() <
            CVxHandleMetrics::GetDragStartDistance() - kGeometryTolerance)
            return;
        SetModified(true);
        m_drag.Moved = true;
        if (!movesOpening) {
            GetAppHelper().SetStatusText(
                Localize("Messages", 118, "Use Shift to move object only horizontally or vertically."));
        }
    }

    const CVxPoint unconstrained = pointer;
    if (modifiers.testFlag(EVxModifier::Shift))
        pointer = ConstrainToAxis(pointer, m_drag.Start);
    const CVxPoint carried = m_drag.Origin + pointer - m_drag.Start;
    // A finger does not cover the point it moves, and with Shift the point keeps its own x or y rather than the
    // press's, so both carry it by the pointer's way; otherwise it jumps to the pointer.
    const bool jumpsToPointer = !GetAppHelper().IsTouchMode() && !modifiers.testFlag(EVxModifier::Shift);
    switch (m_tool) {
    case Tool::DragWall:
        DragWall(pointer);
        break;
    case Tool::DragControlPoint:
        DragControlPoint(jumpsToPointer ? pointer : carried);
        break;
    case Tool::DragCurveControlPoint:
        DragCurveControlPoint(jumpsToPointer ? pointer : carried);
        break;
    case Tool::DragOpeningPoint:
        DragOpeningPoint(RoundPosition(carried));
        break;
    default:
        DragOpening(RoundPosition(carried), unconstrained, modifiers);
    }
    m_pressPoint = pointer;
    UpdateHandles();
    if (shown)
        RefreshChangedView(*shown);
    else
        RefreshView();
}

void CVxWallEditor::DragWall(const CVxPoint& pointer)
{
    const int edgeIndex = FindEdgeOfWall(*m_rooms, m_drag.Element.Index);
    if (edgeIndex < 0)
        return;
    const CVxWallEdge& edge = *m_rooms->Edges[edgeIndex];
    const CVxPoint asked = pointer - m_pressPoint - m_drag.Residual;
    const double scale = CVxAppDoc::GetInstance().View.DisplayedScale;
    const bool onAxis = ClampToInt(NormalizeAngle(edge.Angle)) % 90 == 0;
    const CVxWallMove move = onAxis ? MoveWallPerpendicular(GetWalls(), edge, asked.Rotated(-edge.Angle).y, scale)
                                    : MoveWallEdges(GetWalls(), edge, asked, scale);
    m_drag.Residual = move.Residual;
    FitPlanToWallBounds(*m_project, m_project->GetWallsBounds(), false);
    FollowMovedWalls(move.StretchedWalls);
    UpdateWallDimensionLines(GetFloor(), *m_rooms, true, true);
}

void CVxWallEditor::DragControlPoint(CVxPoint target)
{
    CVxWallVertex* vertex = GetVertex(m_drag.Element);
    if (!vertex)
        return;
    double snapDistance = GetPlanSnapDistance(GetZoom());
    if (vertex->EdgeCount() == 1) {
        target = AlignWithPoint(target, vertex->Edges.front()->OtherEnd(vertex)->Point, snapDistance);
        if (const std::optional<CVxWallSpot> spot = SnapPointToWall(GetWalls(), target, GetZoom(), vertex)) {
            target = spot->Point;
            snapDistance = 0; // Lining up again would pull the point off that wall.
        }
    }
    FollowMovedWalls(MoveControlPoint(GetWalls(), *vertex, target, snapDistance));
}

void CVxWallEditor::DragCurveControlPoint(const CVxPoint& target)
{
    CVxWall* wall = GetWall(GetOwner(m_drag.Element));
    if (!wall)
        return;
    const bool atStart = IsAtWallStart(*m_handles.GetHandle(m_drag.Element.Index));
    wall->SetCurveControlPoints(atStart ? &target : nullptr, atStart ? nullptr : &target);
    wall->Normalize();
    FollowMovedWalls({});
}

void CVxWallEditor::FollowMovedWalls(const std::vector<int>& measuredWalls)
{
    KeepRoomSettings();
    GetWalls().UpdateCorners();
    m_rooms->UpdateGeometry(GetFloor());
    m_aids.ShowWallDimensions(*m_project, *m_rooms, measuredWalls);
}

void CVxWallEditor::DragOpening(const CVxPoint& firstPoint, const CVxPoint& pointer, EVxModifiers modifiers)
{
    CVxWallHole* hole = GetHole(m_drag.Element);
    if (!hole)
        return;
    if (hole->Kind == EVxPartType::Polygon && !hole->Polygon.IsEmpty()) {
        const CVxPoint shift = firstPoint - hole->Polygon.vertices.front();
        hole->Offset(shift.x, shift.y);
        return;
    }

    CVxPart part = MakeStandIn(*hole);
    const CVxPoint device = pointer * GetZoom();
    if (!m_openingDrag.ApplyHandleDrag(m_drag.HandleKind, m_drag.HandleRotation, part, device.x, device.y, GetZoom(),
                                       modifiers))
        return;
    hole->Position = {part.PosX, part.PosY};
    hole->Width = part.Width;
    hole->Length = part.Height;
    hole->Rotation = part.Rotation;
    hole->InvalidateCorners();
}

void CVxWallEditor::DragOpeningPoint(CVxPoint target)
{
    CVxPoint* point = GetHolePoint(m_drag.Element);
    if (!point)
        return;
    CVxWallHole& hole = *GetHole(GetOwner(m_drag.Element));
    const std::vector<CVxPoint>& points = hole.Polygon.vertices;
    const size_t index = point - points.data();
    for (const size_t neighbour : {index + points.size() - 1, index + 1})
        target = AlignWithPoint(target, points[neighbour % points.size()], GetPlanSnapDistance(GetZoom()));
    *point = target;
    hole.InvalidateCorners();
}

CVxWallEditor::Drag CVxWallEditor::ReleaseDrag()
{
    RemoveTemporaryParts(false);
    m_handles.EndDrag();
    m_openingDrag.EndDrag();
    m_tool = Tool::Select;
    GetAppHelper().SetStatusText({});
    return std::exchange(m_drag, {});
}

void CVxWallEditor::FinishDrag()
{
    const Drag drag = ReleaseDrag();
    if (!drag.Moved)
        return;
    if (CVxWallVertex* vertex = GetVertex(drag.Element)) {
        JoinIntoWall(GetWalls(), *vertex, GetZoom());
        FinishVertexMove(*vertex, drag.BoundsAtPress);
    } else if (drag.Element.Kind == Kind::Opening || drag.Element.Kind == Kind::OpeningPoint) {
        FinishOpeningChange();
    } else {
        if (drag.Element.Kind == Kind::Wall)
            SelectByTouch({});
        FinishWallChange(drag.BoundsAtPress);
    }
    GetAppHelper().RefreshCursor();
}

void CVxWallEditor::AbandonDrag()
{
    IVxAppHelperCallback& helper = GetAppHelper();
    if (ReleaseDrag().Moved) {
        Undo();
        DropRedo();
        m_modified = CanUndo();
        helper.UpdateUndoButtons();
        helper.OnPlanSizeChanged(false, false);
        RefreshView();
    }
    helper.RefreshCursor();
}
