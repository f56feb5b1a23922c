#include "foundation/geometry/Triangulation.h"

#include "foundation/geometry/ExactPredicates.h"

#include <algorithm>
#include <deque>
#include <map>
#include <numeric>
#include <set>

namespace {

using Edge = std::pair<int, int>;

constexpr int kNoVertex = -1;

[[nodiscard]] bool IsSweptBefore(const CVxPoint& a, const CVxPoint& b)
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

/// Sweeps over the points with Lawson's flips, and then forces the outlines in with Sloan's. Every triangle that it
/// holds has positive orientation.
class Triangulator {
public:
    /// The points are distinct and in the order of IsSweptBefore().
    explicit Triangulator(std::vector<CVxPoint> points) : m_points(std::move(points)), m_fans(m_points.size())
    {
        std::vector<int> upperHull;
        std::vector<int> lowerHull;
        for (int vertex = 0; vertex < int(m_points.size()); ++vertex) {
            ExtendHull(upperHull, vertex, -1);
            ExtendHull(lowerHull, vertex, 1);
            RestoreDelaunay();
        }
        if (upperHull.size() >= 2)
            m_hullEdge = {upperHull[0], upperHull[1]};
    }

    [[nodiscard]] bool HasTriangles() const { return !m_fans.empty() && !m_fans.front().empty(); }

    /// False when the side crosses an earlier one.
    bool AddHoleSide(int hole, int a, int b)
    {
        const auto [first, last] = std::minmax(a, b);
        for (int from = first, to = first + 1; to <= last; ++to) {
            if (to < last && Orientation(first, last, to) != 0)
                continue;
            if (!ForceEdge(from, to))
                return false;
            m_holesOfSide[{from, to}].push_back(hole);
            RestoreDelaunay();
            from = to;
        }
        return true;
    }

    /// Floods the mesh from the outside and uses it up. Crossing a side enters or leaves that hole.
    std::vector<CVxTriangle> TakeTrianglesOutsideHoles()
    {
        std::vector<CVxTriangle> triangles;
        std::vector<std::pair<Edge, std::set<int>>> pending{{m_hullEdge, {}}};
        while (!pending.empty()) {
            auto [edge, holes] = std::move(pending.back());
            pending.pop_back();
            const auto [a, b] = edge;
            const int c = Apex(a, b);
            if (c == kNoVertex)
                continue;
            CrossEdge(a, b, holes);
            RemoveTriangle(a, b, c);
            if (holes.empty())
                triangles.push_back({a, b, c});
            pending.push_back({{c, b}, holes});
            pending.push_back({{a, c}, holes});
        }
        return triangles;
    }

private:
    [[nodiscard]] int Orientation(int a, int b, int c) const
    {
        return OrientationSign(m_points[a], m_points[b], m_points[c]);
    }
    [[nodiscard]] bool IsHoleSide(int a, int b) const { return m_holesOfSide.count(std::minmax(a, b)) > 0; }
    /// Whether c and d lie strictly on opposite sides of the line a-b.
    [[nodiscard]] bool Separates(int a, int b, int c, int d) const
    {
        return Orientation(a, b, c) * Orientation(a, b, d) < 0;
    }

    /// The third corner of the triangle that has the directed edge a-b.
    [[nodiscard]] int Apex(int a, int b) const
    {
        // Either end knows it, and a corner of the hull can have a great many triangles.
        const bool askA = m_fans[a].size() <= m_fans[b].size();
        for (const auto& [second, third] : m_fans[askA ? a : b]) {
            if (askA ? second == b : third == a)
                return askA ? third : second;
        }
        return kNoVertex;
    }

    void AddTriangle(int a, int b, int c)
    {
        m_fans[a].emplace_back(b, c);
        m_fans[b].emplace_back(c, a);
        m_fans[c].emplace_back(a, b);
    }

    void RemoveTriangle(int a, int b, int c)
    {
        const auto remove = [](std::vector<Edge>& fan, Edge edge) {
            fan.erase(std::find(fan.begin(), fan.end(), edge));
        };
        remove(m_fans[a], {b, c});
        remove(m_fans[b], {c, a});
        remove(m_fans[c], {a, b});
    }

    /// Replaces the edge a-b by the other diagonal, between its apexes c and d.
    void Flip(int a, int b, int c, int d)
    {
        RemoveTriangle(a, b, c);
        RemoveTriangle(b, a, d);
        AddTriangle(a, d, c);
        AddTriangle(b, c, d);
        m_suspects.insert(m_suspects.end(), {{a, c}, {c, b}, {b, d}, {d, a}});
    }

    /// Joins `vertex` to the edges of one half of the hull that face it. `outward` is the orientation of their outside.
    void ExtendHull(std::vector<int>& hull, int vertex, int outward)
    {
        while (hull.size() >= 2 && Orientation(hull[hull.size() - 2], hull.back(), vertex) == outward) {
            const int b = hull.back();
            hull.pop_back();
            const int a = hull.back();
            if (outward > 0)
                AddTriangle(a, b, vertex);
            else
                AddTriangle(b, a, vertex);
            m_suspects.emplace_back(a, b);
        }
        hull.push_back(vertex);
    }

