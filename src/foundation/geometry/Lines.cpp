#include "foundation/geometry/Lines.h"

bool IntersectLines(const CVxPoint& a1, const CVxPoint& a2, const CVxPoint& b1, const CVxPoint& b2, double& t,
                    double& s)
{
    const CVxPoint a = a2 - a1;
    const CVxPoint b = b2 - b1;
    const double denominator = b.Cross(a);
    if (IsNearZero(denominator))
        return false;

    s = (a1 - b1).Cross(a) / denominator;
    const CVxPoint toCrossing = b1 - a1 + b * s;
    if (!IsNearZero(a.x))
        t = toCrossing.x / a.x;
    else if (!IsNearZero(a.y))
        t = toCrossing.y / a.y;
    else
        return false;
    return true;
}

bool IntersectLinesInt(CVxIntPoint a1, CVxIntPoint a2, CVxIntPoint b1, CVxIntPoint b2, double& t, double& s)
{
    return IntersectLines(CVxPoint(a1), CVxPoint(a2), CVxPoint(b1), CVxPoint(b2), t, s);
}

double DistanceToSegment(const CVxPoint& a, const CVxPoint& b, const CVxPoint& point, double& t)
{
    const CVxPoint along = b - a;
    if (!(along.SquaredLength() > 0))
        return point.DistanceTo(a);

    t = (point - a).Dot(along) / along.SquaredLength();
    if (t < 0)
        return point.DistanceTo(a);
    if (t > 1)
        return point.DistanceTo(b);
    return std::abs((point - a).Cross(along)) / along.Length();
}

double DistanceToSegment(const CVxPoint& a, const CVxPoint& b, const CVxPoint& point)
{
    double t = 0;
    return DistanceToSegment(a, b, point, t);
}
