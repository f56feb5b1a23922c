#include "editors/walls/WallEditor.h"

#include "core/AppDoc.h"
#include "editors/walls/WallMoves.h"
#include "editors/walls/WallSnapping.h"
#include "model/rooms/WallCleanup.h"

namespace {

using Kind = EVxWallElementKind;

template <typename Items>
auto* ItemAt(Items& items, int index)
{
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
}

double& HeightAtEnd(CVxWall& wall, const CVxPoint& end)
{
    return wall.From == end ? wall.HeightFrom : wall.HeightTo;
}

double GetCommonHeight(CVxRoomWalls& walls, const CVxWallVertex& vertex)
{
    std::optional<double> common;
    for (const CVxWallEdge* edge : vertex.Edges) {
        const double height = HeightAtEnd(walls.Walls[edge->WallIndex], vertex.Point);
        if (common && !IsNearZero(*common - height))
            return CVxWallEditor::kHeightsDiffer;
        common = height;
    }
    return common.value_or(CVxWallEditor::kHeightsDiffer);
}

/// Notes the wall's ends, where the walls that are left may now merge.
void RemoveWall(CVxRoomWalls& walls, int index, std::vector<CVxPoint>& freedEnds)
{
    freedEnds.push_back(walls.Walls[index].From);
    freedEnds.push_back(walls.Walls[index].To);
    walls.RemoveWall(index);
}

void JoinWalls(CVxRoomWalls& walls, int keptIndex, int absorbedIndex, const CVxPoint& joint)
{
    CVxWall& kept = walls.Walls[keptIndex];
    CVxWall& absorbed = walls.Walls[absorbedIndex];
    const CVxPoint farEnd = absorbed.From == joint ? absorbed.To : absorbed.From;
    HeightAtEnd(kept, joint) = HeightAtEnd(absorbed, farEnd);
    (kept.From == joint ? kept.From : kept.To) = farEnd;
    kept.Normalize();
    walls.RemoveWall(absorbedIndex);
}

/// For a vertex of one or two walls. Two that are nearly in line become one; otherwise the walls go with the vertex.
void RemoveControlPoint(CVxRoomWalls& walls, const CVxWallVertex& vertex, std::vector<CVxPoint>& freedEnds)
{
    constexpr double kMaxJoinedBend = 5;
    const CVxWallEdge& first = *vertex.Edges.front();
    const CVxWallEdge& second = *vertex.Edges.back();
    if (first.WallIndex == second.WallIndex) {
        RemoveWall(walls, first.WallIndex, freedEnds);
    } else if (std::abs(first.Angle - second.Angle) <= kMaxJoinedBend) {
        JoinWalls(walls, first.WallIndex, second.WallIndex, vertex.Point);
    } else {
        RemoveWall(walls, std::max(first.WallIndex, second.WallIndex), freedEnds);
        RemoveWall(walls, std::min(first.WallIndex, second.WallIndex), freedEnds);
    }
}

void RemovePolygonPoint(CVxWallHole& hole, int index)
{
    CVxPolygon& polygon = hole.Polygon;
    if (polygon.HasFlagPerVertex()) {
        polygon.curvedFlags.erase(polygon.curvedFlags.begin() + index);
        polygon.controlPoints.clear();
    }
    polygon.vertices.erase(polygon.vertices.begin() + index);
}

[[nodiscard]] CVxPoint GetArrowDirection(EVxKey key)
{
    return CVxPoint((key == EVxKey::Right) - (key == EVxKey::Left), (key == EVxKey::Down) - (key == EVxKey::Up));
}

[[nodiscard]] int GetArrowTarget(const CVxWallElement& element)
{
    constexpr int kKindBits = 3; ///< Room for every EVxWallElementKind.
    return element.Index << kKindBits | static_cast<int>(element.Kind);
}

} // namespace

CVxWallElement CVxWallEditor::GetSelected() const
{
    if (!m_active || m_dialogMode)
        return {};
    return m_touchSelection && GetAppHelper().IsTouchMode() ? m_touchSelection : m_menuSelection;
}

CVxWallVertex* CVxWallEditor::GetVertex(const CVxWallElement& element) const
{
    // The handles of the vertices come first and in their order.
    const auto* vertex = element.Kind == Kind::ControlPoint ? ItemAt(m_rooms->Vertices, element.Index) : nullptr;
    return vertex ? vertex->get() : nullptr;
}

CVxWall* CVxWallEditor::GetWall(const CVxWallElement& element) const
{
    return element.Kind == Kind::Wall ? ItemAt(GetWalls().Walls, element.Index) : nullptr;
}

CVxWallHole* CVxWallEditor::GetHole(const CVxWallElement& element) const
{
    return element.Kind == Kind::Opening ? ItemAt(GetWalls().Holes, element.Index) : nullptr;
}

