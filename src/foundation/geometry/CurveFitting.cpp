#include "foundation/geometry/CurveFitting.h"

#include <algorithm>

// P. J. Schneider, "An Algorithm for Automatically Fitting Digitized Curves", Graphics Gems, 1990.

namespace {

constexpr int kMaxReparameterizations = 4;
constexpr int kMaxPointsPerFit = 9999;

struct WorstPoint {
    int index;
    double squaredDistance;
};

/// The curve to fall back on: its control points lie a third of the chord along the tangents.
[[nodiscard]] CVxBezier CurveByThirds(const CVxPoint& start, const CVxPoint& end, const CVxPoint& leftTangent,
                                      const CVxPoint& rightTangent)
{
    const double third = start.DistanceTo(end) / 3;
    return {start, start + leftTangent * third, end + rightTangent * third, end};
}

[[nodiscard]] std::vector<double> ParameterizeByChordLength(const std::vector<CVxPoint>& points, int first, int last)
{
    std::vector<double> parameters{0};
    for (int i = first; i < last; ++i)
        parameters.push_back(parameters.back() + points[i].DistanceTo(points[i + 1]));
    if (const double total = parameters.back(); total > 0) {
        for (double& parameter : parameters)
            parameter /= total;
    }
    return parameters;
}

/// One Newton-Raphson step towards the parameter at which the curve is nearest to `point`.
[[nodiscard]] double ImproveParameter(const CVxBezier& curve, const CVxPoint& point, double u)
{
    const CVxPoint d0 = (curve.control1 - curve.start) * 3;
    const CVxPoint d1 = (curve.control2 - curve.control1) * 3;
    const CVxPoint d2 = (curve.end - curve.control2) * 3;
    const CVxPoint velocity = LerpPoint(LerpPoint(d0, d1, u), LerpPoint(d1, d2, u), u);
    const CVxPoint acceleration = LerpPoint((d1 - d0) * 2, (d2 - d1) * 2, u);
    const CVxPoint miss = BezierPoint(curve, u) - point;
    const double denominator = velocity.SquaredLength() + miss.Dot(acceleration);
    return IsNearZero(denominator) ? u : u - miss.Dot(velocity) / denominator;
}

[[nodiscard]] WorstPoint FindWorstPoint(const std::vector<CVxPoint>& points, int first, int last,
                                        const std::vector<double>& parameters, const CVxBezier& curve)
{
    WorstPoint worst{(first + last) / 2, 0};
    for (int i = first + 1; i < last; ++i) {
        const double squaredDistance = BezierPoint(curve, parameters[i - first]).SquaredDistanceTo(points[i]);
        if (squaredDistance >= worst.squaredDistance)
            worst = {i, squaredDistance};
    }
    return worst;
}

/// The best single curve for a run that has inner points.
[[nodiscard]] std::pair<CVxBezier, WorstPoint> FitOneCurve(const std::vector<CVxPoint>& points, int first, int last,
                                                           const CVxPoint& leftTangent, const CVxPoint& rightTangent,
                                                           double error)
{
    std::vector<double> parameters = ParameterizeByChordLength(points, first, last);
    for (int round = 0;; ++round) {
        const CVxBezier curve = GenerateBezier(points, first, last, parameters, leftTangent, rightTangent);
        const WorstPoint worst = FindWorstPoint(points, first, last, parameters, curve);
        const bool hopeless = round == 0 && worst.squaredDistance >= error * error;
        if (worst.squaredDistance < error || hopeless || round == kMaxReparameterizations)
            return {curve, worst};
        for (int i = first; i <= last; ++i)
            parameters[i - first] = ImproveParameter(curve, points[i], parameters[i - first]);
    }
}

void AppendCurve(std::vector<CVxPoint>& output, const CVxBezier& curve)
{
    output.insert(output.end(), {curve.control1, curve.control2, curve.end});
}

} // namespace

void FitCubic(const std::vector<CVxPoint>& points, int first, int last, const CVxPoint& leftTangent,
              const CVxPoint& rightTangent, double error, std::vector<CVxPoint>& output)
{
    if (last <= first)
        return;
    if (last == first + 1)
        return AppendCurve(output, CurveByThirds(points[first], points[last], leftTangent, rightTangent));

    const auto [curve, worst] = FitOneCurve(points, first, last, leftTangent, rightTangent, error);
    if (worst.squaredDistance < error)
        return AppendCurve(output, curve);

    const int split = worst.index;
    const CVxPoint backwards = ((points[split - 1] - points[split + 1]) / 2).Normalized();
    FitCubic(points, first, split, leftTangent, backwards, error, output);
    FitCubic(points, split, last, backwards.Opposite(), rightTangent, error, output);
}

CVxBezier GenerateBezier(const std::vector<CVxPoint>& points, int first, int last,
                         const std::vector<double>& parameters, const CVxPoint& leftTangent,
                         const CVxPoint& rightTangent)
{
    constexpr double kSmallestDeterminant = 0.00001;
    constexpr double kShortestArmPerChord = 0.000001;

    const CVxPoint& start = points[first];
    const CVxPoint& end = points[last];
    double c11 = 0, c12 = 0, c22 = 0, x1 = 0, x2 = 0; // The normal equations for the lengths of the two arms.
    for (int i = 0, count = std::min(last - first + 1, kMaxPointsPerFit); i < count; ++i) {
        const double u = parameters[i];
        const double v = 1 - u;
        const double leftWeight = 3 * u * v * v;
        const double rightWeight = 3 * u * u * v;
        const CVxPoint left = leftTangent * leftWeight;
        const CVxPoint right = rightTangent * rightWeight;
        const CVxPoint residual =
            points[first + i] - (start * (v * v * v + leftWeight) + end * (rightWeight + u * u * u));
        c11 += left.Dot(left);
        c12 += left.Dot(right);
        c22 += right.Dot(right);
        x1 += left.Dot(residual);
        x2 += right.Dot(residual);
    }

    const double determinant = c11 * c22 - c12 * c12;
    if (determinant > kSmallestDeterminant) {
        const double leftArm = (c22 * x1 - c12 * x2) / determinant;
        const double rightArm = (c11 * x2 - c12 * x1) / determinant;
        if (std::min(leftArm, rightArm) >= kShortestArmPerChord * start.DistanceTo(end))
            return {start, start + leftTangent * leftArm, end + rightTangent * rightArm, end};
    }
    return CurveByThirds(start, end, leftTangent, rightTangent);
}
