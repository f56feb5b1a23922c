#include "editors/walls/WallSnapping.h"

#include "model/rooms/RoomModel.h"
#include "model/selection/HandleMetrics.h"
#include "model/walls/RoomWalls.h"

#include <algorithm>

namespace {

[[nodiscard]] bool IsAttached(const CVxWall& wall, int index, const CVxWallVertex& vertex)
{
    if (vertex.EdgeCount() == 1)
        return vertex.Edges.front()->WallIndex == index;
    return wall.From == vertex.Point || wall.To == vertex.Point;
}

/// In whole degrees from straight up, negative to the left. The vector must have a length.
[[nodiscard]] int GetBearing(const CVxPoint& vector)
{
    const int degrees = ClampToInt(RadToDeg(std::acos(std::clamp(-vector.y / vector.Length(), -1.0, 1.0))));
    return vector.x < 0 ? -degrees : degrees;
}

[[nodiscard]] CVxPoint AtBearing(double degrees, double distance)
{
    return CVxPoint(std::sin(DegToRad(degrees)), -std::cos(DegToRad(degrees))) * distance;
}

} // namespace

std::optional<CVxWallSpot> FindNearestWallCentreLine(const CVxRoomWalls& walls, const CVxPoint& point,
                                                     const CVxWallVertex* ignored)
{
    std::optional<CVxWallSpot> nearest;
    double fewestSteps = std::numeric_limits<double>::infinity();
    for (int index = 0; index < walls.WallCount(); ++index) {
        const CVxWall& wall = walls.Walls[index];
        if (ignored && IsAttached(wall, index, *ignored))
            continue;
        double t = 0;
        const double distance = wall.DistanceTo(nullptr, nullptr, point.x, point.y, t);
        if (const double steps = std::round(distance * CVxWall::kDistanceSteps); steps < fewestSteps) {
            fewestSteps = steps;
            nearest = CVxWallSpot{index, t, wall.PointAt(t)};
        }
    }
    return nearest;
}

std::optional<CVxWallSpot> SnapPointToWall(const CVxRoomWalls& walls, const CVxPoint& point, double zoom,
                                           const CVxWallVertex* ignored)
{
    const std::optional<CVxWallSpot> spot = FindNearestWallCentreLine(walls, point, ignored);
    const double reach = CVxHandleMetrics::GetWallSnapDistance() + kGeometryTolerance;
    return spot && spot->Point.DistanceTo(point) * zoom <= reach ? spot : std::nullopt;
}

CVxSnappedAxes SnapPointToVertices(const CVxRoomModel& rooms, CVxPoint& point, double zoom)
{
    const CVxPoint given = point;
    const double distance = GetPlanSnapDistance(zoom);
    CVxSnappedAxes snapped;
    for (const auto& vertex : rooms.Vertices) {
        if (std::abs(given.x - vertex->Point.x) <= distance) {
            point.x = vertex->Point.x;
            snapped.X = true;
        }
        if (std::abs(given.y - vertex->Point.y) <= distance) {
            point.y = vertex->Point.y;
            snapped.Y = true;
        }
    }
    return snapped;
}

double GetPlanSnapDistance(double zoom)
{
    return (CVxHandleMetrics::GetSnapDistance() + kGeometryTolerance) / zoom;
}

CVxPoint AlignWithPoint(const CVxPoint& point, const CVxPoint& reference, double distance)
{
    return {std::abs(point.x - reference.x) <= distance ? reference.x : point.x,
            std::abs(point.y - reference.y) <= distance ? reference.y : point.y};
}

CVxPoint ConstrainToAxis(const CVxPoint& point, const CVxPoint& start)
{
    const CVxPoint way = point - start;
    return std::abs(way.x) < std::abs(way.y) ? CVxPoint(start.x, point.y) : CVxPoint(point.x, start.y);
}

CVxPoint ConstrainWallEnd(const CVxPoint& end, const CVxPoint& anchor, CVxSnappedAxes kept)
{
    constexpr int kStep = 45;
    if (end == anchor)
        return end;
    const CVxPoint way = end - anchor;
    const int bearing = (GetBearing(way) + 360 + kStep / 2) / kStep * kStep;
    const int axis = bearing % 180;
    if (axis == 0)
        return {anchor.x, end.y};
    if (axis == 90)
        return {end.x, anchor.y};

    const double slope = axis == kStep ? -1 : 1;
    if (kept.Y)
        return {anchor.x + slope * way.y, end.y};
    if (kept.X)
        return {end.x, anchor.y + slope * way.x};
    return anchor + AtBearing(bearing, way.Length());
}

CVxPoint ConstrainPolygonPoint(const CVxPoint& point, const CVxPoint& previous)
{
    constexpr double kStep = 22.5;
    if (point == previous)
        return point;
    const CVxPoint way = point - previous;
    const double bearing = std::trunc(kStep * std::floor(GetBearing(way) / kStep + 0.5));
    return previous + AtBearing(bearing, std::max(std::abs(way.x), std::abs(way.y)));
}
