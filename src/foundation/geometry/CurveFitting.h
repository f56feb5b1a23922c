#pragma once

#include "foundation/geometry/Bezier.h"

#include <vector>

/// Fits a chain of curves to points[first..last] by Schneider's method, until every squared distance is below `error`.
///
/// The tangents are unit vectors that point into the run. Each curve appends its two control points and its end point
/// to `output`; the start of the chain is the caller's to put there.
void FitCubic(const std::vector<CVxPoint>& points, int first, int last, const CVxPoint& leftTangent,
              const CVxPoint& rightTangent, double error, std::vector<CVxPoint>& output);

/// The least-squares curve through points[first..last] with these end tangents. `parameters` start at `first`.
[[nodiscard]] CVxBezier GenerateBezier(const std::vector<CVxPoint>& points, int first, int last,
                                       const std::vector<double>& parameters, const CVxPoint& leftTangent,
                                       const CVxPoint& rightTangent);
