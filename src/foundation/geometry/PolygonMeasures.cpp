#include "foundation/geometry/Polygon.h"

#include "foundation/geometry/Lines.h"

#include <algorithm>
#include <optional>

namespace {

// How many chords stand in for a curved edge.
constexpr int kChordsForMeasures = 16;
constexpr int kChordsForContainment = 4;
constexpr int kChordsForPicking = 6;

/// Calls visit(from, to) for each chord of the curve.
template <typename Visit>
void ForEachChord(const CVxBezier& curve, int chords, Visit&& visit)
{
    CVxPoint from = curve.start;
    for (int k = 1; k <= chords; ++k) {
        const CVxPoint to = BezierPoint(curve, double(k) / chords);
        visit(from, to);
        from = to;
    }
}

[[nodiscard]] const CVxPoint& EdgeEnd(const CVxPolygon& polygon, int edge)
{
    return polygon.vertices[edge + 1 < polygon.GetVertexCount() ? edge + 1 : 0];
}

/// Calls visit(from, to) along the outline, for each straight edge and for each chord of a curved one.
template <typename Visit>
void ForEachSegment(const CVxPolygon& polygon, bool open, bool withCurves, int chords, Visit&& visit)
{
    int pairIndex = 0;
    for (int edge = 0, count = polygon.GetEdgeCount(open); edge < count; ++edge) {
        if (withCurves && polygon.IsEdgeCurved(edge, open))
            ForEachChord(polygon.GetEdgeBezier(edge, pairIndex, open), chords, visit);
        else
            visit(polygon.vertices[edge], EdgeEnd(polygon, edge));
    }
}

template <typename Visit>
void ForEachClosedSegment(const CVxPolygon& polygon, int chords, Visit&& visit)
{
    ForEachSegment(polygon, false, polygon.HasFlagPerVertex(), chords, visit);
}

[[nodiscard]] CVxBezier SingleEdgeBezier(const CVxPolygon& polygon, int edge, bool open)
{
    int pairIndex = polygon.GetControlPointIndex(edge, open);
    return polygon.GetEdgeBezier(edge, pairIndex, open);
}

/// Counts the segments that the ray meets, the one it starts on too, and two that it meets in their joint as one.
[[nodiscard]] bool ContainsOutlinePoint(const CVxPolygon& polygon, const CVxPoint& point, const CVxPoint& rayEnd)
{
    bool inside = false;
    double previous = -1;
    ForEachClosedSegment(polygon, kChordsForContainment, [&](const CVxPoint& from, const CVxPoint& to) {
        double alongRay = 0;
        double along = 0;
        if (!IntersectLines(point, rayEnd, from, to, alongRay, along) || !IsOnSegment(alongRay) || !IsOnSegment(along))
            return;
        const bool sameJoint =
            (IsNearZero(previous - 1) && IsNearZero(along)) || (IsNearZero(previous) && IsNearZero(along - 1));
        if (!sameJoint)
            inside = !inside;
        previous = along;
    });
    return inside;
}

/// Nothing when the point lies beyond the edge's ends.
[[nodiscard]] std::optional<double> DistanceBesideEdge(const CVxPoint& from, const CVxPoint& to, const CVxPoint& point)
{
    double t = 0;
    const double distance = DistanceToSegment(from, to, point, t);
    return t > 0 && t < 1 ? std::optional(distance) : std::nullopt;
}

/// The last chord does not count.
[[nodiscard]] double DistanceToCurve(const CVxBezier& curve, const CVxPoint& point)
{
    double distance = std::numeric_limits<double>::infinity();
    int chord = 0;
    ForEachChord(curve, kChordsForPicking, [&](const CVxPoint& from, const CVxPoint& to) {
        if (++chord < kChordsForPicking)
            distance = std::min(distance, DistanceToSegment(from, to, point));
    });
    return distance;
}

} // namespace

double CVxPolygon::GetLength(bool open, double sx, double sy) const
{
    if (vertices.size() < 2)
        return 0;
    double length = 0;
    ForEachSegment(*this, open, true, kChordsForMeasures, [&](const CVxPoint& from, const CVxPoint& to) {
        length += CVxPoint(from.x * sx, from.y * sy).DistanceTo({to.x * sx, to.y * sy});
    });
    return length;
}

