#include "foundation/geometry/Point.h"

#include <algorithm>

CVxPoint CVxPoint::Rotated(double degrees) const
{
    const double sine = std::sin(DegToRad(degrees));
    const double cosine = std::cos(DegToRad(degrees));
    return {x * cosine - y * sine, x * sine + y * cosine};
}

CVxPoint CVxPoint::Normalized() const
{
    constexpr double kShortestDirection = 0.00001;
    const double length = Length();
    return length > kShortestDirection ? *this / length : *this;
}

double CVxPoint::GetAngle() const
{
    const double length = Length();
    if (!(length > 0))
        return 0;
    const double fromUp = RadToDeg(std::acos(std::clamp(-y / length, -1.0, 1.0)));
    return NormalizeAngle(x < 0 ? -fromUp : fromUp);
}
