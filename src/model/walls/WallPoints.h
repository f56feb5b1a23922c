#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/text/Units.h"
#include "model/project/Rounding.h"

// Walls and the graph traced from them must move by the very same arithmetic, because room definitions find their
// rooms by comparing corners exactly.

/// The order of a wall's ends: by x, then by y.
[[nodiscard]] constexpr bool ComesBefore(const CVxPoint& a, const CVxPoint& b)
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

/// Without the tolerance of CVxPoint's own comparison.
[[nodiscard]] constexpr bool IsSamePoint(const CVxPoint& a, const CVxPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

[[nodiscard]] inline CVxPoint RoundedToHundredths(const CVxPoint& point)
{
    return {RoundToHundredths(point.x), RoundToHundredths(point.y)};
}

[[nodiscard]] inline CVxPoint RoundedToProject(CVxPoint point)
{
    return RoundPosition(point);
}

/// With y negated when `vertical`, else x. Subtracting keeps a 0 from becoming -0.
[[nodiscard]] constexpr CVxPoint Mirrored(const CVxPoint& point, bool vertical)
{
    return vertical ? CVxPoint(point.x, 0 - point.y) : CVxPoint(0 - point.x, point.y);
}

[[nodiscard]] constexpr CVxIntPoint ToDevicePoint(const CVxPoint& point, double originX, double originY, double scale)
{
    return (CVxPoint(originX, originY) + point * scale).GetIntPoint();
}

/// The direction of a vector in degrees from +x towards +y, in [-180, 180]. The vector must have a length.
[[nodiscard]] inline double DirectionOf(const CVxPoint& vector)
{
    const double angle = RadToDeg(std::acos(std::fmax(-1, std::fmin(vector.x / vector.Length(), 1))));
    return vector.y < 0 ? -angle : angle;
}

/// The unit vector with that direction.
[[nodiscard]] inline CVxPoint UnitVector(double degrees)
{
    return {std::cos(DegToRad(degrees)), std::sin(DegToRad(degrees))};
}

/// The unit vector to the right of that direction, as seen on the plan.
[[nodiscard]] inline CVxPoint RightNormal(double degrees)
{
    const CVxPoint along = UnitVector(degrees);
    return {-along.y, along.x};
}
