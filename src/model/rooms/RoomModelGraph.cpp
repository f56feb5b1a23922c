#include "model/rooms/RoomModel.h"

#include "foundation/geometry/Lines.h"
#include "model/walls/PointIndex.h"
#include "model/walls/RoomWalls.h"
#include "model/walls/WallPoints.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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
    // Walls that meet at an end, as at a corner drawn at no round length, meet at that end exactly: the rounded
    // crossing beside it would split both walls into pieces of no length that a change then keeps.
    const CVxPoint crossing = RoundedToHundredths(start * (1 - t) + end * t);
    for (const CVxPoint& existing : {start, end, other.VertexA->Point, other.VertexB->Point}) {
        if (RoundedToHundredths(existing) == crossing)
            return existing;
    }
    return crossing;
}

/// The edges whose reach overlaps each cell of a grid over the plan, so that an edge is compared only with those near
/// it. Reaches that are not finite are near every other.
class CReachGrid {
public:
    explicit CReachGrid(const std::vector<CVxRect>& reaches)
    {
        bool any = false;
        for (const CVxRect& reach : reaches) {
            if (!IsFinite(reach))
                continue;
            m_bounds = any ? m_bounds : reach;
            m_bounds.Union(m_bounds, reach);
            any = true;
        }
        const double width = m_bounds.Width();
        const double height = m_bounds.Height();
        const double count = std::max<double>(static_cast<double>(reaches.size()), 1);
        m_cellSize =
            std::max({std::sqrt(width * height / count), width / kMaxCellsAcross, height / kMaxCellsAcross, 1e-6});
        m_columns = std::clamp(static_cast<int>(width / m_cellSize) + 1, 1, kMaxCellsAcross);
        m_rows = std::clamp(static_cast<int>(height / m_cellSize) + 1, 1, kMaxCellsAcross);
        m_cells.resize(static_cast<size_t>(m_columns) * m_rows);
        for (size_t i = 0; i < reaches.size(); ++i)
            Add(static_cast<int>(i), reaches[i]);
    }

    /// Also for an edge whose reach has changed: it stays in the cells of its earlier reach too.
    void Add(int edge, const CVxRect& reach)
    {
        if (!IsFinite(reach)) {
            m_everywhere.push_back(edge);
            return;
        }
        for (int row = RowOf(reach.top); row <= RowOf(reach.bottom); ++row) {
            for (int column = ColumnOf(reach.left); column <= ColumnOf(reach.right); ++column)
                m_cells[static_cast<size_t>(row) * m_columns + column].push_back(edge);
        }
    }

    /// Ascending, after `after`: every edge whose reach may not be apart from this one.
    [[nodiscard]] std::vector<int> FindNear(const CVxRect& reach, int after) const
    {
        std::vector<int> near = m_everywhere;
        if (!IsFinite(reach)) {
            for (const auto& cell : m_cells)
                near.insert(near.end(), cell.begin(), cell.end());
        } else {
            for (int row = RowOf(reach.top); row <= RowOf(reach.bottom); ++row) {
                for (int column = ColumnOf(reach.left); column <= ColumnOf(reach.right); ++column) {
                    const auto& cell = m_cells[static_cast<size_t>(row) * m_columns + column];
                    near.insert(near.end(), cell.begin(), cell.end());
                }
            }
        }
        near.erase(std::remove_if(near.begin(), near.end(), [after](int edge) { return edge <= after; }), near.end());
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        return near;
    }

private:
    static constexpr int kMaxCellsAcross = 1024;

    [[nodiscard]] static bool IsFinite(const CVxRect& rect)
    {
        return std::isfinite(rect.left) && std::isfinite(rect.top) && std::isfinite(rect.right) &&
               std::isfinite(rect.bottom);
    }
    [[nodiscard]] int ColumnOf(double x) const
    {
        return static_cast<int>(std::clamp(std::floor((x - m_bounds.left) / m_cellSize), 0.0, m_columns - 1.0));
    }
    [[nodiscard]] int RowOf(double y) const
    {
        return static_cast<int>(std::clamp(std::floor((y - m_bounds.top) / m_cellSize), 0.0, m_rows - 1.0));
    }

    CVxRect m_bounds;
    double m_cellSize = 1;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<std::vector<int>> m_cells;
    std::vector<int> m_everywhere;
};

} // namespace

/// What building the graph looks up: the vertices by their points, and whether two vertices have an edge between them.
class CVxRoomModel::CGraphIndex {
public:
    [[nodiscard]] bool HasEdge(const CVxWallVertex* a, const CVxWallVertex* b) const
    {
        const auto found = m_edges.find(KeyOf(a, b));
        return found != m_edges.end() && found->second > 0;
    }
    void AddEdge(const CVxWallVertex* a, const CVxWallVertex* b) { ++m_edges[KeyOf(a, b)]; }
    void RemoveEdge(const CVxWallVertex* a, const CVxWallVertex* b) { --m_edges[KeyOf(a, b)]; }