double CVxPolygon::GetEdgeLength(int edge) const
{
    if (vertices.size() < 2 || edge < 0 || edge >= GetVertexCount())
        return 0;
    if (!HasFlagPerVertex() || !curvedFlags[edge])
        return vertices[edge].DistanceTo(EdgeEnd(*this, edge));

    double length = 0;
    ForEachChord(SingleEdgeBezier(*this, edge, false), kChordsForMeasures,
                 [&](const CVxPoint& from, const CVxPoint& to) { length += from.DistanceTo(to); });
    return length;
}

CVxPoint CVxPolygon::GetPointOnEdge(int edge, double t, bool open) const
{
    if (edge < 0 || edge >= GetEdgeCount(open))
        return vertices.empty() ? CVxPoint() : vertices.front();
    if (IsEdgeCurved(edge, open))
        return BezierPoint(SingleEdgeBezier(*this, edge, open), t);
    return vertices[edge] * (1 - t) + EdgeEnd(*this, edge) * t;
}

double CVxPolygon::GetArea(bool* negative) const
{
    double sum = 0;
    if (vertices.size() >= 3) {
        ForEachClosedSegment(*this, kChordsForMeasures,
                             [&](const CVxPoint& from, const CVxPoint& to) { sum += from.Cross(to); });
    }
    if (negative)
        *negative = sum < 0;
    return std::abs(sum) / 2;
}

CVxPoint CVxPolygon::GetCentroid() const
{
    bool negative = false;
    const double area = GetArea(&negative);
    if (area < kGeometryTolerance)
        return {};

    CVxPoint sum;
    ForEachSegment(*this, false, false, 0,
                   [&](const CVxPoint& from, const CVxPoint& to) { sum += (from + to) * from.Cross(to); });
    return sum / (6 * (negative ? -area : area));
}

CVxRect CVxPolygon::GetBounds() const
{
    constexpr double kFar = 0xFFFFFF;
    if (vertices.empty())
        return {kFar, kFar, -kFar, -kFar};

    CVxRect bounds(vertices.front(), vertices.front());
    ForEachClosedSegment(*this, kChordsForContainment,
                         [&](const CVxPoint&, const CVxPoint& to) { bounds.UnionPoint(bounds, to); });
    return bounds;
}

bool CVxPolygon::HasVertexAt(const CVxPoint& point) const
{
    return std::find(vertices.begin(), vertices.end(), point) != vertices.end();
}

bool CVxPolygon::ContainsPoint(const CVxPoint& point) const
{
    constexpr double kRayOvershoot = 50;
    const CVxRect bounds = GetBounds();
    if (vertices.size() < 3 || !bounds.Contains(point))
        return false;

    bool inside = false;
    bool onOutline = false;
    ForEachClosedSegment(*this, kChordsForContainment, [&](const CVxPoint& from, const CVxPoint& to) {
        onOutline = onOutline || DistanceToSegment(from, to, point) < kGeometryTolerance;
        // A vertex level with the ray counts as above it, so that a mere touch is two crossings or none.
        const bool downwards = to.y > point.y;
        if ((from.y > point.y) != downwards && ((to - from).Cross(point - from) > 0) == downwards)
            inside = !inside;
    });
    return onOutline ? ContainsOutlinePoint(*this, point, {bounds.right + kRayOvershoot, point.y}) : inside;
}

bool CVxPolygon::FindEdgeAt(const CVxPoint& point, double tolerance, int& edge, bool open) const
{
    if (vertices.size() == 1) {
        edge = 0;
        return point.DistanceTo(vertices.front()) < tolerance;
    }

    edge = -1;
    double nearest = std::numeric_limits<double>::infinity();
    int pairIndex = 0;
    for (int i = 0; i < GetEdgeCount(open); ++i) {
        const std::optional<double> distance = IsEdgeCurved(i, open)
                                                   ? DistanceToCurve(GetEdgeBezier(i, pairIndex, open), point)
                                                   : DistanceBesideEdge(vertices[i], EdgeEnd(*this, i), point);
        if (distance && *distance <= tolerance && *distance < nearest) {
            nearest = *distance;
            edge = i;
        }
    }
    return edge >= 0;
}
