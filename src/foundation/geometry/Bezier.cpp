#include "foundation/geometry/Bezier.h"

namespace {

/// Edges up to this length have no direction worth following.
constexpr double kShortestEdge = 0.0001;

/// The point half of `length` beyond `vertex`, on the straight edge that comes from `neighbour`.
[[nodiscard]] CVxPoint ContinueStraightEdge(const CVxPoint& neighbour, const CVxPoint& vertex, double length)
{
    const double neighbourLength = neighbour.DistanceTo(vertex);
    const double half = length / 2;
    return LerpPoint(neighbour, vertex,
                     neighbourLength > kShortestEdge ? (neighbourLength + half) / neighbourLength : half);
}

/// The point that divides the line between the middles of a-b and b-c as the lengths of these two edges do.
[[nodiscard]] CVxPoint BalancePoint(const CVxPoint& a, const CVxPoint& b, const CVxPoint& c)
{
    const double first = a.DistanceTo(b);
    const double ratio = first > kShortestEdge ? first / (first + b.DistanceTo(c)) : 0;
    return LerpPoint((a + b) / 2, (b + c) / 2, ratio);
}

} // namespace

CVxPoint BezierPoint(const CVxBezier& curve, double t)
{
    return t == 1 ? curve.end : SplitBezier(curve, t).first.end;
}

double BezierTangentAngle(const CVxBezier& curve, double t)
{
    const auto [before, after] = SplitBezier(curve, t);
    return (after.control1 - before.control2).GetAngle() - 90;
}

std::pair<CVxBezier, CVxBezier> SplitBezier(const CVxBezier& curve, double t)
{
    const CVxPoint p01 = LerpPoint(curve.start, curve.control1, t);
    const CVxPoint p12 = LerpPoint(curve.control1, curve.control2, t);
    const CVxPoint p23 = LerpPoint(curve.control2, curve.end, t);
    const CVxPoint p012 = LerpPoint(p01, p12, t);
    const CVxPoint p123 = LerpPoint(p12, p23, t);
    const CVxPoint split = LerpPoint(p012, p123, t);
    return {{curve.start, p01, p012, split}, {split, p123, p23, curve.end}};
}

double BezierParamAtChordFraction(const CVxBezier& curve, double fraction)
{
    constexpr int kCorrections = 4;
    const double length = curve.start.DistanceTo(curve.end);
    if (!(fraction > 0 && fraction < 1 && length > 0))
        return fraction;

    const CVxPoint target = LerpPoint(curve.start, curve.end, fraction);
    const CVxPoint direction = (curve.end - curve.start) / length;
    double t = fraction;
    for (int i = 0; i < kCorrections; ++i)
        t -= (BezierPoint(curve, t) - target).Dot(direction) / length;
    return t;
}

std::pair<CVxPoint, CVxPoint> ComputeCurveControlPoints(const CVxPoint& previous, const CVxPoint& start,
                                                        const CVxPoint& end, const CVxPoint& next, bool previousCurved,
                                                        bool nextCurved)
{
    const double length = start.DistanceTo(end);
    const CVxPoint middle = (start + end) / 2;
    return {previousCurved ? start + (middle - BalancePoint(previous, start, end)) / 2
                           : ContinueStraightEdge(previous, start, length),
            nextCurved ? end + (middle - BalancePoint(start, end, next)) / 2 : ContinueStraightEdge(next, end, length)};
}

std::pair<CVxIntPoint, CVxIntPoint> ComputeCurveControlPointsInt(CVxIntPoint previous, CVxIntPoint start,
                                                                 CVxIntPoint end, CVxIntPoint next, bool previousCurved,
                                                                 bool nextCurved)
{
    const auto toPixel = [](const CVxPoint& p) { return CVxIntPoint(ClampToInt(p.x + 0.5), ClampToInt(p.y + 0.5)); };
    const auto [first, second] = ComputeCurveControlPoints(CVxPoint(previous), CVxPoint(start), CVxPoint(end),
                                                           CVxPoint(next), previousCurved, nextCurved);
    return {toPixel(first), toPixel(second)};
}
