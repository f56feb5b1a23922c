#include "model/walls/Wall.h"

#include "model/walls/WallPoints.h"

namespace {

/// The wall's curve shape between any two points.
[[nodiscard]] CVxBezier ShapeBetween(const CVxWall& wall, const CVxPoint& start, const CVxPoint& end, double length)
{
    return {start, start + UnitVector(wall.Angle + wall.CurveFromAngle) * (length * wall.CurveFromScale),
            end + UnitVector(wall.Angle + wall.CurveToAngle) * (length * wall.CurveToScale), end};
}

[[nodiscard]] CVxPoint PieceEnd(const CVxBezier& curve, int piece)
{
    return BezierPoint(curve, double(piece + 1) / CVxWall::kPieceCount);
}

/// A share just beyond either end continues the first or last piece, so that a point asked for there stays beside
/// the wall rather than at the plan's origin.
[[nodiscard]] CVxPoint FacePointOnPieces(const CVxWall& wall, double t, EVxWallFace face)
{
    const double total = wall.GetCurveLength();
    size_t index = 0;
    double before = 0;
    while (index + 1 < wall.Pieces.size() && t > (before + wall.Pieces[index].Length) / total + kGeometryTolerance)
        before += wall.Pieces[index++].Length;

    const CVxWall& piece = wall.Pieces[index];
    const double local = (t * total - before) / piece.Length;
    return wall.PieceReversed[index] ? piece.FacePointAt(1 - local, OtherFace(face)) : piece.FacePointAt(local, face);
}

} // namespace

CVxBezier CVxWall::GetBezier() const
{
    return ShapeBetween(*this, From, To, Length);
}

bool CVxWall::GetCurveControlPoints(CVxPoint* first, CVxPoint* second) const
{
    if (!Curved)
        return false;
    const CVxBezier curve = GetBezier();
    if (first)
        *first = curve.control1;
    if (second)
        *second = curve.control2;
    return true;
}

void CVxWall::SetCurveControlPoints(const CVxPoint* first, const CVxPoint* second)
{
    const auto store = [this](const CVxPoint& arm, double& scale, double& angle) {
        if (arm.Length() > 0) {
            scale = arm.Length() / Length;
            angle = DirectionOf(arm) - Angle;
        }
    };
    if (first)
        store(*first - From, CurveFromScale, CurveFromAngle);
    if (second)
        store(*second - To, CurveToScale, CurveToAngle);
    BuildPieces();
}

void CVxWall::BuildPieces()
{
    Pieces.clear();
    PieceReversed.clear();
    if (!Curved)
        return;

    const CVxBezier curve = GetBezier();
    const auto heightAt = [this](int joint) { return HeightFrom + (HeightTo - HeightFrom) * joint / kPieceCount; };
    Pieces.resize(kPieceCount);
    CVxPoint start = From;
    for (int i = 0; i < kPieceCount; ++i) {
        const CVxPoint end = PieceEnd(curve, i);
        CVxWall& piece = Pieces[i];
        piece.AlignOffset = AlignOffset;
        piece.LineStyle = LineStyle;
        piece.FillStyle = FillStyle;
        PieceReversed.push_back(
            piece.Set(start.x, start.y, end.x, end.y, Alignment, Thickness, heightAt(i), heightAt(i + 1), Visible));
        start = end;
    }
}

CVxPoint CVxWall::PointAt(double t) const
{
    return Curved ? BezierPoint(GetBezier(), t) : From * (1 - t) + To * t;
}

double CVxWall::GetAngleAt(double t) const
{
    return Curved ? BezierTangentAngle(GetBezier(), t) : Angle;
}

double CVxWall::GetCurveLength() const
{
    if (!Curved)
        return Length;

    double length = 0;
    if (Pieces.empty()) {
        const CVxBezier curve = GetBezier();
        for (int i = 0; i < kPieceCount; ++i)
            length += PieceEnd(curve, i - 1).DistanceTo(PieceEnd(curve, i));
    }
    for (const CVxWall& piece : Pieces)
        length += piece.Length;
    return length;
}

CVxPoint CVxWall::FacePointAt(double t, EVxWallFace face) const
{
    if (Curved && !Pieces.empty())
        return FacePointOnPieces(*this, t, face);

    const bool right = face == EVxWallFace::Right;
    const CVxPoint& start = Corners[right ? kCornerRightFrom : kCornerLeftFrom];
    const CVxPoint& end = Corners[right ? kCornerRightTo : kCornerLeftTo];
    return Curved ? BezierPoint(ShapeBetween(*this, start, end, start.DistanceTo(end)), t) : LerpPoint(start, end, t);
}

double CVxWall::HeightAt(double x, double y) const
{
    const CVxPoint point(x, y);
    if (IsSamePoint(point, From))
        return HeightFrom;
    if (IsSamePoint(point, To))
        return HeightTo;
    return HeightFrom + (HeightTo - HeightFrom) * From.DistanceTo(point) / Length;
}

CVxRect CVxWall::GetBounds() const
{
    CVxRect bounds(From, To);
    bounds.Normalize();
    for (const CVxWall& piece : Pieces)
        bounds.Union(bounds, piece.GetBounds());
    return bounds;
}
