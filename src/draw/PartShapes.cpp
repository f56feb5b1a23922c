#include "draw/PartShapes.h"

#include "foundation/graphics/Printing.h"
#include "model/payloads/PayloadDrawing.h"

#include <QVarLengthArray>

void CVxPartDrawing::FullLine(const CVxBoxPoint& from, const CVxBoxPoint& to) const
{
    const CVxIntPoint end = At(to);
    DC.DrawLinePt(At(from), end);
    // A pixel cannot fade. It takes the pen's colour, which black and white and the colour mode have already mapped.
    if (!IsColorOff(Part.LineColor) && FadePercent == 0)
        DC.SetPixel(end.x, end.y, DC.GetPenColor());
}

void CVxPartDrawing::Polygon(const CVxBoxPoint* points, size_t count) const
{
    QVarLengthArray<CVxIntPoint, 8> mapped;
    for (size_t i = 0; i < count; ++i)
        mapped.append(At(points[i]));
    DC.Polygon(mapped.data(), mapped.size());
}

void CVxPartDrawing::Circle(CVxIntPoint centre, int radius) const
{
    const CVxIntPoint topLeft = centre - CVxIntPoint(radius, radius);
    const CVxIntPoint bottomRight = centre + CVxIntPoint(radius, radius);
    DC.Ellipse(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

bool HasFiniteGeometry(const CVxPart& part)
{
    return std::isfinite(part.PosX + part.PosY + part.Width + part.Height + part.ZHeight + part.Rotation +
                         part.Rotation3D);
}

EVxPenStyle GetOutlineStyle(const CVxPart& part)
{
    if (IsColorOff(part.LineColor) || part.Type == EVxPartType::Label)
        return EVxPenStyle::None;
    return part.LineStyle == EVxLineStyle::Dot && IsPrinting() ? EVxPenStyle::Dash : PenStyleOf(part.LineStyle);
}

bool IsBlackAndWhite(const CVxDC& dc, EVxDrawFlags flags)
{
    return flags.testFlag(EVxDrawFlag::BlackAndWhite) && dc.ColorMode == EVxColorMode::Grey;
}

std::optional<CVxBrushScope> SelectFrameBrush(CVxDC& dc, const CVxPart& part)
{
    return SelectFrontBrush(dc, part, part.FrontColorEnable && !IsColorOff(part.AppearFront.Main.Color));
}

bool HasFrame(const CVxPart& part)
{
    return part.Doorframe && part.SnapsToWall && part.Thickness > kGeometryTolerance;
}