CVxPoint* CVxWallEditor::GetHolePoint(const CVxWallElement& element) const
{
    CVxWallHole* hole = GetHole(GetOwner(element));
    return hole ? ItemAt(hole->Polygon.vertices, m_handles.GetHandle(element.Index)->SubIndex) : nullptr;
}

CVxWallElement CVxWallEditor::GetOwner(const CVxWallElement& point) const
{
    const CVxHandle* handle = m_handles.GetHandle(point.Index);
    if (handle && point.Kind == Kind::OpeningPoint && handle->Owner == EVxHandleOwner::HolePoint)
        return {Kind::Opening, handle->Id};
    if (handle && point.Kind == Kind::CurveControlPoint && handle->Owner == EVxHandleOwner::CurveControlPoint)
        return {Kind::Wall, handle->Id};
    return {};
}

void CVxWallEditor::SelectByTouch(const CVxWallElement& element)
{
    m_touchSelection = GetAppHelper().IsTouchMode() ? element : CVxWallElement();
    GetAppHelper().UpdateObjectToolbar();
}

CVxWallElement CVxWallEditor::FindControlPointAt(const CVxPoint& position) const
{
    const auto& vertices = m_rooms->Vertices;
    const auto found = std::find_if(vertices.begin(), vertices.end(),
                                    [&position](const auto& vertex) { return vertex->Point == position; });
    if (found == vertices.end())
        return {};
    return {Kind::ControlPoint, static_cast<int>(found - vertices.begin())};
}

bool CVxWallEditor::ShowSelectedProperties()
{
    // The dialogs get copies, because applying their result replaces the originals while they are still open.
    IVxAppHelperCallback& helper = GetAppHelper();
    const CVxWallElement selected = GetSelected();
    if (const CVxWallVertex* vertex = GetVertex(selected))
        helper.ShowControlPointDialog(CVxWallVertex(vertex->Point), GetCommonHeight(GetWalls(), *vertex));
    else if (const CVxWall* wall = GetWall(selected))
        helper.ShowWallDialog(CVxWall(*wall));
    else if (const CVxWallHole* hole = GetHole(selected); hole && hole->Kind != EVxPartType::Polygon)
        helper.ShowFloorOpeningDialog(CVxWallHole(*hole));
    else if (const CVxPoint* point = GetHolePoint(selected))
        helper.ShowControlPointDialog(CVxWallVertex(*point), kNoHeight);
    else
        return false;
    return true;
}

bool CVxWallEditor::RemoveSelected()
{
    const CVxWallElement selected = GetSelected();
    if (!selected)
        return false;
    // What cannot be removed records no undo step, which would change nothing.
    if (IsDragging() || GetCommandState(EVxCommand::Remove) != true)
        return true;

    const CVxRect bounds = m_project->GetWallsBounds();
    CVxRoomWalls& walls = GetWalls();
    std::vector<CVxPoint> freedEnds;
    SetModified(true);
    if (selected.Kind == Kind::Wall)
        RemoveWall(walls, selected.Index, freedEnds);
    else if (selected.Kind == Kind::Opening)
        walls.Holes.erase(walls.Holes.begin() + selected.Index);
    else if (selected.Kind == Kind::OpeningPoint)
        RemovePolygonPoint(*GetHole(GetOwner(selected)), m_handles.GetHandle(selected.Index)->SubIndex);
    else if (const CVxWallVertex& vertex = *GetVertex(selected); !vertex.Edges.empty())
        RemoveControlPoint(walls, vertex, freedEnds);

    if (!freedEnds.empty()) {
        RetraceWalls(GetFloor(), *m_rooms, *m_project);
        MergeCollinearWalls(GetFloor(), *m_rooms, false, 2, &freedEnds);
    }
    m_menuSelection = {};
    SelectByTouch({});
    FinishWallChange(bounds);
    return true;
}

void CVxWallEditor::AddControlPoint()
{
    const CVxWallElement selected = GetSelected();
    const CVxWall* wall = GetWall(selected);
    if (!wall || IsDragging())
        return;
    double t = 0.5;
    if (selected != m_touchSelection)
        wall->DistanceTo(nullptr, nullptr, m_contextPoint.x, m_contextPoint.y, t);
    const CVxPoint joint = RoundPosition(wall->PointAt(t));
    if (joint == wall->From || joint == wall->To)
        return;

    const CVxRect bounds = m_project->GetWallsBounds();
    SetModified(true);
    SplitWallAt(GetWalls(), selected.Index, t, joint);
    FinishWallChange(bounds);
    SelectByTouch(FindControlPointAt(joint));
    GetAppHelper().RepaintPlan();
}

