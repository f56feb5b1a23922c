#pragma once

#include "foundation/geometry/Point.h"

#include <optional>

// What attracts the pointer in the wall editor. Points are plan units; `zoom` turns the snap distances into those.

class CVxRoomModel;
class CVxRoomWalls;
class CVxWallVertex;

/// A point on the line of a wall.
struct CVxWallSpot {
    int Wall = -1;
    double Position = 0; ///< From 0 at the wall's start to 1 at its end.
    CVxPoint Point;
};

/// The coordinates of a point that are taken already, and which further constraints leave alone.
struct CVxSnappedAxes {
    bool X = false;
    bool Y = false;
};

/// The first of equally near walls. Those that end at the `ignored` vertex do not count.
[[nodiscard]] std::optional<CVxWallSpot> FindNearestWallCentreLine(const CVxRoomWalls& walls, const CVxPoint& point,
                                                                   const CVxWallVertex* ignored = nullptr);
/// The same within the wall snap distance.
[[nodiscard]] std::optional<CVxWallSpot> SnapPointToWall(const CVxRoomWalls& walls, const CVxPoint& point, double zoom,
                                                         const CVxWallVertex* ignored = nullptr);
/// Lines the point up with the last vertex that is near in x, and the last that is near in y.
CVxSnappedAxes SnapPointToVertices(const CVxRoomModel& rooms, CVxPoint& point, double zoom);

/// The point snap distance in plan units.
[[nodiscard]] double GetPlanSnapDistance(double zoom);
/// Each coordinate within the distance of the reference's becomes that one.
[[nodiscard]] CVxPoint AlignWithPoint(const CVxPoint& point, const CVxPoint& reference, double distance);
/// Only the larger component of the way from `start` is kept.
[[nodiscard]] CVxPoint ConstrainToAxis(const CVxPoint& point, const CVxPoint& start);
/// The end of a new wall, turned to a multiple of 45 degrees.
[[nodiscard]] CVxPoint ConstrainWallEnd(const CVxPoint& end, const CVxPoint& anchor, CVxSnappedAxes kept);
/// The next point of a polygon, turned to a multiple of 22.5 degrees that is cut to whole degrees.
[[nodiscard]] CVxPoint ConstrainPolygonPoint(const CVxPoint& point, const CVxPoint& previous);
