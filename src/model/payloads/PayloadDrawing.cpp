#include "model/payloads/PayloadDrawing.h"

#include "foundation/geometry/CornerMapping.h"
#include "model/parts/Part.h"

CVxFractionCanvas::CVxFractionCanvas(CVxDC& dc, const CVxIntCorners& corners, bool mirrored)
    : m_dc(dc), m_corners(mirrored ? CVxIntCorners{corners[1], corners[0], corners[3], corners[2]} : corners)
{}

CVxIntPoint CVxFractionCanvas::Map(const CVxPoint& fractions) const
{
    return MapUVToCorners(m_corners, fractions.x, fractions.y);
}

void CVxFractionCanvas::Outline() const
{
    m_dc.Polygon(m_corners.data(), static_cast<int>(m_corners.size()));
}

void CVxFractionCanvas::Line(double u0, double v0, double u1, double v1) const
{
    m_dc.DrawLinePt(Map({u0, v0}), Map({u1, v1}));
}

void CVxFractionCanvas::Box(double u0, double u1, double v0, double v1) const
{
    const CVxIntCorners box = MapUVRectToCorners(m_corners, u0, u1, v0, v1);
    m_dc.Polygon(box.data(), static_cast<int>(box.size()));
}

void CVxFractionCanvas::Polygon(const std::vector<CVxPoint>& points) const
{
    std::vector<CVxIntPoint> mapped;
    mapped.reserve(points.size());
    for (const CVxPoint& point : points)
        mapped.push_back(Map(point));
    m_dc.Polygon(mapped.data(), static_cast<int>(mapped.size()));
}

std::optional<CVxBrushScope> SelectFrontBrush(CVxDC& dc, const CVxPart& part, bool useFrontColor)
{
    if (!useFrontColor)
        return std::nullopt;
    return std::make_optional<CVxBrushScope>(dc, part.AppearFront.Main.Color);
}

CVxTextureFactors::CVxTextureFactors(const CVxPart& part, const CVxPart* parent)
    : y(FractionOf(part.ZHeight, part.Height)), z(FractionOf(part.Height, part.Width))
{
    // A member measures its heights and its plan sizes in different units.
    if (parent)
        y *= FractionOf(parent->ZHeight, parent->Width);
}