void CVxWallEditor::ApplyControlPointDialog(const CVxPoint& position, double height)
{
    const CVxWallElement selected = GetSelected();
    if (CVxPoint* point = GetHolePoint(selected)) {
        SetModified(true);
        *point = position;
        FinishOpeningChange();
    } else if (CVxWallVertex* vertex = GetVertex(selected)) {
        const CVxRect bounds = m_project->GetWallsBounds();
        SetModified(true);
        for (const int index : MoveControlPoint(GetWalls(), *vertex, position)) {
            CVxWall& wall = GetWalls().Walls[index];
            if (height != kHeightsDiffer)
                HeightAtEnd(wall, vertex->Point) = height;
            wall.Normalize();
        }
        FinishVertexMove(*vertex, bounds);
    }
}

void CVxWallEditor::FinishVertexMove(const CVxWallVertex& vertex, const CVxRect& boundsBefore)
{
    const CVxPoint position = vertex.Point;
    m_menuSelection = m_touchSelection = {};
    KeepRoomSettings();
    FinishWallChange(boundsBefore);
    SelectByTouch(FindControlPointAt(position));
    if (m_touchSelection)
        GetAppHelper().RepaintPlan();
}

void CVxWallEditor::ApplyWallDialog(const CVxWall& edited)
{
    CVxWall* stored = GetWall(GetSelected());
    if (!stored)
        return;
    m_newWallAlignment = edited.Alignment;
    // OK after looking at a wall that has what the dialog gives it, and whose size new walls take, records no step.
    CVxWall normalized = edited;
    normalized.Normalize();
    if (const CVxFloor& floor = GetFloor(); normalized.ToText() == stored->ToText() &&
                                            floor.WallThickness == normalized.Thickness &&
                                            floor.WallZHeight == normalized.HeightFrom)
        return;

    const CVxRect bounds = m_project->GetWallsBounds();
    SetModified(true);

    CVxWall wall = edited;
    const bool exchanged = wall.From.DistanceTo(stored->From) + wall.To.DistanceTo(stored->To) >
                           wall.From.DistanceTo(stored->To) + wall.To.DistanceTo(stored->From);
    const std::pair<CVxWallVertex*, CVxPoint*> moves[] = {
        {m_rooms->FindVertexAt(stored->From.x, stored->From.y), exchanged ? &wall.To : &wall.From},
        {m_rooms->FindVertexAt(stored->To.x, stored->To.y), exchanged ? &wall.From : &wall.To},
    };
    for (const auto& [vertex, end] : moves) {
        if (vertex) {
            MoveControlPoint(GetWalls(), *vertex, *end);
            *end = vertex->Point;
        }
    }
    wall.Normalize();
    *stored = wall;

    GetFloor().WallThickness = wall.Thickness;
    GetFloor().WallZHeight = wall.HeightFrom;
    KeepRoomSettings();
    FinishWallChange(bounds);
}

void CVxWallEditor::SetSelectedHole(const CVxWallHole& edited)
{
    CVxWallHole* hole = GetHole(GetSelected());
    if (!hole)
        return;
    SetModified(true);
    *hole = edited;
    FinishOpeningChange();
}

bool CVxWallEditor::OnArrowKey(EVxKey key, EVxModifiers /*modifiers*/)
{
    const CVxWallElement selected = GetSelected();
    if (selected != m_touchSelection || IsDragging() || GetCommandState(EVxCommand::Relocate) != true)
        return false;
    const auto* edge = GetWall(selected) ? ItemAt(m_rooms->Edges, FindEdgeOfWall(*m_rooms, selected.Index)) : nullptr;
    if (selected.Kind == Kind::Wall && !edge)
        return false;

    const double scale = CVxAppDoc::GetInstance().View.DisplayedScale;
    const CVxPoint step = GetArrowDirection(key) / scale;
    const CVxRect bounds = m_project->GetWallsBounds();
    BeginArrowStep(GetArrowTarget(selected));
    if (CVxWallVertex* vertex = GetVertex(selected)) {
        MoveControlPoint(GetWalls(), *vertex, vertex->Point + step);
        FinishVertexMove(*vertex, bounds);
        m_step.ArrowTarget = m_touchSelection ? GetArrowTarget(m_touchSelection) : -1;
    } else if (edge) {
        MoveWallPerpendicular(GetWalls(), **edge, step.y - step.x, scale);
        KeepRoomSettings();
        FinishWallChange(bounds);
    } else if (CVxWallHole* hole = GetHole(selected)) {
        hole->Offset(step.x, step.y);
        FinishOpeningChange();
    } else {
        *GetHolePoint(selected) += step;
        FinishOpeningChange();
    }
    return true;
}
