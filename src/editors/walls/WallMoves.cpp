#include "editors/walls/WallMoves.h"

#include "editors/walls/WallSnapping.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"
#include "model/rooms/WallCleanup.h"
#include "model/walls/WallPoints.h"

#include <algorithm>

namespace {

template <typename T>
[[nodiscard]] bool Contains(const std::vector<T>& items, const T& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

void MoveWallEnd(CVxWall& wall, const CVxPoint& from, const CVxPoint& target)
{
    // A wall without length grows at the end that keeps its ends in order, so that its sides are not exchanged.
    if (wall.To == from && (wall.From != from || ComesBefore(from, target)))
        wall.To = target;
    else if (wall.From == from)
        wall.From = target;
    wall.Normalize();
}

std::vector<int> MoveVertexWithoutWalls(CVxRoomWalls& walls, CVxWallVertex& vertex, const CVxPoint& target,
                                        const std::vector<int>& excepted)
{
    std::vector<int> moved;
    for (const CVxWallEdge* edge : vertex.Edges) {
        const int index = edge->WallIndex;
        if (walls.HasWall(index) && !Contains(excepted, index)) {
            MoveWallEnd(walls.Walls[index], vertex.Point, target);
            moved.push_back(index);
        }
    }
    vertex.Point = target;
    return moved;
}

/// An edge with those that continue it in a straight line.
struct WallRun {
    explicit WallRun(const CVxWallEdge& edge) : Vertices{edge.VertexA, edge.VertexB}, Walls{edge.WallIndex}
    {
        for (size_t next = 0; next < Vertices.size(); ++next) {
            const CVxWallVertex* vertex = Vertices[next];
            for (const CVxWallEdge* other : vertex->Edges) {
                if (other->Angle != edge.Angle)
                    continue;
                if (!Contains(Vertices, other->OtherEnd(vertex)))
                    Vertices.push_back(other->OtherEnd(vertex));
                if (!Contains(Walls, other->WallIndex))
                    Walls.push_back(other->WallIndex);
            }
        }
    }

    std::vector<CVxWallVertex*> Vertices;
    std::vector<int> Walls;
};

[[nodiscard]] CVxPoint RoundToPixels(const CVxWallEdge& edge, CVxPoint delta, double scale)
{
    if (scale >= 1)
        return delta;
    const CVxPoint& start = edge.VertexA->Point;
    const double axis = std::fmod(NormalizeAngle(edge.Angle), 180);
    if (IsNearZero(axis - 90))
        delta.x = RoundToInt((start.x + delta.x) * scale) / scale - start.x;
    else if (IsNearZero(axis))
        delta.y = RoundToInt((start.y + delta.y) * scale) / scale - start.y;
    return delta;
}

/// The next vertex on the way from `from` towards `to`; null when there is no vertex at `from` or no such way.
[[nodiscard]] const CVxWallVertex* FindNextVertex(const CVxRoomModel& rooms, const CVxPoint& from, const CVxPoint& to)
{
    constexpr double kMinCosine = 0.996; // Five degrees; the joint of a split wall is rounded.
    const CVxWallVertex* vertex = rooms.FindVertexAt(from.x, from.y);
    if (!vertex)
        return nullptr;
    const CVxPoint direction = (to - from).Normalized();
    const CVxWallVertex* next = nullptr;
    double best = kMinCosine;
    for (const CVxWallEdge* edge : vertex->Edges) {
        const CVxWallVertex* other = edge->OtherEnd(vertex);
        if (const double cosine = (other->Point - from).Normalized().Dot(direction); cosine > best) {
            best = cosine;
            next = other;
        }
    }
    return next;
}

/// True when any definition was keyed on an edge that has changed its length.
bool RekeyRoomDefinitions(CVxFloorPlanDef& definitions, const CVxRoomModel& rooms)
{
    bool changed = false;
    const auto rekey = [&](const CVxPoint& kept, CVxPoint& other) {
        const CVxWallVertex* next = FindNextVertex(rooms, kept, other);
        if (next && next->Point != other) {
            other = next->Point;
            changed = true;
        }
        return next != nullptr;
    };
    for (CVxRoomDef& room : definitions.Rooms) {
        if (!rekey(room.EdgeStart, room.EdgeEnd))
            rekey(room.EdgeEnd, room.EdgeStart);
    }
    return changed;
}

} // namespace

std::vector<int> MoveVertexTo(CVxRoomWalls& walls, CVxWallVertex& vertex, const CVxPoint& target)
{
    return MoveVertexWithoutWalls(walls, vertex, target, {});
}

std::vector<int> MoveControlPoint(CVxRoomWalls& walls, CVxWallVertex& vertex, CVxPoint target, double snapDistance)
{
    if (snapDistance > 0) {
        for (const CVxWallEdge* edge : vertex.Edges)
            target = AlignWithPoint(target, edge->OtherEnd(&vertex)->Point, snapDistance);
    }
    // A point that stays where it is keeps its exact place: looking at it in a dialog, or a click on it, moves nothing.
    return MoveVertexTo(walls, vertex, target == vertex.Point ? target : RoundPosition(target));
}

CVxWallMove MoveWallEdges(CVxRoomWalls& walls, const CVxWallEdge& edge, const CVxPoint& delta, double displayedScale)
{
    const CVxPoint asked = edge.VertexA->Point + delta;
    const CVxPoint shift = RoundToPixels(edge, delta, displayedScale);
    const WallRun run(edge);

    CVxWallMove move;
    for (CVxWallVertex* vertex : run.Vertices) {
        for (const int wall : MoveVertexWithoutWalls(walls, *vertex, RoundPosition(vertex->Point + shift), run.Walls))
            move.StretchedWalls.push_back(wall);
    }
    for (const int index : run.Walls) {
        if (!walls.HasWall(index))
            continue;
        CVxWall& wall = walls.Walls[index];
        wall.From = RoundPosition(wall.From + shift);
        wall.To = RoundPosition(wall.To + shift);
        wall.Normalize();
    }
    move.Residual = edge.VertexA->Point - asked;
    return move;
}

CVxWallMove MoveWallPerpendicular(CVxRoomWalls& walls, const CVxWallEdge& edge, double distance, double displayedScale)
{
    return MoveWallEdges(walls, edge, RightNormal(edge.Angle) * distance, displayedScale);
}

int FindEdgeOfWall(const CVxRoomModel& rooms, int wallIndex)
{
    const auto found = std::find_if(rooms.Edges.begin(), rooms.Edges.end(),
                                    [wallIndex](const auto& edge) { return edge->WallIndex == wallIndex; });
    return found == rooms.Edges.end() ? -1 : static_cast<int>(found - rooms.Edges.begin());
}

bool SplitWallAt(CVxRoomWalls& walls, int wallIndex, double t, const CVxPoint& point)
{
    const CVxWall& wall = walls.Walls[wallIndex];
    if (t <= kGeometryTolerance || t > 1 - kGeometryTolerance || point == wall.From || point == wall.To)
        return false;
    walls.SplitWall(wallIndex, t, &point);
    return true;
}

void RetraceWalls(CVxFloor& floor, CVxRoomModel& rooms, const CVxProject& project)
{
    const auto trace = [&] {
        floor.Walls.UpdateCorners();
        rooms.Rebuild(floor, project.Unit);
    };
    trace();
    const bool rekeyed = RekeyRoomDefinitions(floor.FloorPlanDef, rooms);
    if (SplitWallsAtJunctions(floor, rooms, false) || rekeyed)
        trace();
}

void FitPlanToWallBounds(CVxProject& project, const CVxRect& bounds, bool growSpace)
{
    constexpr double kSpaceBeyondWalls = 5;
    project.Width = bounds.right > 0 ? bounds.right : 1;
    project.Height = bounds.bottom > 0 ? bounds.bottom : 1;
    if (!growSpace)
        return;
    if (project.SpaceAround.Left < -bounds.left)
        project.SpaceAround.Left = kSpaceBeyondWalls - bounds.left;
    if (project.SpaceAround.Top < -bounds.top)
        project.SpaceAround.Top = kSpaceBeyondWalls - bounds.top;
}
