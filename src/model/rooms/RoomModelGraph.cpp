#include "model/rooms/RoomModel.h"

#include "foundation/geometry/Lines.h"
#include "model/walls/PointIndex.h"
#include "model/walls/RoomWalls.h"
#include "model/walls/WallPoints.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

/// Holds every point that still counts as lying on the edge.
[[nodiscard]] CVxRect ReachOf(const CVxWallEdge& edge)
{
    CVxRect reach(edge.VertexA->Point, edge.VertexB->Point);
    reach.Normalize();
    const double margin = 2 * kGeometryTolerance * (1 + reach.Width() + reach.Height());
    reach.Inflate(margin, margin);
    return reach;
}

[[nodiscard]] bool AreApart(const CVxRect& a, const CVxRect& b)
{
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}

[[nodiscard]] std::optional<CVxPoint> FindCrossing(const CVxWallEdge& edge, const CVxWallEdge& other)
{
    const CVxPoint& start = edge.VertexA->Point;
    const CVxPoint& end = edge.VertexB->Point;
    double t = 0;
    double otherT = 0;
    if (!IntersectLines(start, end, other.VertexA->Point, other.VertexB->Point, t, otherT) || !IsOnSegment(t) ||
        !IsOnSegment(otherT))
        return std::nullopt;
    return RoundedToHundredths(start * (1 - t) + end * t);
}

} // namespace

CVxWallVertex* CVxRoomModel::FindVertexAt(double x, double y) const
{
    const auto found = std::find_if(Vertices.begin(), Vertices.end(),
                                    [point = CVxPoint(x, y)](const auto& vertex) { return vertex->Point == point; });
    return found == Vertices.end() ? nullptr : found->get();
}

CVxWallEdge* CVxRoomModel::FindEdge(const CVxWallVertex* a, const CVxWallVertex* b) const
{
    const auto found = std::find_if(Edges.begin(), Edges.end(), [a, b](const auto& edge) {
        return (edge->VertexA == a && edge->VertexB == b) || (edge->VertexA == b && edge->VertexB == a);
    });
    return found == Edges.end() ? nullptr : found->get();
}

CVxWallVertex* CVxRoomModel::GetOrAddVertex(const CVxPoint& point, CVxPointIndex& known)
{
    if (const std::vector<int> equal = known.Find(point); !equal.empty())
        return Vertices[equal.front()].get();
    known.Add(point, static_cast<int>(Vertices.size()));
    return Vertices.emplace_back(std::make_unique<CVxWallVertex>(point)).get();
}

void CVxRoomModel::BuildGraph(const CVxRoomWalls& walls)
{
    CVxPointIndex known;
    for (int index = 0; index < walls.WallCount(); ++index) {
        const CVxWall& wall = walls.Walls[index];
        if (!(wall.Length > 0))
            continue;
        CVxWallVertex* a = GetOrAddVertex(wall.From, known);
        CVxWallVertex* b = GetOrAddVertex(wall.To, known);
        if (a != b && !FindEdge(a, b))
            Edges.push_back(std::make_unique<CVxWallEdge>(CVxWallEdge{a, b, wall.Angle, index}));
    }
    SplitEdgesAtCrossings(known);
    for (const auto& edge : Edges) {
        edge->VertexA->AddEdge(edge.get(), edge->Angle);
        edge->VertexB->AddEdge(edge.get(), edge->Angle + 180);
    }
}

void CVxRoomModel::SplitEdgesAtCrossings(CVxPointIndex& known)
{
    std::vector<CVxRect> reaches;
    reaches.reserve(Edges.size());
    for (const auto& edge : Edges)
        reaches.push_back(ReachOf(*edge));

    // Splitting appends edges, which get their turn too. Two straight walls cross once at most: once the pieces of
    // two walls have met, other pieces of them are not split again. Far from the origin a crossing rounded to the
    // hundredth falls just beside both walls, and their pieces would otherwise seem to cross again and again.
    std::set<std::pair<int, int>> crossedWalls;
    for (size_t i = 0; i < reaches.size(); ++i) {
        for (size_t j = i + 1; j < reaches.size(); ++j) {
            if (AreApart(reaches[i], reaches[j]))
                continue;
            const std::pair<int, int> walls = std::minmax(Edges[i]->WallIndex, Edges[j]->WallIndex);
            if (walls.first == walls.second || crossedWalls.count(walls))
                continue;
            const std::optional<CVxPoint> crossing = FindCrossing(*Edges[i], *Edges[j]);
            if (!crossing)
                continue;
            crossedWalls.insert(walls);
            for (const size_t index : {i, j}) {
                if (SplitEdge(*Edges[index], *crossing, known)) {
                    reaches[index] = ReachOf(*Edges[index]);
                    reaches.push_back(ReachOf(*Edges.back()));
                }
            }
        }
    }
}

