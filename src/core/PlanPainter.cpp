#include "core/PlanPainter.h"

#include "draw/DrawScopes.h"
#include "foundation/graphics/Printing.h"
#include "foundation/graphics/ShapeDrawing.h"

#include <algorithm>

namespace {

constexpr uint8_t kWallAlphaOverImage = 172;
constexpr uint32_t kFloorOpeningHatchColor = 0xFFD6D6;

[[nodiscard]] uint32_t Darkened(uint32_t color)
{
    constexpr int kStep = 20;
    const auto darken = [](int channel) { return channel >= kStep ? channel - kStep : channel; };
    return MakeColor(darken(RedOf(color)), darken(GreenOf(color)), darken(BlueOf(color)));
}

/// With its joins, which may reach far beyond its ends.
[[nodiscard]] CVxRect GetBodyBounds(const CVxWall& wall)
{
    CVxRect bounds(wall.From, wall.From);
    for (const CVxPoint& point : wall.Outline)
        bounds.UnionPoint(bounds, point);
    for (const CVxWall& piece : wall.Pieces)
        bounds.Union(bounds, GetBodyBounds(piece));
    return bounds;
}

} // namespace

CVxPlanPainter::CVxPlanPainter(CVxAppDoc& doc, CVxDC& dc, const CVxPlanPlacement& placement, EVxDrawFlags flags)
    : m_doc(doc),
      m_project(doc.Project),
      m_floor(doc.GetFloor()),
      m_dc(dc),
      m_canvas(placement.Canvas),
      m_origin(placement.Origin),
      m_zoom(placement.Zoom),
      m_visible(placement.Visible),
      m_overhang(placement.Overhang),
      m_flags(flags)
{}

void CVxPlanPainter::PaintPlanBase()
{
    m_dc.SetBkColor(kColorWhite);
    if (!m_flags.testFlag(EVxDrawFlag::NoBackground)) {
        const CVxBrushScope brush(m_dc, kColorWhite);
        const CVxPenScope noPen(m_dc, EVxPenStyle::None, 0, kColorWhite);
        const CVxAntialiasingScope sharp(m_dc, false);
        m_dc.Rectangle(m_canvas.left, m_canvas.top, m_canvas.right, m_canvas.bottom);
    }
    PaintEditorStage(EVxPaintStage::AfterBackground);

    if (m_doc.IsModeActive(EVxEditingMode::Side) || m_doc.IsModeActive(EVxEditingMode::PageLayout)) {
        DrawGridLines();
        DrawWallsAndOpenings(false);
        return;
    }

    // Grid lines over a tiled floor would look like its joints.
    const bool gridBeneath = m_flags.testFlag(EVxDrawFlag::Textures) && m_doc.RoomModel.HasTexturedFloor();
    if (gridBeneath)
        DrawGridLines();
    DrawRooms();
    const bool imageShown = DrawFloorPlanImage();
    PaintEditorStage(EVxPaintStage::AfterRooms);
    if (!gridBeneath)
        DrawGridLines();
    DrawWallsAndOpenings(imageShown);
}

void CVxPlanPainter::PaintEditorStage(EVxPaintStage stage, const CVxIntRect& clip)
{
    if (m_doc.ActiveEditor)
        m_doc.ActiveEditor->PaintStage(m_dc, m_zoom, m_origin.x, m_origin.y, clip, m_flags, stage);
}

void CVxPlanPainter::DrawParts()
{
    const EVxViewSide side = m_doc.GetViewSide();
    for (int layer = 0; layer < m_floor.Layers.GetCount(); ++layer) {
        if (!m_floor.Layers.IsVisible(layer))
            continue;
        const int fade = m_floor.Layers.GetTransparency(layer);
        for (const CVxPart& part : m_floor.Parts) {
            if (!part.Used || part.Layer != layer || !IsVisible(part.GetRedrawRect(m_origin.x, m_origin.y, m_zoom)))
                continue;
            if (side == EVxViewSide::None)
                part.DrawPlan(m_dc, &m_floor, m_project.Unit, m_origin.x, m_origin.y, m_zoom, m_flags, fade);
            else
                part.DrawSideView(m_dc, side, m_project.Unit, m_origin.x, m_origin.y, m_zoom, m_flags);
        }
    }
}

void CVxPlanPainter::DrawRubberBand()
{
    const CVxOverlay& overlay = m_doc.View.Overlay;
    const CVxIntPoint from = ToDevice(overlay.From).GetIntPoint();
    const CVxIntPoint to = ToDevice(overlay.To).GetIntPoint();
    CVxIntRect box(from.x, from.y, to.x, to.y);
    NormalizeIntRect(box);

    const CVxPenScope pen(m_dc, kColorBlack);
    const CVxBrushScope noFill(m_dc, EVxBrushStyle::None);
    if (overlay.Kind == EVxOverlayKind::Line)
        m_dc.DrawLinePt(from, to);
    else if (overlay.Kind == EVxOverlayKind::Rectangle)
        m_dc.Rectangle(box.left, box.top, box.right, box.bottom);
    else if (overlay.Kind == EVxOverlayKind::Ellipse)
        m_dc.Ellipse(box.left, box.top, box.right, box.bottom);
}

