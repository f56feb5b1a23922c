#include "model/walls/Wall.h"

#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Printing.h"
#include "model/walls/WallPoints.h"

#include <algorithm>
#include <optional>

namespace {

using DeviceOutline = std::array<CVxIntPoint, 6>;

/// For each edge of the outline the join that hides it: the halves of the two ends have one, the faces none.
constexpr std::optional<CVxWall::JoinSlot> kHidingJoins[] = {
    CVxWall::kJoinRightFrom, std::nullopt, CVxWall::kJoinRightTo,
    CVxWall::kJoinLeftTo,    std::nullopt, CVxWall::kJoinLeftFrom,
};

void Fill(CVxDC& dc, const DeviceOutline& outline, EVxWallFillStyle style, uint32_t color, uint8_t alpha)
{
    std::optional<CVxBrushScope> hatch;
    std::optional<CVxPenScope> noPen;
    if (style != EVxWallFillStyle::Solid)
        hatch.emplace(dc, color, style, alpha);
    if (style != EVxWallFillStyle::Solid || alpha != kOpaque)
        noPen.emplace(dc, EVxPenStyle::None, 0, color);
    dc.Polygon(outline.data(), static_cast<int>(outline.size()));
}

void DrawEdges(CVxDC& dc, const CVxWall& wall, const DeviceOutline& outline, uint32_t fillColor, uint32_t lineColor)
{
    const uint32_t color = IsColorOff(lineColor) ? fillColor : lineColor;
    const bool dashed = wall.LineStyle == EVxLineStyle::Dot && IsPrinting(); // Dots vanish at a printer's resolution.
    std::optional<CVxPenScope> pen;
    if (wall.LineStyle != EVxLineStyle::Solid || color != fillColor)
        pen.emplace(dc, dashed ? EVxPenStyle::Dash : PenStyleOf(wall.LineStyle), 0, color);

    for (size_t edge = 0; edge < outline.size(); ++edge) {
        const std::optional<CVxWall::JoinSlot> join = kHidingJoins[edge];
        if (!join || (wall.Visible && !wall.HasJoin(*join)))
            dc.DrawLinePt(outline[edge], outline[(edge + 1) % outline.size()]);
    }
}

} // namespace

std::array<CVxIntPoint, 6> CVxWall::GetDeviceOutline(double originX, double originY, double scale) const
{
    DeviceOutline points;
    std::transform(Outline.begin(), Outline.end(), points.begin(),
                   [=](const CVxPoint& point) { return ToDevicePoint(point, originX, originY, scale); });
    return points;
}

void CVxWall::Draw(CVxDC& dc, uint32_t fillColor, uint32_t lineColor, int alpha, int originX, int originY,
                   double scale) const
{
    if (!Pieces.empty()) {
        for (const CVxWall& piece : Pieces)
            piece.Draw(dc, fillColor, lineColor, alpha, originX, originY, scale);
        return;
    }

    const DeviceOutline outline = GetDeviceOutline(originX, originY, scale);
    if (Visible && FillStyle != EVxWallFillStyle::None)
        Fill(dc, outline, FillStyle, fillColor, static_cast<uint8_t>(alpha));
    DrawEdges(dc, *this, outline, fillColor, lineColor);
}

void CVxWall::DrawOutline(CVxDC& dc, int originX, int originY, double scale) const
{
    if (Pieces.empty()) {
        const DeviceOutline outline = GetDeviceOutline(originX, originY, scale);
        dc.Polyline(outline.data(), static_cast<int>(outline.size()));
        dc.DrawLinePt(outline.front(), outline.back());
    }
    for (const CVxWall& piece : Pieces) {
        const DeviceOutline outline = piece.GetDeviceOutline(originX, originY, scale);
        dc.DrawLinePt(outline[kOutlineRightFrom], outline[kOutlineRightTo]);
        dc.DrawLinePt(outline[kOutlineLeftTo], outline[kOutlineLeftFrom]);
    }
}
