#include "model/walls/Wall.h"

#include "foundation/geometry/Lines.h"
#include "foundation/geometry/Polygon.h"

#include <algorithm>
#include <limits>

namespace {

double DistanceToCurve(const CVxBezier& curve, const CVxPoint& point, double& t)
{
    constexpr int kChords = 8;

    double nearest = std::numeric_limits<double>::infinity();
    CVxPoint start = curve.start;
    for (int chord = 0; chord < kChords; ++chord) {
        const CVxPoint end = BezierPoint(curve, double(chord + 1) / kChords);
        double local = 0;
        const double distance = DistanceToSegment(start, end, point, local);
        if (distance < nearest) {
            nearest = distance;
            t = (chord + std::clamp(local, 0.0, 1.0)) / kChords;
        }
        start = end;
    }
    return nearest;
}

double DistanceToPieces(const CVxWall& wall, double x, double y, double& t)
{
    const double total = wall.GetCurveLength();
    double nearest = std::numeric_limits<double>::infinity();
    double before = 0;
    for (size_t i = 0; i < wall.Pieces.size(); ++i) {
        const CVxWall& piece = wall.Pieces[i];
        double local = 0;
        const double distance = piece.DistanceToFaces(x, y, local);
        if (distance < nearest) {
            nearest = distance;
            t = (before + (wall.PieceReversed[i] ? 1 - local : local) * piece.Length) / total;
        }
        before += piece.Length;
    }
    return nearest;
}

/// Rounds halves upwards to a whole number of steps.
[[nodiscard]] double CountSteps(double value, double stepsPerUnit)
{
    return std::floor(value * stepsPerUnit + 0.5);
}

[[nodiscard]] bool OutlineContains(const CVxWall& wall, const CVxPoint& point)
{
    CVxRect bounds(wall.Outline.front(), wall.Outline.front());
    for (const CVxPoint& corner : wall.Outline)
        bounds.UnionPoint(bounds, corner);
    return bounds.Contains(point) && CVxPolygon({wall.Outline.begin(), wall.Outline.end()}).ContainsPoint(point);
}

} // namespace

bool CVxWall::ContainsPoint(double x, double y, double scale) const
{
    const auto contains = [point = CVxPoint(x, y) / scale](const CVxWall& wall) {
        return OutlineContains(wall, point);
    };
    return Pieces.empty() ? contains(*this) : std::any_of(Pieces.begin(), Pieces.end(), contains);
}

double CVxWall::DistanceTo(const CVxPoint* faceStart, const CVxPoint* faceEnd, double x, double y, double& t) const
{
    const CVxPoint point(x, y);
    const CVxPoint& start = faceStart ? *faceStart : From;
    const CVxPoint& end = faceEnd ? *faceEnd : To;
    if (Curved) {
        const CVxBezier curve = GetBezier();
        return DistanceToCurve({start, curve.control1, curve.control2, end}, point, t);
    }

    const double along = (point - start).Dot(DirOverLengthSq);
    t = std::clamp(along, 0.0, 1.0);
    if (along < 0)
        return point.DistanceTo(start);
    return along > 1 ? point.DistanceTo(end) : std::abs((point - start).Cross(Dir));
}

double CVxWall::DistanceToFaces(double x, double y, double& t) const
{
    if (!Pieces.empty())
        return DistanceToPieces(*this, x, y, t);

    double rightT = 0;
    const double left =
        CountSteps(DistanceTo(&Corners[kCornerLeftFrom], &Corners[kCornerLeftTo], x, y, t), kDistanceSteps);
    const double right =
        CountSteps(DistanceTo(&Corners[kCornerRightFrom], &Corners[kCornerRightTo], x, y, rightT), kDistanceSteps);
    if (right < left)
        t = rightT;
    return std::min(left, right);
}

CVxPoint ProjectPointOnLine(const CVxPoint& a, const CVxPoint& b, double x, double y, double* t, double* second)
{
    constexpr double kSteps = 100000;

    const CVxPoint line = (b - a).IsZero() ? CVxPoint(1, 0) : b - a;
    const CVxPoint offset = CVxPoint(x, y) - a;
    const double along = offset.Dot(line) / line.SquaredLength();
    if (t)
        *t = along;
    if (second)
        *second = (line.x * offset.x - line.y * offset.y) / line.Length();
    const CVxPoint foot = a * (1 - along) + b * along;
    return CVxPoint(CountSteps(foot.x, kSteps), CountSteps(foot.y, kSteps)) / kSteps;
}
