#include "model/rooms/WallCleanup.h"

#include "foundation/geometry/Lines.h"
#include "foundation/system/DocumentFacts.h"
#include "model/ModelContext.h"
#include "model/floor/Floor.h"
#include "model/rooms/RoomModel.h"
#include "model/walls/WallPoints.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr double kMaxMergedBend = 1; // Degrees.
constexpr double kMaxHeightKink = 0.001;

/// True when there were any.
bool RemoveWallsWithoutLength(std::vector<CVxWall>& walls)
{
    const auto rest =
        std::remove_if(walls.begin(), walls.end(), [](const CVxWall& wall) { return wall.From == wall.To; });
    const bool any = rest != walls.end();
    walls.erase(rest, walls.end());
    return any;
}

using Span = std::pair<CVxPoint, CVxPoint>;

/// The points of the graph's vertices in the order of either axis, so that those beside a wall are found without
/// looking at all of them.
class CVertexRows {
public:
    explicit CVertexRows(const CVxRoomModel& rooms)
    {
        m_byX.reserve(rooms.Vertices.size());
        for (const auto& vertex : rooms.Vertices)
            m_byX.push_back(vertex->Point);
        m_byY = m_byX;
        std::sort(m_byX.begin(), m_byX.end(), [](const CVxPoint& a, const CVxPoint& b) { return a.x < b.x; });
        std::sort(m_byY.begin(), m_byY.end(), [](const CVxPoint& a, const CVxPoint& b) { return a.y < b.y; });
    }

    /// Visits those within `margin` of the span's bounding box, looked up along the axis in which the span is shorter.
    template <typename Visit>
    void ForEachBeside(const Span& span, double margin, Visit visit) const
    {
        const auto [left, right] = std::minmax(span.first.x, span.second.x);
        const auto [top, bottom] = std::minmax(span.first.y, span.second.y);
        const bool alongX = right - left <= bottom - top;
        const std::vector<CVxPoint>& row = alongX ? m_byX : m_byY;
        const double low = (alongX ? left : top) - margin;
        const double high = (alongX ? right : bottom) + margin;
        const auto first = std::lower_bound(row.begin(), row.end(), low, [alongX](const CVxPoint& point, double value) {
            return (alongX ? point.x : point.y) < value;
        });
        for (auto point = first; point != row.end() && (alongX ? point->x : point->y) <= high; ++point) {
            if (point->x >= left - margin && point->x <= right + margin && point->y >= top - margin &&
                point->y <= bottom + margin)
                visit(*point);
        }
    }

private:
    std::vector<CVxPoint> m_byX;
    std::vector<CVxPoint> m_byY;
};

/// Cut at every vertex that lies on the span between its ends. The graph does not split an edge where another wall
/// lies along it and ends on it, nor where a wall has no edge because an equal one has; those vertices are junctions
/// all the same, and a piece left whole there would make the rooms on both sides end at the other plan's wall.
void CutAtVerticesOn(std::vector<Span>& spans, const CVertexRows& vertices)
{
    std::vector<Span> cut;
    for (const auto& [from, to] : spans) {
        const double margin = kGeometryTolerance * (1 + from.DistanceTo(to));
        std::vector<std::pair<double, CVxPoint>> cuts;
        vertices.ForEachBeside({from, to}, margin, [&](const CVxPoint& point) {
            double t = 0;
            if (point != from && point != to && DistanceToSegment(from, to, point, t) <= margin && t > 0 && t < 1)
                cuts.emplace_back(t, point);
        });
        std::sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        CVxPoint start = from;
        for (const auto& [t, point] : cuts) {
            if (point == start)
                continue;
            cut.emplace_back(start, point);
            start = point;
        }
        cut.emplace_back(start, to);
    }
    spans = std::move(cut);
}

/// For each wall the ends of its edges, ordered like those of a wall. A straight wall without an edge spans its
/// whole length; straight walls are cut at the vertices that lie on them.
[[nodiscard]] std::vector<std::vector<Span>> CollectSpans(const CVxRoomWalls& walls, const CVxRoomModel& rooms)
{
    std::vector<std::vector<Span>> spans(walls.Walls.size());
    for (const auto& edge : rooms.Edges) {
        if (walls.HasWall(edge->WallIndex))
            spans[edge->WallIndex].push_back(std::minmax(edge->VertexA->Point, edge->VertexB->Point, ComesBefore));
    }
    const CVertexRows vertices(rooms);
    for (size_t index = 0; index < spans.size(); ++index) {
        const CVxWall& wall = walls.Walls[index];
        if (wall.Curved)
            continue;
        if (spans[index].empty() && wall.From != wall.To)
            spans[index].emplace_back(wall.From, wall.To);
        CutAtVerticesOn(spans[index], vertices);
    }
    return spans;
}

[[nodiscard]] CVxWall PartOf(const CVxWall& whole, const Span& span)
{
    CVxWall part = whole;
    std::tie(part.From, part.To) = span;
    part.HeightFrom = whole.HeightAt(part.From.x, part.From.y);
    part.HeightTo = whole.HeightAt(part.To.x, part.To.y);
    part.Normalize();
    return part;
}

