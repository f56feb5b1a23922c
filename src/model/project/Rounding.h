#pragma once

#include "foundation/geometry/Point.h"

// What the transformations of floors and data sets have in common.

/// In a project of feet and inches, sizes snap to fractions of an inch while positions keep their decimals.
enum class EVxRoundKind { Size = 2, Position = 4 };

/// A moved plan point at the precision of the open project, whichever project the point belongs to.
[[nodiscard]] CVxPoint RoundPosition(CVxPoint point);

/// The direction of a marker after a turn: whole degrees, negative when the sum is.
[[nodiscard]] inline double TurnWholeDegrees(double angle, int degrees)
{
    return std::fmod(std::trunc(angle) + degrees, 360) + 0.0; // The sum turns -0 into 0.
}

/// The mirror image of a direction that counts from up on the plan; not normalized.
[[nodiscard]] constexpr double MirrorAngle(double degrees, bool vertical)
{
    return (vertical ? 180 : 0) - degrees;
}

/// The scale factors that mirror about an axis through the origin.
[[nodiscard]] constexpr CVxPoint GetMirrorFactors(bool vertical)
{
    return vertical ? CVxPoint(1, -1) : CVxPoint(-1, 1);
}