    CVxPointIndex Points;

private:
    using Key = std::pair<const CVxWallVertex*, const CVxWallVertex*>;

    [[nodiscard]] static Key KeyOf(const CVxWallVertex* a, const CVxWallVertex* b)
    {
        return std::less<const CVxWallVertex*>()(a, b) ? Key(a, b) : Key(b, a);
    }

    std::map<Key, int> m_edges; ///< In either direction, with the number of edges between the two.
};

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
    CGraphIndex graph;
    for (int index = 0; index < walls.WallCount(); ++index) {
        const CVxWall& wall = walls.Walls[index];
        if (!(wall.Length > 0))
            continue;
        CVxWallVertex* a = GetOrAddVertex(wall.From, graph.Points);
        CVxWallVertex* b = GetOrAddVertex(wall.To, graph.Points);
        if (a != b && !graph.HasEdge(a, b)) {
            Edges.push_back(std::make_unique<CVxWallEdge>(CVxWallEdge{a, b, wall.Angle, index}));
            graph.AddEdge(a, b);
        }
    }
    SplitEdgesAtCrossings(graph);
    for (const auto& edge : Edges) {
        edge->VertexA->AddEdge(edge.get(), edge->Angle);
        edge->VertexB->AddEdge(edge.get(), edge->Angle + 180);
    }
}

void CVxRoomModel::SplitEdgesAtCrossings(CGraphIndex& index)
{
    std::vector<CVxRect> reaches;
    reaches.reserve(Edges.size());
    for (const auto& edge : Edges)
        reaches.push_back(ReachOf(*edge));
    CReachGrid grid(reaches);

    // Splitting appends edges, which get their turn too. Two straight walls cross once at most: once the pieces of
    // two walls have met, other pieces of them are not split again. Far from the origin a crossing rounded to the
    // hundredth falls just beside both walls, and their pieces would otherwise seem to cross again and again.
    // Each edge meets the later ones in their order, as if it met all of them; the grid only leaves out those apart.
    std::set<std::pair<int, int>> crossedWalls;
    for (size_t i = 0; i < reaches.size(); ++i) {
        std::vector<int> near = grid.FindNear(reaches[i], static_cast<int>(i));
        for (size_t n = 0; n < near.size(); ++n) {
            const auto j = static_cast<size_t>(near[n]);
            if (AreApart(reaches[i], reaches[j]))
                continue;
            const std::pair<int, int> walls = std::minmax(Edges[i]->WallIndex, Edges[j]->WallIndex);
            if (walls.first == walls.second || crossedWalls.count(walls))
                continue;
            const std::optional<CVxPoint> crossing = FindCrossing(*Edges[i], *Edges[j]);
            if (!crossing)
                continue;
            crossedWalls.insert(walls);
            bool split = false;
            for (const size_t edge : {i, j}) {
                if (SplitEdge(*Edges[edge], *crossing, index)) {
                    reaches[edge] = ReachOf(*Edges[edge]);
                    reaches.push_back(ReachOf(*Edges.back()));
                    grid.Add(static_cast<int>(edge), reaches[edge]);
                    grid.Add(static_cast<int>(reaches.size() - 1), reaches.back());
                    split = true;
                }
            }
            if (split) {
                near = grid.FindNear(reaches[i], static_cast<int>(j));
                n = static_cast<size_t>(-1);
            }
        }
    }
}

bool CVxRoomModel::SplitEdge(CVxWallEdge& edge, const CVxPoint& point, CGraphIndex& index)
{
    if (point == edge.VertexA->Point || point == edge.VertexB->Point)
        return false;
    CVxWallVertex* vertex = GetOrAddVertex(point, index.Points);
    if (vertex == edge.VertexA || vertex == edge.VertexB || index.HasEdge(vertex, edge.VertexB))
        return false;
    Edges.push_back(std::make_unique<CVxWallEdge>(CVxWallEdge{vertex, edge.VertexB, edge.Angle, edge.WallIndex}));
    index.AddEdge(vertex, edge.VertexB);
    index.RemoveEdge(edge.VertexA, edge.VertexB);
    edge.VertexB = vertex;
    index.AddEdge(edge.VertexA, vertex);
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

void CVxRoomModel::Scale(double sx, double sy, double sz, bool scaleTextures)
{
    for (const auto& vertex : Vertices)
        vertex->Point = RoundedToHundredths({vertex->Point.x * sx, vertex->Point.y * sy});
    ForEachRecord([=](CVxRoom& room) {
        room.BaseMold.Scale(sx, sy, sz);
        room.CrownMold.Scale(sx, sy, sz);
        if (!scaleTextures)
            return;
        for (CVxAppearance* appearance :
             {&room.FloorAppear, &room.CeilingAppear, &room.WallsAppear, &room.BaseMold.Appear, &room.CrownMold.Appear})
            appearance->ScaleTexture(sx, sy);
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