bool CVxRoomModel::SplitEdge(CVxWallEdge& edge, const CVxPoint& point, CVxPointIndex& known)
{
    if (point == edge.VertexA->Point || point == edge.VertexB->Point)
        return false;
    CVxWallVertex* vertex = GetOrAddVertex(point, known);
    if (vertex == edge.VertexA || vertex == edge.VertexB || FindEdge(vertex, edge.VertexB))
        return false;
    Edges.push_back(std::make_unique<CVxWallEdge>(CVxWallEdge{vertex, edge.VertexB, edge.Angle, edge.WallIndex}));
    edge.VertexB = vertex;
    return true;
}

void CVxRoomModel::NumberComponents()
{
    for (const auto& seed : Vertices) {
        if (seed->Component != CVxWallVertex::kNoComponent)
            continue;
        seed->Component = ComponentCount++;
        std::vector<const CVxWallVertex*> pending{seed.get()};
        while (!pending.empty()) {
            const CVxWallVertex* vertex = pending.back();
            pending.pop_back();
            for (const CVxWallEdge* edge : vertex->Edges) {
                CVxWallVertex* neighbour = edge->OtherEnd(vertex);
                if (neighbour->Component == CVxWallVertex::kNoComponent) {
                    neighbour->Component = seed->Component;
                    pending.push_back(neighbour);
                }
            }
        }
    }
}

void CVxRoomModel::Offset(double dx, double dy)
{
    for (const auto& vertex : Vertices)
        vertex->Point = RoundedToHundredths(vertex->Point + CVxPoint(dx, dy));
}

void CVxRoomModel::Scale(double sx, double sy, double sz)
{
    for (const auto& vertex : Vertices)
        vertex->Point = RoundedToHundredths({vertex->Point.x * sx, vertex->Point.y * sy});
    ForEachRecord([=](CVxRoom& room) {
        room.FloorAppear.ScaleTexture(sx, sy);
        room.BaseMold.Scale(sx, sy, sz);
        room.CrownMold.Scale(sx, sy, sz);
    });
}

void CVxRoomModel::Rotate(int degrees, bool shift)
{
    for (const auto& vertex : Vertices)
        vertex->Point = RoundedToHundredths(vertex->Point.Rotated(degrees));
    if (shift)
        ShiftToOrigin();

    for (const auto& edge : Edges) {
        edge->Angle = NormalizeAngle(edge->Angle + degrees);
        if (edge->Angle > 270) {
            edge->Angle -= 360;
        } else if (edge->Angle > 90) {
            edge->Angle -= 180;
            std::swap(edge->VertexA, edge->VertexB);
        }
    }
}

void CVxRoomModel::Mirror(bool vertical, bool shift)
{
    for (const auto& vertex : Vertices)
        vertex->Point = Mirrored(vertex->Point, vertical);
    if (shift)
        ShiftToOrigin();

    for (const auto& edge : Edges)
        std::swap(edge->VertexA, edge->VertexB);
    // Definitions are keyed in walking direction, and the mirrored plan is walked the other way round. That holds for
    // the outer outlines as much as for the rooms, so both turn round and keep their definitions.
    ForEachRecord([](CVxRoom& room) { std::reverse(room.Corners.begin(), room.Corners.end()); });
}

void CVxRoomModel::ShiftToOrigin()
{
    if (Vertices.empty())
        return;
    CVxRect bounds(Vertices.front()->Point, Vertices.front()->Point);
    for (const auto& vertex : Vertices)
        bounds.UnionPoint(bounds, vertex->Point);
    Offset(-bounds.left, -bounds.top);
}
