#include "foundation/geometry/Polygon.h"

#include "foundation/geometry/Numeric.h"

#include <algorithm>

namespace {

template <typename Change>
void ChangePoints(CVxPolygon& polygon, Change change)
{
    std::for_each(polygon.vertices.begin(), polygon.vertices.end(), change);
    std::for_each(polygon.controlPoints.begin(), polygon.controlPoints.end(), change);
}

[[nodiscard]] bool HasStoredPairAt(const CVxPolygon& polygon, int pairIndex)
{
    return pairIndex >= 0 && size_t(pairIndex) + 1 < polygon.controlPoints.size();
}

} // namespace

void CVxPolygon::Clear()
{
    vertices.clear();
    curvedFlags.clear();
    controlPoints.clear();
    vertexTags.clear();
    orientation = EVxOrientation::Unspecified;
}

void CVxPolygon::Offset(double dx, double dy)
{
    ChangePoints(*this, [=](CVxPoint& point) { point.Offset(dx, dy); });
}

void CVxPolygon::Scale(double sx, double sy)
{
    ChangePoints(*this, [=](CVxPoint& point) { point.Scale(sx, sy); });
}

void CVxPolygon::Rotate(double degrees, bool aboutCentre)
{
    const CVxPoint centre = aboutCentre ? GetBounds().Center() : CVxPoint();
    ChangePoints(*this, [&](CVxPoint& point) { point = centre + (point - centre).Rotated(degrees); });
}

void CVxPolygon::Mirror(bool horizontally)
{
    // A single stretch or a level polyline has no area but still turns the other way round.
    if (vertices.size() < 2)
        return;

    const CVxRect bounds = GetBounds();
    const bool hasArea = GetArea() >= kGeometryTolerance;
    ChangePoints(*this, [&](CVxPoint& point) {
        if (horizontally)
            point.x = bounds.left + bounds.right - point.x;
        else
            point.y = bounds.top + bounds.bottom - point.y;
    });
    // The marker tells the winding, which only a shape with an area has; a line keeps the marker it was given.
    if (!hasArea)
        return;
    if (orientation == EVxOrientation::Hole)
        orientation = EVxOrientation::Outline;
    else if (orientation == EVxOrientation::Outline)
        orientation = EVxOrientation::Hole;
}

void CVxPolygon::Reverse(bool open)
{
    if (vertices.empty())
        return;

    // The closing edge stays the last one, whereas the others swap places.
    const int closingEdge = GetVertexCount() - 1;
    if (!controlPoints.empty()) {
        StoreControlPoints(open);
        const auto closingPair = controlPoints.end() - (IsEdgeCurved(closingEdge, open) ? 2 : 0);
        std::reverse(controlPoints.begin(), closingPair);
        std::reverse(closingPair, controlPoints.end());
    }
    if (curvedFlags.size() >= size_t(closingEdge))
        std::reverse(curvedFlags.begin(), curvedFlags.begin() + closingEdge);
    std::reverse(vertices.begin(), vertices.end());
    std::reverse(vertexTags.begin(), vertexTags.end());
}

bool CVxPolygon::RemoveDuplicateVertices()
{
    CVxPolygon kept({}, orientation);
    kept.reference = reference;
    const int count = GetVertexCount();
    for (int i = 0; i < count; ++i) {
        if (vertices[i] == vertices[(i + 1) % count])
            continue;
        kept.vertices.push_back(vertices[i]);
        kept.AppendEdgeCurveFrom(*this, i);
        if (vertexTags.size() == vertices.size())
            kept.vertexTags.push_back(vertexTags[i]);
    }
    if (kept.GetVertexCount() < count)
        *this = std::move(kept);
    return vertices.size() > 2;
}

void CVxPolygon::AppendEdgeCurveFrom(const CVxPolygon& other, int edge)
{
    if (!other.HasFlagPerVertex())
        return;

    const bool curved = other.IsEdgeCurved(edge, false);
    const int pairIndex = other.GetControlPointIndex(edge, false);
    curvedFlags.push_back(curved);
    if (curved && HasStoredPairAt(other, pairIndex))
        controlPoints.insert(controlPoints.end(), {other.controlPoints[pairIndex], other.controlPoints[pairIndex + 1]});
}

void CVxPolygon::StoreControlPoints(bool open)
{
    std::vector<CVxPoint> pairs;
    int pairIndex = 0;
    for (int edge = 0; edge < GetEdgeCount(open); ++edge) {
        if (!IsEdgeCurved(edge, open))
            continue;
        const CVxBezier curve = GetEdgeBezier(edge, pairIndex, open);
        pairs.insert(pairs.end(), {curve.control1, curve.control2});
    }
    controlPoints = std::move(pairs);
}

bool CVxPolygon::IsEdgeCurved(int edge, bool open) const
{
    const int edgeCount = GetEdgeCount(open);
    return edge >= 0 && edge < edgeCount && curvedFlags.size() >= size_t(edgeCount) && curvedFlags[edge];
}

int CVxPolygon::GetControlPointIndex(int edge, bool open) const
{
    return IsEdgeCurved(edge, open) ? 2 * int(std::count(curvedFlags.begin(), curvedFlags.begin() + edge, true)) : 0;
}

CVxBezier CVxPolygon::GetEdgeBezier(int edge, int& pairIndex, bool open) const
{
    const int count = GetVertexCount();
    const int following = (edge + 1) % count;
    const CVxPoint& start = vertices[edge];
    const CVxPoint& end = vertices[following];
    if (HasStoredPairAt(*this, pairIndex)) {
        pairIndex += 2;
        return {start, controlPoints[pairIndex - 2], controlPoints[pairIndex - 1], end};
    }

    const int preceding = (edge + count - 1) % count;
    const CVxPoint& previous = open && edge == 0 ? start : vertices[preceding];
    const CVxPoint& next = open && edge >= count - 2 ? end : vertices[(edge + 2) % count];
    const auto [control1, control2] = ComputeCurveControlPoints(
        previous, start, end, next, IsEdgeCurved(preceding, open), IsEdgeCurved(following, open));
    return {start, control1, control2, end};
}

int CVxPolygon::GetVertexTag(int vertex, bool* invalid) const
{
    const bool hasTag = vertexTags.size() == vertices.size() && vertex >= 0 && vertex < GetVertexCount();
    if (invalid)
        *invalid = !hasTag;
    return hasTag ? vertexTags[vertex] : -1;
}
