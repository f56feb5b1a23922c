#pragma once

#include "foundation/geometry/Point.h"

#include <utility>

/// A cubic Bezier curve.
struct CVxBezier {
    CVxPoint start;
    CVxPoint control1;
    CVxPoint control2;
    CVxPoint end;
};

[[nodiscard]] CVxPoint BezierPoint(const CVxBezier& curve, double t);

/// The tangent's direction in [-90, 270), clockwise from the positive x axis.
[[nodiscard]] double BezierTangentAngle(const CVxBezier& curve, double t);

/// The halves before and after t.
[[nodiscard]] std::pair<CVxBezier, CVxBezier> SplitBezier(const CVxBezier& curve, double t);

/// The parameter whose point projects onto the chord at `fraction`. A fraction outside (0, 1) comes back as it is.
[[nodiscard]] double BezierParamAtChordFraction(const CVxBezier& curve, double fraction);

/// The two control points that take the edge start-end smoothly into its neighbours: a curved neighbour is met with a
/// common tangent, a straight one is continued.
[[nodiscard]] std::pair<CVxPoint, CVxPoint> ComputeCurveControlPoints(const CVxPoint& previous, const CVxPoint& start,
                                                                      const CVxPoint& end, const CVxPoint& next,
                                                                      bool previousCurved, bool nextCurved);
[[nodiscard]] std::pair<CVxIntPoint, CVxIntPoint> ComputeCurveControlPointsInt(CVxIntPoint previous, CVxIntPoint start,
                                                                               CVxIntPoint end, CVxIntPoint next,
                                                                               bool previousCurved, bool nextCurved);
