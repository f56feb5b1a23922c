#include "draw/OpeningColors.h"
#include "draw/PaneLayouts.h"
#include "draw/PartShapes.h"

namespace {

// The glass of a window, across the wall.
constexpr double kGlassFrom = 0.33;
constexpr double kGlassTo = 0.67;

/// A colour with any marker bit is either switched off or unset.
[[nodiscard]] constexpr bool IsRealColor(uint32_t color)
{
    return (color & kColorOff) == 0;
}

[[nodiscard]] constexpr bool IsUnglazedOpening(int libObjId)
{
    return libObjId >= 10 && libObjId < LibObj::kDoubleDoor;
}

[[nodiscard]] uint32_t GetWindowFrameColor(const CVxPartDrawing& drawing)
{
    if (!drawing.Floor)
        return drawing.Part.LineColor;
    return IsRealColor(drawing.Floor->WallsContour) ? drawing.Floor->WallsContour : drawing.Floor->WallsColor;
}

void DrawOpenCasement(const CVxPartDrawing& drawing, uint32_t color)
{
    const bool hingedLeft = drawing.Part.LibObjID == LibObj::kOpenWindowLeft;
    const CVxIntPoint tip = MapUVToCorners(drawing.Corners, hingedLeft ? 0.98 : 0.02, 2);
    const auto lineFrom = [&](double u, int width) {
        const CVxPenScope pen(drawing.DC, EVxPenStyle::Solid, width, color);
        drawing.DC.DrawLinePt(MapUVToCorners(drawing.Corners, u, kGlassTo), tip);
    };
    lineFrom(hingedLeft ? 1 : 0, 1);
    lineFrom(hingedLeft ? 0 : 1, 2);
}

void DrawMullions(const CVxPartDrawing& drawing)
{
    const double half = ConvertUnits(kThickBarCentimetres, EVxUnit::Centimetre, drawing.Unit) / 2 / drawing.Part.Width;
    for (const CVxPaneBar& bar : GetPaneLayoutTable().GetWindowBars(drawing.Part.SubType)) {
        if (!bar.Thick || !IsVerticalBar(bar))
            continue;
        const double u = GetBarCentre(bar.Start.x, half);
        drawing.Quad(MapUVRectToCorners(drawing.Corners, u - half, u + half, kGlassFrom, kGlassTo));
    }
}

void DrawSwing(const CVxPartDrawing& drawing)
{
    // Asked of the part rather than the pen, so that a door without a line colour keeps its swing in black and white,
    // where the pen has turned black but draws no line.
    std::optional<CVxPenScope> wallPen;
    if (IsColorOff(drawing.Part.LineColor) && drawing.Floor)
        wallPen.emplace(drawing.DC, drawing.Floor->WallsColor);

    const auto [leafEnd, outside, latch, hinge] = drawing.Corners;
    const auto towards = [outside = outside](CVxIntPoint from) {
        const CVxPoint point = LerpPoint(CVxPoint(from), CVxPoint(outside), 0.75);
        return CVxIntPoint(ClampToInt(point.x), ClampToInt(point.y));
    };
    const CVxIntPoint swing[] = {leafEnd, towards(leafEnd), towards(latch), latch};
    drawing.DC.PolyBezier(swing, std::size(swing));
    drawing.DC.MoveToPt(leafEnd);
    drawing.DC.LineToPt(hinge);
    drawing.DC.LineToPt(latch);
}

/// An upright or level wall is measured as it is drawn, so that the gap covers it to the pixel.
[[nodiscard]] double GetDeviceThickness(const CVxPartDrawing& drawing, const CVxWall& wall)
{
    if (wall.Curved || !IsNearZero(std::remainder(wall.Angle, 90)))
        return wall.Thickness * drawing.Scale;
    const auto outline = wall.GetDeviceOutline(drawing.Origin.x, drawing.Origin.y, drawing.Scale);
    const CVxPoint across(outline[CVxWall::kOutlineRightFrom] - outline[CVxWall::kOutlineLeftFrom]);
    return std::abs(IsNearZero(std::remainder(wall.Angle, 180)) ? across.y : across.x);
}

[[nodiscard]] CVxCorners GetWallGap(const CVxPartDrawing& drawing, const CVxWall& wall)
{
    const int turn = drawing.Part.GetWallSideCode();
    const double thickness = GetDeviceThickness(drawing, wall) * (turn == 90 || turn == 180 ? -1 : 1);
    const CVxPoint across = CVxPoint(0, thickness).Rotated(drawing.Part.Rotation - turn);
    const CVxPoint hinge = drawing.ExactCorners[3];
    const CVxPoint latch = drawing.ExactCorners[turn == 90 || turn == 270 ? 0 : 2];
    return {hinge, latch, latch + across, hinge + across};
}

} // namespace

void DrawDoorShape(const CVxPartDrawing& drawing)
{
    DrawSwing(drawing);

    const CVxPart& part = drawing.Part;
    if (!part.SnapsToWall || !drawing.Floor || !drawing.Floor->Walls.HasWall(part.GetWallPosition()))
        return;
    const CVxWall& wall = drawing.Floor->Walls.Walls[part.GetWallPosition()];
    const CVxCorners gap = GetWallGap(drawing, wall);
    const CVxOpeningColors colors = GetOpeningColors(*drawing.Floor);
    DrawOpeningQuad(drawing.DC, ToIntCorners(gap), drawing.DC.GetPenColor(), part.LineStyle != EVxLineStyle::Solid,
                    &colors);
    part.DrawFrameJambs(drawing.DC, drawing.Unit, gap, wall.Thickness);
}

void DrawWindowShape(const CVxPartDrawing& drawing)
{
    const CVxPart& part = drawing.Part;
    const uint32_t frameColor = GetWindowFrameColor(drawing);
    DrawOpeningQuad(drawing.DC, drawing.Corners, frameColor, false, nullptr);
    if (IsUnglazedOpening(part.LibObjID))
        return;

    const CVxPenScope pen(drawing.DC, frameColor);
    {
        const CVxBrushScope glass(drawing.DC, kGlassColor);
        drawing.Quad(MapUVRectToCorners(drawing.Corners, 0, 1, kGlassFrom, kGlassTo));
    }
    if (IsOpenWindow(part.LibObjID))
        DrawOpenCasement(drawing, frameColor);
    if (IsRealColor(part.LineColor) && part.Width > 0)
        DrawMullions(drawing);
}

void CVxPart::DrawFrameJambs(CVxDC& dc, EVxUnit unit, const CVxCorners& corners, double depth) const
{
    if (!HasFrame(*this) || Width <= 0 || depth <= 0)
        return;

    const double inch = ConvertUnits(1, EVxUnit::Inch, unit);
    const double casing = Thickness / Width;
    const double lining = inch / Width;
    const double proud = inch / depth;
    // x is the distance from the opening.
    const CVxPoint profile[] = {{casing, 0},         {casing, -proud}, {0, -proud}, {0, 1 + proud},
                                {casing, 1 + proud}, {casing, 1},      {lining, 1}, {lining, 0}};

    const auto brush = SelectFrameBrush(dc, *this);
    for (const bool left : {true, false}) {
        CVxIntPoint jamb[std::size(profile)];
        std::transform(std::begin(profile), std::end(profile), jamb, [&](const CVxPoint& point) {
            return MapUVToPlanCorners(corners, left ? -point.x : 1 + point.x, point.y);
        });
        dc.Polygon(jamb, std::size(jamb));
    }
}