    void RestoreDelaunay()
    {
        while (!m_suspects.empty()) {
            const auto [a, b] = m_suspects.back();
            m_suspects.pop_back();
            const int c = Apex(a, b);
            const int d = Apex(b, a);
            if (c != kNoVertex && d != kNoVertex && !IsHoleSide(a, b) &&
                InCircleSign(m_points[a], m_points[b], m_points[c], m_points[d]) > 0)
                Flip(a, b, c, d);
        }
    }

    /// For a segment that passes through no vertex.
    [[nodiscard]] std::deque<Edge> FindCrossedEdges(int from, int to) const
    {
        const std::vector<Edge>& fan = m_fans[from];
        const auto opposite = std::find_if(fan.begin(), fan.end(), [&](const Edge& edge) {
            return Orientation(from, to, edge.first) < 0 && Orientation(from, to, edge.second) > 0;
        });
        if (opposite == fan.end())
            return {};

        std::deque<Edge> crossed;
        for (Edge edge = *opposite;;) {
            crossed.push_back(edge);
            const int next = Apex(edge.second, edge.first);
            if (next == to)
                return crossed;
            (Orientation(from, to, next) < 0 ? edge.first : edge.second) = next;
        }
    }

    bool ForceEdge(int from, int to)
    {
        std::deque<Edge> crossed = FindCrossedEdges(from, to);
        if (std::any_of(crossed.begin(), crossed.end(), [&](Edge edge) { return IsHoleSide(edge.first, edge.second); }))
            return false;

        // At least one of the crossed edges is always the diagonal of a convex quadrilateral, so this ends.
        for (; !crossed.empty(); crossed.pop_front()) {
            const auto [a, b] = crossed.front();
            const int c = Apex(a, b);
            const int d = Apex(b, a);
            if (!Separates(c, d, a, b)) {
                crossed.emplace_back(a, b);
                continue;
            }
            Flip(a, b, c, d);
            m_suspects.emplace_back(c, d);
            if (Separates(from, to, c, d))
                crossed.emplace_back(c, d);
        }
        return true;
    }

    void CrossEdge(int a, int b, std::set<int>& holes) const
    {
        const auto side = m_holesOfSide.find(std::minmax(a, b));
        if (side == m_holesOfSide.end())
            return;
        for (int hole : side->second) {
            if (holes.erase(hole) == 0)
                holes.insert(hole);
        }
    }

    std::vector<CVxPoint> m_points;
    std::vector<std::vector<Edge>> m_fans; ///< For each vertex, the opposite edges of its triangles.
    std::map<Edge, std::vector<int>> m_holesOfSide;
    std::vector<Edge> m_suspects; ///< Edges that may not be Delaunay.
    Edge m_hullEdge;              ///< Has the outside on its negative side.
};

/// The distinct points in the order of the sweep, and how they and the caller's points correspond.
struct SweepOrder {
    std::vector<CVxPoint> vertices;
    std::vector<int> pointOfVertex;
    std::vector<int> vertexOfPoint;
};

[[nodiscard]] SweepOrder SortForSweep(std::vector<CVxPoint> points)
{
    ScaleForPredicates(points);
    std::vector<int> indexes(points.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    std::stable_sort(indexes.begin(), indexes.end(), [&](int a, int b) { return IsSweptBefore(points[a], points[b]); });

    SweepOrder order;
    order.vertexOfPoint.resize(points.size());
    for (int index : indexes) {
        if (order.vertices.empty() || IsSweptBefore(order.vertices.back(), points[index])) {
            order.vertices.push_back(points[index]);
            order.pointOfVertex.push_back(index);
        }
        order.vertexOfPoint[index] = int(order.vertices.size()) - 1;
    }
    return order;
}

} // namespace

std::optional<std::vector<CVxTriangle>> Triangulate(const std::vector<CVxPoint>& points,
                                                    const std::vector<std::vector<int>>& holes)
{
    if (!std::all_of(points.begin(), points.end(), [](const CVxPoint& point) { return point.IsFinite(); }))
        return std::nullopt;

    const SweepOrder order = SortForSweep(points);
    Triangulator triangulator(order.vertices);
    if (!triangulator.HasTriangles())
        return std::vector<CVxTriangle>();

    for (size_t hole = 0; hole < holes.size(); ++hole) {
        const std::vector<int>& outline = holes[hole];
        for (size_t i = 0; i < outline.size(); ++i) {
            const int from = order.vertexOfPoint[outline[i]];
            const int to = order.vertexOfPoint[outline[(i + 1) % outline.size()]];
            if (!triangulator.AddHoleSide(int(hole), from, to))
                return std::nullopt;
        }
    }

    std::vector<CVxTriangle> triangles = triangulator.TakeTrianglesOutsideHoles();
    for (CVxTriangle& corners : triangles)
        corners = {order.pointOfVertex[corners[0]], order.pointOfVertex[corners[2]], order.pointOfVertex[corners[1]]};
    return triangles;
}
