#pragma once

#include "foundation/graphics/DCScopes.h"

#include <optional>
#include <vector>

class CVxPart;

/// Draws by fractions (u, v) of a part's box, with the selected pen and brush.
class CVxFractionCanvas {
public:
    /// With `mirrored`, u runs from corner 1 to corner 0.
    CVxFractionCanvas(CVxDC& dc, const CVxIntCorners& corners, bool mirrored = false);

    [[nodiscard]] CVxDC& GetDC() const { return m_dc; }
    [[nodiscard]] CVxIntPoint Map(const CVxPoint& fractions) const;

    void Outline() const;
    void Line(double u0, double v0, double u1, double v1) const;
    void Box(double u0, double u1, double v0, double v1) const;
    void Polygon(const std::vector<CVxPoint>& points) const;

private:
    CVxDC& m_dc;
    CVxIntCorners m_corners;
};

/// A brush of the part's front colour for as long as the result lives, or none to keep the selected brush.
std::optional<CVxBrushScope> SelectFrontBrush(CVxDC& dc, const CVxPart& part, bool useFrontColor);

/// `length` as a fraction of `whole`; 0 when the whole has no extent.
[[nodiscard]] constexpr double FractionOf(double length, double whole)
{
    return IsNearZero(whole) ? 0 : length / whole;
}

/// What stretches the texture coordinates of a unit cube to a part's proportions.
struct CVxTextureFactors {
    CVxTextureFactors(const CVxPart& part, const CVxPart* parent);

    double y;
    double z;
};
