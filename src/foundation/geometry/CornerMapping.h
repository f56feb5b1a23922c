#pragma once

#include "foundation/geometry/Point.h"

#include <utility>

// Symbols place their lines by fractions of an object's width (u) and depth (v). These functions turn such fractions
// into device points between the object's four corners. Halves are rounded away from zero.

/// The point at (a/b, c/d). No fraction is rounded on the way, so that symmetric symbols come out symmetric.
[[nodiscard]] CVxIntPoint MapFractionToCorners(const CVxIntCorners& corners, int a, int b, int c, int d);
/// The point at (1 - a/b, 1 - c/d). A denominator of 0 counts as 1.
[[nodiscard]] CVxIntPoint MapFractionToCornersFromFar(const CVxIntCorners& corners, int a, int b, int c, int d);
/// The points at (a/b, c/d) and (1 - a/b, c/d).
[[nodiscard]] std::pair<CVxIntPoint, CVxIntPoint> MapFractionToCornersMirrorX(const CVxIntCorners& corners, int a,
                                                                              int b, int c, int d);
/// The points at (a/b, c/d) and (a/b, 1 - c/d).
[[nodiscard]] std::pair<CVxIntPoint, CVxIntPoint> MapFractionToCornersMirrorY(const CVxIntCorners& corners, int a,
                                                                              int b, int c, int d);

/// The rectangle with u from a/c to b/c and v from d/f to e/f, in the order of MapUVRectToCorners().
[[nodiscard]] CVxIntCorners MapFractionRectToCorners(const CVxIntCorners& corners, int a, int b, int c, int d, int e,
                                                     int f);
/// That rectangle, and point for point its mirror image (1 - u, v).
[[nodiscard]] std::pair<CVxIntCorners, CVxIntCorners>
MapFractionRectToCornersMirrorX(const CVxIntCorners& corners, int a, int b, int c, int d, int e, int f);

[[nodiscard]] CVxIntPoint MapUVToCorners(const CVxIntCorners& corners, double u, double v);
[[nodiscard]] CVxPoint MapUVToCornersExact(const CVxIntCorners& corners, double u, double v);
[[nodiscard]] CVxIntPoint MapUVToPlanCorners(const CVxCorners& corners, double u, double v);
[[nodiscard]] CVxPoint MapUVToPlanCornersExact(const CVxCorners& corners, double u, double v);

/// The points (ua, va), (ua, vb), (ub, vb), (ub, va): the other way round than the corners themselves.
[[nodiscard]] CVxIntCorners MapUVRectToCorners(const CVxIntCorners& corners, double ua, double ub, double va,
                                               double vb);
[[nodiscard]] CVxIntCorners MapUVRectToPlanCorners(const CVxCorners& corners, double ua, double ub, double va,
                                                   double vb);

[[nodiscard]] CVxCorners ToPlanCorners(const CVxIntCorners& corners);
[[nodiscard]] CVxIntCorners ToIntCorners(const CVxCorners& corners);