void CVxPlanPainter::DrawAnnotations()
{
    if (m_doc.View.ShowAnnotations)
        m_floor.Annotations.Draw(m_dc, m_zoom, m_origin.x, m_origin.y);
}

void CVxPlanPainter::DrawRooms()
{
    const CVxPenScope noPen(m_dc, EVxPenStyle::None, 0, kColorBlack);
    const auto isVisible = [this](const CVxPolygon& piece) { return IsVisible(piece.GetBounds()); };
    for (const CVxRoom& room : m_doc.RoomModel.Rooms) {
        if (std::any_of(room.FloorPolygons.begin(), room.FloorPolygons.end(), isVisible))
            room.Draw(m_dc, m_origin.x, m_origin.y, m_zoom, m_flags);
    }
}

bool CVxPlanPainter::DrawFloorPlanImage()
{
    const CVxPart& image = m_doc.FloorPlanImage;
    if (!image.Used || !image.Picture)
        return false;
    if (IsVisible(image.GetBoundingRect()))
        image.DrawPlan(m_dc, nullptr, m_project.Unit, m_origin.x, m_origin.y, m_zoom, {});
    return true;
}

void CVxPlanPainter::DrawWallsAndOpenings(bool imageShown)
{
    if (m_floor.Walls.Walls.empty())
        return;
    const uint32_t color = m_flags.testFlag(EVxDrawFlag::BlackAndWhite) ? kColorBlack : m_floor.WallsColor;
    DrawWalls(color, imageShown);
    DrawFloorOpenings(color);
}

void CVxPlanPainter::DrawWalls(uint32_t color, bool imageShown)
{
    const uint32_t contour = m_flags.testFlag(EVxDrawFlag::BlackAndWhite) ? kColorBlack : m_floor.WallsContour;
    const uint8_t alpha = imageShown ? kWallAlphaOverImage : kOpaque;
    const bool fromSide = m_doc.IsModeActive(EVxEditingMode::Side);

    const CVxBackgroundScope background(m_dc, EVxBkMode::Opaque);
    const CVxPenScope pen(m_dc, color);
    const CVxBrushScope brush(m_dc, color, alpha);
    for (int index = 0; index < m_floor.Walls.WallCount(); ++index) {
        const CVxWall& wall = m_floor.Walls.Walls[index];
        if (fromSide)
            DrawGroundOrSlab(index);
        else if (IsVisible(GetBodyBounds(wall)))
            wall.Draw(m_dc, color, contour, alpha, m_origin.x, m_origin.y, m_zoom);
    }
}

/// In a side view the two level walls stand for the ground and the slab; the two upright ones do not show.
void CVxPlanPainter::DrawGroundOrSlab(int wallIndex)
{
    if (wallIndex == 1 || wallIndex == 3)
        return;

    const CVxWall& wall = m_floor.Walls.Walls[wallIndex];
    auto outline = wall.GetDeviceOutline(m_origin.x, m_origin.y, m_zoom);
    if (!IsPrinting()) {
        for (const auto point : {CVxWall::kOutlineFrom, CVxWall::kOutlineRightFrom, CVxWall::kOutlineLeftFrom})
            outline[point].x = m_canvas.left;
        for (const auto point : {CVxWall::kOutlineTo, CVxWall::kOutlineRightTo, CVxWall::kOutlineLeftTo})
            outline[point].x = m_canvas.right;
    }
    if (wallIndex == 0 || (IsPrinting() && wall.Thickness <= 0))
        m_dc.DrawLinePt(outline[CVxWall::kOutlineRightFrom], outline[CVxWall::kOutlineRightTo]);
    else
        m_dc.Polygon(outline.data(), outline.size());
}

void CVxPlanPainter::DrawFloorOpenings(uint32_t wallColor)
{
    const CVxPenScope pen(m_dc, Darkened(wallColor));
    const CVxBrushScope brush(m_dc, EVxBrushStyle::Hatched, kFloorOpeningHatchColor, EVxHatch::DiagonalCross);
    for (const CVxWallHole& hole : m_floor.Walls.Holes) {
        const CVxIntCorners& corners = hole.GetDeviceCorners(m_origin.x, m_origin.y, m_zoom);
        if (hole.Kind == EVxPartType::Ellipse)
            DrawEllipseInCorners(m_dc, corners);
        else if (hole.Kind == EVxPartType::Polygon)
            DrawPlanPolygon(m_dc, hole.Polygon, m_zoom, m_origin.x, m_origin.y, false);
        else
            m_dc.Polygon(corners.data(), corners.size());
    }
}

bool CVxPlanPainter::IsVisible(CVxIntRect rect) const
{
    InflateIntRect(rect, m_overhang, m_overhang);
    CVxIntRect overlap;
    return IntersectIntRect(overlap, rect, m_visible);
}

bool CVxPlanPainter::IsVisible(const CVxRect& planRect) const
{
    return IsVisible((planRect * m_zoom + CVxPoint(m_origin)).GetIntRect());
}