[[nodiscard]] bool AreAlike(const CVxWall& a, const CVxWall& b)
{
    return !a.Curved && !b.Curved && a.Visible == b.Visible && IsNearZero(a.Thickness - b.Thickness) &&
           a.Alignment == b.Alignment &&
           (a.Alignment != EVxWallAlignment::Custom || IsNearZero(a.AlignOffset - b.AlignOffset)) &&
           a.AppearIndex1 == b.AppearIndex1 && a.AppearIndex2 == b.AppearIndex2;
}

/// Whether `second` starts at the joint where `first` ends, and their tops form one straight line.
[[nodiscard]] bool Continues(const CVxWall& first, const CVxWall& second, const CVxPoint& joint)
{
    if (first.To != joint || second.From != joint || !IsNearZero(first.HeightTo - second.HeightFrom))
        return false;
    const double straightHeight =
        (second.HeightTo * first.Length + first.HeightFrom * second.Length) / (first.Length + second.Length);
    return std::abs(first.HeightTo - straightHeight) <= kMaxHeightKink;
}

/// Extends `wall` over `other`, which is left without length. False when they are not one wall in two parts.
bool Absorb(CVxWall& wall, CVxWall& other, const CVxPoint& joint)
{
    if (!AreAlike(wall, other))
        return false;
    if (Continues(wall, other, joint)) {
        wall.To = other.To;
        wall.HeightTo = other.HeightTo;
    } else if (Continues(other, wall, joint)) {
        wall.From = other.From;
        wall.HeightFrom = other.HeightFrom;
    } else {
        return false;
    }
    wall.Normalize();
    other.To = other.From;
    return true;
}

bool MergeAt(const CVxWallVertex& vertex, CVxRoomWalls& walls, CVxRoomModel& rooms)
{
    bool merged = false;
    for (auto first = vertex.Edges.begin(); first != vertex.Edges.end(); ++first) {
        for (auto second = first + 1; second != vertex.Edges.end(); ++second) {
            const int kept = (*first)->WallIndex;
            const int absorbed = (*second)->WallIndex;
            if (kept == absorbed || !walls.HasWall(kept) || !walls.HasWall(absorbed) ||
                std::abs((*first)->Angle - (*second)->Angle) > kMaxMergedBend ||
                !Absorb(walls.Walls[kept], walls.Walls[absorbed], vertex.Point))
                continue;
            for (const auto& edge : rooms.Edges) {
                if (edge->WallIndex == absorbed)
                    edge->WallIndex = kept;
            }
            merged = true;
        }
    }
    return merged;
}

} // namespace

bool SplitWallsAtJunctions(CVxFloor& floor, CVxRoomModel& rooms, bool rebuild)
{
    std::vector<CVxWall>& walls = floor.Walls.Walls;
    const std::vector<std::vector<Span>> spansByWall = CollectSpans(floor.Walls, rooms);
    bool changed = false;
    for (size_t index = 0; index < spansByWall.size(); ++index) {
        const std::vector<Span>& spans = spansByWall[index];
        if (spans.empty() ||
            (IsSamePoint(spans.front().first, walls[index].From) && IsSamePoint(spans.front().second, walls[index].To)))
            continue;
        const CVxWall whole = walls[index];
        walls[index] = PartOf(whole, spans.front());
        for (size_t i = 1; i < spans.size(); ++i)
            walls.push_back(PartOf(whole, spans[i]));
        changed = true;
    }
    changed |= RemoveWallsWithoutLength(walls);

    if (changed && rebuild) {
        floor.Walls.UpdateCorners();
        RebuildAfterWallChange(floor, rooms);
    }
    return changed;
}

bool MergeCollinearWalls(CVxFloor& floor, CVxRoomModel& rooms, bool rebuild, int edgeCount,
                         const std::vector<CVxPoint>* points)
{
    bool merged = false;
    for (const auto& vertex : rooms.Vertices) {
        if (points && std::find(points->begin(), points->end(), vertex->Point) == points->end())
            continue;
        if (edgeCount < 1 || edgeCount == vertex->EdgeCount())
            merged |= MergeAt(*vertex, floor.Walls, rooms);
    }
    if (!merged)
        return false;

    RemoveWallsWithoutLength(floor.Walls.Walls);
    if (rebuild) {
        floor.Walls.UpdateCorners();
        SortWalls(floor, rooms, true);
    }
    return true;
}

void SortWalls(CVxFloor& floor, CVxRoomModel& rooms, bool rebuild)
{
    std::stable_sort(floor.Walls.Walls.begin(), floor.Walls.Walls.end(), [](const CVxWall& a, const CVxWall& b) {
        return std::tie(a.From.y, a.From.x, b.To.y) < std::tie(b.From.y, b.From.x, a.To.y);
    });
    if (rebuild)
        RebuildAfterWallChange(floor, rooms);
}

void RebuildAfterWallChange(const CVxFloor& floor, CVxRoomModel& rooms)
{
    rooms.Rebuild(floor, GetDocumentFacts().GetProjectUnit());
    GetModelContext().OnWallsRearranged(floor);
}
