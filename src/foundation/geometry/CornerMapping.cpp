#include "foundation/geometry/CornerMapping.h"

#include "foundation/geometry/Lines.h"

namespace {

/// The arguments are whole numbers. Doubles multiply them exactly at any size of a page, and cannot overflow.
[[nodiscard]] CVxIntPoint MapFromFar(const CVxIntCorners& corners, double a, double b, double c, double d)
{
    if (b == 0)
        b = 1;
    if (d == 0)
        d = 1;
    const auto map = [&](int CVxIntPoint::*axis) {
        const double nearSide = a * (corners[0].*axis) + (b - a) * (corners[1].*axis);
        const double farSide = a * (corners[3].*axis) + (b - a) * (corners[2].*axis);
        return NearestInt((c * nearSide + (d - c) * farSide) / (b * d));
    };
    return {map(&CVxIntPoint::x), map(&CVxIntPoint::y)};
}

} // namespace

CVxIntPoint MapFractionToCorners(const CVxIntCorners& corners, int a, int b, int c, int d)
{
    return MapFromFar(corners, double(b) - a, b, double(d) - c, d);
}

CVxIntPoint MapFractionToCornersFromFar(const CVxIntCorners& corners, int a, int b, int c, int d)
{
    return MapFromFar(corners, a, b, c, d);
}

std::pair<CVxIntPoint, CVxIntPoint> MapFractionToCornersMirrorX(const CVxIntCorners& corners, int a, int b, int c,
                                                                int d)
{
    return {MapFractionToCorners(corners, a, b, c, d), MapFromFar(corners, a, b, double(d) - c, d)};
}

std::pair<CVxIntPoint, CVxIntPoint> MapFractionToCornersMirrorY(const CVxIntCorners& corners, int a, int b, int c,
                                                                int d)
{
    return {MapFractionToCorners(corners, a, b, c, d), MapFromFar(corners, double(b) - a, b, c, d)};
}

CVxIntCorners MapFractionRectToCorners(const CVxIntCorners& corners, int a, int b, int c, int d, int e, int f)
{
    const auto at = [&](int u, int v) { return MapFractionToCorners(corners, u, c, v, f); };
    return {at(a, d), at(a, e), at(b, e), at(b, d)};
}

std::pair<CVxIntCorners, CVxIntCorners> MapFractionRectToCornersMirrorX(const CVxIntCorners& corners, int a, int b,
                                                                        int c, int d, int e, int f)
{
    const auto mirrorOf = [&](int u, int v) { return MapFractionToCornersMirrorX(corners, u, c, v, f).second; };
    return {MapFractionRectToCorners(corners, a, b, c, d, e, f),
            {mirrorOf(a, d), mirrorOf(a, e), mirrorOf(b, e), mirrorOf(b, d)}};
}

CVxIntPoint MapUVToCorners(const CVxIntCorners& corners, double u, double v)
{
    return MapUVToCornersExact(corners, u, v).GetIntPoint();
}

CVxPoint MapUVToCornersExact(const CVxIntCorners& corners, double u, double v)
{
    return BilinearQuadPoint(ToPlanCorners(corners), u, v);
}

CVxIntPoint MapUVToPlanCorners(const CVxCorners& corners, double u, double v)
{
    return BilinearQuadPoint(corners, u, v).GetIntPoint();
}

CVxPoint MapUVToPlanCornersExact(const CVxCorners& corners, double u, double v)
{
    return BilinearQuadPoint(corners, u, v);
}

CVxIntCorners MapUVRectToCorners(const CVxIntCorners& corners, double ua, double ub, double va, double vb)
{
    return MapUVRectToPlanCorners(ToPlanCorners(corners), ua, ub, va, vb);
}

CVxIntCorners MapUVRectToPlanCorners(const CVxCorners& corners, double ua, double ub, double va, double vb)
{
    const auto at = [&](double u, double v) { return MapUVToPlanCorners(corners, u, v); };
    return {at(ua, va), at(ua, vb), at(ub, vb), at(ub, va)};
}

CVxCorners ToPlanCorners(const CVxIntCorners& corners)
{
    return {CVxPoint(corners[0]), CVxPoint(corners[1]), CVxPoint(corners[2]), CVxPoint(corners[3])};
}

CVxIntCorners ToIntCorners(const CVxCorners& corners)
{
    return {corners[0].GetIntPoint(), corners[1].GetIntPoint(), corners[2].GetIntPoint(), corners[3].GetIntPoint()};
}
