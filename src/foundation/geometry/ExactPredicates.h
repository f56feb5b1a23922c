#pragma once

#include "foundation/geometry/Point.h"

#include <vector>

// Signs of determinants, without rounding errors. They are exact for points that went through ScaleForPredicates().

/// Scales finite points by a power of two, so that no product in a predicate overflows or underflows.
void ScaleForPredicates(std::vector<CVxPoint>& points);

/// The sign of (b - a) x (c - a): 0 when the three lie on one line.
[[nodiscard]] int OrientationSign(const CVxPoint& a, const CVxPoint& b, const CVxPoint& c);

/// For a triangle a, b, c of positive orientation: 1 when `d` lies inside its circumcircle, 0 on it, -1 outside.
[[nodiscard]] int InCircleSign(const CVxPoint& a, const CVxPoint& b, const CVxPoint& c, const CVxPoint& d);
