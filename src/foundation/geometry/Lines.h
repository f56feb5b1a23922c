#pragma once

#include "foundation/geometry/Point.h"

/// Crosses the unbounded lines a1-a2 and b1-b2, at a1 + t (a2 - a1) = b1 + s (b2 - b1). False for parallel lines,
/// which includes very short ones.
[[nodiscard]] bool IntersectLines(const CVxPoint& a1, const CVxPoint& a2, const CVxPoint& b1, const CVxPoint& b2,
                                  double& t, double& s);
[[nodiscard]] bool IntersectLinesInt(CVxIntPoint a1, CVxIntPoint a2, CVxIntPoint b1, CVxIntPoint b2, double& t,
                                     double& s);

/// Whether a parameter from IntersectLines() lies on its segment, the end points included.
[[nodiscard]] constexpr bool IsOnSegment(double parameter)
{
    return parameter > -kGeometryTolerance && parameter < 1 + kGeometryTolerance;
}

/// The distance from `point` to the segment a-b. `t` receives the unclamped parameter of the point's projection,
/// unless the segment has no length.
double DistanceToSegment(const CVxPoint& a, const CVxPoint& b, const CVxPoint& point, double& t);
[[nodiscard]] double DistanceToSegment(const CVxPoint& a, const CVxPoint& b, const CVxPoint& point);

/// The point of a quadrilateral at u along corner 0 to corner 1, and v along corner 0 to corner 3.
[[nodiscard]] constexpr CVxPoint BilinearQuadPoint(const CVxCorners& corners, double u, double v)
{
    return (corners[0] * (1 - u) + corners[1] * u) * (1 - v) + (corners[3] * (1 - u) + corners[2] * u) * v;
}
