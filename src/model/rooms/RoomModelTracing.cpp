#include "model/rooms/RoomModel.h"

#include "model/floor/Floor.h"

#include <algorithm>

// Stored definitions are keyed on a record's first corners, so where a walk starts, the way it turns and the order
// of the rooms are all part of the file format.

namespace {

constexpr int kMinEdgeCount = 3;
constexpr double kMinRoomArea = 0.00001;

[[nodiscard]] bool IsNearerTopLeft(const CVxWallVertex& a, const CVxWallVertex& b)
{
    return std::pair(a.Point.y, a.Point.x) < std::pair(b.Point.y, b.Point.x);
}

[[nodiscard]] bool StartsNewRun(const CVxWallEdge& previous, const CVxWallEdge& edge, const CVxRoomWalls& walls)
{
    const CVxWall& a = walls.Walls[previous.WallIndex];
    const CVxWall& b = walls.Walls[edge.WallIndex];
    return &previous == &edge || previous.Angle != edge.Angle || a.Thickness != b.Thickness || a.Visible != b.Visible ||
           a.Curved || b.Curved;
}

struct WalkStart {
    CVxWallVertex* vertex = nullptr;
    CVxWallEdge* edge = nullptr;
};

/// An outline may pass its start on the way, where a further wall or loop hangs on that vertex.
[[nodiscard]] bool ClosesWalk(const WalkStart& start, const CVxWallEdge* arrival, EVxWalk walk)
{
    return walk == EVxWalk::Room || start.vertex->FindNextEdge(arrival, walk, false) == start.edge;
}

/// Replaces the walk of `record` and answers the area that it encloses.
double Trace(CVxRoom& record, const WalkStart& start, EVxWalk walk, const CVxRoomWalls& walls)
{
    record.Corners.clear();
    record.WallIndices.clear();
    record.RunNumbers.clear();

    CVxPolygon path({start.vertex->Point});
    CVxWallVertex* vertex = start.vertex;
    int run = 0;
    for (CVxWallEdge* edge = start.edge; edge;) {
        record.Corners.push_back(vertex);
        record.WallIndices.push_back(edge->WallIndex);
        record.RunNumbers.push_back(run);
        vertex = edge->WalkFrom(vertex, walk);
        if (vertex == start.vertex && ClosesWalk(start, edge, walk))
            break;
        path.vertices.push_back(vertex->Point);

        CVxWallEdge* next = vertex->FindNextEdge(edge, walk, true);
        if (next && StartsNewRun(*edge, *next, walls))
            ++run;
        edge = next;
    }
    return path.GetArea();
}

[[nodiscard]] std::vector<CVxWallVertex*> FindTopLeftOfComponents(const CVxRoomModel& model)
{
    std::vector<CVxWallVertex*> corners(model.ComponentCount);
    for (const auto& vertex : model.Vertices) {
        CVxWallVertex*& corner = corners[vertex->Component];
        if (!corner || IsNearerTopLeft(*vertex, *corner))
            corner = vertex.get();
    }
    return corners;
}

/// Without an edge when all sides are used.
[[nodiscard]] WalkStart FindNextRoomStart(const CVxRoomModel& model)
{
    WalkStart start;
    for (const auto& edge : model.Edges) {
        if (!edge->Side1Free && !edge->Side2Free)
            continue;
        CVxWallVertex* vertex = edge->Side1Free ? edge->VertexA : edge->VertexB;
        if (!start.edge || IsNearerTopLeft(*vertex, *start.vertex))
            start = {vertex, edge.get()};
    }
    return start;
}

[[nodiscard]] CVxRoom BlankOutline(const CVxFloor& floor)
{
    CVxRoom outline;
    outline.IsOuter = true;
    outline.CeilingAppear = floor.CeilingAppear;
    outline.WallsAppear = floor.WallExtAppear;
    return outline;
}

[[nodiscard]] CVxRoom BlankRoom(const CVxFloor& floor, EVxUnit unit)
{
    CVxRoom room;
    room.FloorAppear = floor.FloorAppear;
    room.CeilingAppear = floor.CeilingAppear;
    room.WallsAppear = floor.Walls3DAppear;
    if (unit != CVxRoomModel::kNoUnit) {
        room.BaseMold.SetUnitDefaults(unit);
        room.CrownMold.SetUnitDefaults(unit);
    }
    return room;
}

void ApplyDefinition(CVxRoom& record, const std::vector<CVxRoomDef>& definitions)
{
    for (const CVxRoomDef& def : definitions) {
        if (record.MatchDef(def))
            return;
    }
    const auto sameStart = std::find_if(definitions.begin(), definitions.end(), [&record](const CVxRoomDef& def) {
        return def.IsOuter == record.IsOuter && def.EdgeStart == record.Corners.front()->Point;
    });
    if (sameStart != definitions.end())
        record.ApplyDef(*sameStart);
}

} // namespace

void CVxRoomModel::Rebuild(const CVxFloor& floor, EVxUnit unit)
{
    Clear();
    BuildGraph(floor.Walls);
    NumberComponents();
    TraceRooms(floor, unit);
    ApplyDefinitions(floor.FloorPlanDef);
    UpdateGeometry(floor);
}

void CVxRoomModel::Clear()
{
    *this = {};
}

void CVxRoomModel::UpdateGeometry(const CVxFloor& floor)
{
    ForEachRecord([&floor](CVxRoom& record) { record.ComputePolygons(floor.Walls); });
    ApplyFloorOpenings(floor.Walls);
}

void CVxRoomModel::TraceRooms(const CVxFloor& floor, EVxUnit unit)
{
    CVxRoom outline = BlankOutline(floor);
    for (CVxWallVertex* corner : FindTopLeftOfComponents(*this)) {
        if (corner->Edges.empty())
            continue;
        Trace(outline, {corner, corner->Edges.front()}, EVxWalk::Outline, floor.Walls);
        if (outline.EdgeCount() >= kMinEdgeCount)
            Outlines.push_back(outline);
    }

    CVxRoom room = BlankRoom(floor, unit);
    for (WalkStart start = FindNextRoomStart(*this); start.edge; start = FindNextRoomStart(*this)) {
        const double area = Trace(room, start, EVxWalk::Room, floor.Walls);
        if (room.EdgeCount() >= kMinEdgeCount && area > kMinRoomArea)
            Rooms.push_back(room);
    }
}

void CVxRoomModel::ApplyDefinitions(const CVxFloorPlanDef& definitions)
{
    ForEachRecord([&definitions](CVxRoom& record) { ApplyDefinition(record, definitions.Rooms); });
}

void CVxRoomModel::ApplyFloorOpenings(const CVxRoomWalls& walls)
{
    const CVxPolygonList openings = walls.GetHoleOutlines();
    if (!openings.empty())
        ForEachRecord([&openings](CVxRoom& record) { record.ApplyFloorOpenings(openings); });
}
