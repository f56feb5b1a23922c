#include "model/rooms/RoomModel.h"

#include "model/floor/Floor.h"
#include "model/walls/WallPoints.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <tuple>
#include <unordered_map>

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

/// Replaces the walk of `record` and answers the area that it encloses. The edges walked are added to `walked`.
double Trace(CVxRoom& record, const WalkStart& start, EVxWalk walk, const CVxRoomWalls& walls,
             std::vector<CVxWallEdge*>* walked = nullptr)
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
        if (walked)
            walked->push_back(edge);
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

/// Gives the starts that FindNextRoomStart would find one after another, without looking at every edge each time: the
/// free sides by their vertex, nearest to the top left first and in the order of the edges among equals.
class CRoomStarts {
public:
    explicit CRoomStarts(const CVxRoomModel& model) : m_model(model)
    {
        m_scan = !std::all_of(model.Vertices.begin(), model.Vertices.end(),
                              [](const auto& vertex) { return vertex->Point.IsFinite(); });
        if (m_scan)
            return;
        for (size_t i = 0; i < model.Edges.size(); ++i) {
            m_indexes.emplace(model.Edges[i].get(), i);
            Push(i);
        }
    }

    /// Without an edge when all sides are used. The side found is to be walked before the next call.
    [[nodiscard]] WalkStart Next()
    {
        if (m_scan)
            return FindNextRoomStart(m_model);
        while (!m_queue.empty()) {
            const Entry entry = m_queue.top();
            CVxWallEdge* edge = m_model.Edges[entry.Edge].get();
            CVxWallVertex* vertex = StartOf(*edge);
            if (vertex == entry.Vertex)
                return {vertex, edge};
            m_queue.pop();
            if (vertex)
                Push(entry.Edge);
        }
        return {};
    }

    /// After a walk: its edges may start from their other vertex now.
    void Renew(const std::vector<CVxWallEdge*>& walked)
    {
        for (const CVxWallEdge* edge : walked) {
            if (const auto found = m_indexes.find(edge); found != m_indexes.end() && StartOf(*edge))
                Push(found->second);
        }
    }

private:
    struct Entry {
        double Y = 0;
        double X = 0;
        size_t Edge = 0;
        const CVxWallVertex* Vertex = nullptr;

        bool operator>(const Entry& other) const
        {
            return std::tie(Y, X, Edge) > std::tie(other.Y, other.X, other.Edge);
        }
    };

    /// As FindNextRoomStart takes it, or null when both sides are used.
    [[nodiscard]] static CVxWallVertex* StartOf(const CVxWallEdge& edge)
    {
        if (!edge.Side1Free && !edge.Side2Free)
            return nullptr;
        return edge.Side1Free ? edge.VertexA : edge.VertexB;
    }

    void Push(size_t index)
    {
        const CVxWallVertex* vertex = StartOf(*m_model.Edges[index]);
        if (vertex)
            m_queue.push({vertex->Point.y, vertex->Point.x, index, vertex});
    }

    const CVxRoomModel& m_model;
    bool m_scan = false; ///< A point that is not finite orders like no other, so every edge is looked at.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> m_queue;
    std::unordered_map<const CVxWallEdge*, size_t> m_indexes;
};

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

[[nodiscard]] bool IsNotANumber(const CVxPoint& point)
{
    return std::isnan(point.x) || std::isnan(point.y);
}

/// The definitions by the point where their edge starts, so that a record finds its own without trying all of them.
/// A record takes the first definition whose edge it has, else the first that starts at its first corner.
class CDefinitionIndex {
public:
    explicit CDefinitionIndex(const std::vector<CVxRoomDef>& definitions) : m_definitions(definitions)
    {
        // A start that is not a number equals no point, and would not keep the map in order.
        for (size_t i = 0; i < definitions.size(); ++i) {
            if (!IsNotANumber(definitions[i].EdgeStart))
                m_starts[{definitions[i].EdgeStart.x, definitions[i].EdgeStart.y}].push_back(i);
        }
    }

    void Apply(CVxRoom& record) const
    {
        size_t first = kNone;
        const size_t count = record.Corners.size();
        for (size_t i = 0; i < count; ++i) {
            const CVxPoint& start = record.Corners[i]->Point;
            if (IsNotANumber(start))
                continue;
            const auto found = m_starts.find({start.x, start.y});
            if (found == m_starts.end())
                continue;
            const CVxPoint& end = record.Corners[(i + 1) % count]->Point;
            for (const size_t index : found->second) {
                if (index >= first)
                    break;
                const CVxRoomDef& def = m_definitions[index];
                if (def.IsOuter == record.IsOuter && IsSamePoint(def.EdgeEnd, end))
                    first = index;
            }
        }
        if (first != kNone && record.MatchDef(m_definitions[first]))
            return;
        if (const size_t sameStart = FindStartingNear(record); sameStart != kNone)
            record.ApplyDef(m_definitions[sameStart]);
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    /// The first definition of the record's kind whose start equals its first corner within the tolerance.
    [[nodiscard]] size_t FindStartingNear(const CVxRoom& record) const
    {
        const CVxPoint& corner = record.Corners.front()->Point;
        constexpr double kReach = 2 * kGeometryTolerance;
        size_t first = kNone;
        if (!corner.IsFinite())
            return first;
        for (auto start = m_starts.lower_bound({corner.x - kReach, -std::numeric_limits<double>::infinity()});
             start != m_starts.end() && start->first.first <= corner.x + kReach; ++start) {
            for (const size_t index : start->second) {
                const CVxRoomDef& def = m_definitions[index];
                if (index < first && def.IsOuter == record.IsOuter && def.EdgeStart == corner)
                    first = index;
            }
        }
        return first;
    }

    const std::vector<CVxRoomDef>& m_definitions;
    std::map<std::pair<double, double>, std::vector<size_t>> m_starts; ///< Ascending indexes for each start.
};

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
    CRoomStarts starts(*this);
    std::vector<CVxWallEdge*> walked;
    for (WalkStart start = starts.Next(); start.edge; start = starts.Next()) {
        walked.clear();
        const double area = Trace(room, start, EVxWalk::Room, floor.Walls, &walked);
        starts.Renew(walked);
        if (room.EdgeCount() >= kMinEdgeCount && area > kMinRoomArea)
            Rooms.push_back(room);
    }
}

void CVxRoomModel::ApplyDefinitions(const CVxFloorPlanDef& definitions)
{
    const CDefinitionIndex index(definitions.Rooms);
    ForEachRecord([&index](CVxRoom& record) { index.Apply(record); });
}

void CVxRoomModel::ApplyFloorOpenings(const CVxRoomWalls& walls)
{
    const CVxPolygonList openings = walls.GetHoleOutlines();
    if (!openings.empty())
        ForEachRecord([&openings](CVxRoom& record) { record.ApplyFloorOpenings(openings); });
}
