#pragma once

#include "foundation/geometry/Numeric.h"
#include "model/parts/PartCodes.h"

/// Lets a rotation just short of a quarter turn count as one; in degrees.
inline constexpr double kQuarterTurnSlack = 0.05;

/// Which of its own sides a part with that rotation on the plan turns to the viewer.
[[nodiscard]] inline EVxViewSide GetOwnSide(double planRotation, EVxViewSide side, double slack = kQuarterTurnSlack)
{
    constexpr int kSides = 4;
    const int quarterTurns = ClampToInt(NormalizeAngle(-planRotation) + slack) / 90;
    return static_cast<EVxViewSide>((static_cast<int>(side) - quarterTurns + kSides) % kSides);
}
