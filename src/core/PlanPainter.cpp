#include "core/PlanPainter.h"

#include "draw/DrawScopes.h"
#include "foundation/graphics/Printing.h"
#include "foundation/graphics/ShapeDrawing.h"

#include <algorithm>
#include <limits>
#include <numeric>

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

/// Whether drawing the object may change it: the members of a group and the cells of a table are moved while they
/// are drawn, and some objects fill in what they lack the first time.
[[nodiscard]] bool ChangesWhenDrawn(const CVxPart& part)
{
    switch (part.Type) {
    case EVxPartType::ComplexObject:
    case EVxPartType::Table:
        return true;
    case EVxPartType::QRCode:
        return !part.Picture;
    case EVxPartType::Triangle:
        return part.Polygon.IsEmpty();
    default:
        return !part.SymbolPicture && !part.OverlayTexture.IsEmpty();
    }
}

/// The first row of each band but the first, for `work` to paint on each row from `top` on and `crossing` objects
/// reaching across the edge above each.
[[nodiscard]] std::vector<int> ChooseBandEdges(std::vector<double> work, const std::vector<int>& crossing, int top,
                                               int count)
{
    // What lies beneath the objects (floors, walls, grid) takes about half as long as they do, spread over the rows.
    constexpr double kBeneathShare = 0.5;
    const double objects = std::accumulate(work.begin(), work.end(), 0.0);
    for (double& rowWork : work)
        rowWork += kBeneathShare * std::max(objects, 1.0) / work.size();
    const double total = std::accumulate(work.begin(), work.end(), 0.0);

    // An edge may move this far from where it shares the work evenly, to a row that fewer objects reach across,
    // each of which both bands draw.
    const int height = int(work.size());
    const int leeway = height / (6 * std::max(count, 1));
    std::vector<int> edges;
    double done = 0;
    int y = 0;
    for (int band = 1; band < count; ++band) {
        while (y < height && done + work[size_t(y)] <= total * band / count)
            done += work[size_t(y++)];
        const int from = std::max(edges.empty() ? 1 : edges.back() - top + 1, y - leeway);
        const int to = std::min(height - 1, y + leeway);
        int best = std::clamp(y, from, std::max(from, to));
        for (int candidate = from; candidate <= to; ++candidate) {
            const bool fewer = crossing[size_t(candidate)] < crossing[size_t(best)];
            const bool nearer =
                crossing[size_t(candidate)] == crossing[size_t(best)] && std::abs(candidate - y) < std::abs(best - y);
            if (fewer || nearer)
                best = candidate;
        }
        edges.push_back(top + best);
    }
    return edges;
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
    if (m_bands) {
        for (const CVxPartBands::Entry& entry : m_bands->Parts[m_band]) {
            std::unique_lock lock(m_bands->SharedDrawing, std::defer_lock);
            if (entry.Shared)
                lock.lock();
            DrawPart(m_floor.Parts.at(entry.Index), side, entry.Fade);
        }
        return;
    }
    for (int layer = 0; layer < m_floor.Layers.GetCount(); ++layer) {
        if (!m_floor.Layers.IsVisible(layer))
            continue;
        const int fade = m_floor.Layers.GetTransparency(layer);
        for (const CVxPart& part : m_floor.Parts) {
            if (part.Used && part.Layer == layer && IsVisible(part.GetRedrawRect(m_origin.x, m_origin.y, m_zoom)))
                DrawPart(part, side, fade);
        }
    }
}

std::vector<int> CVxPlanPainter::ShareOutParts(CVxPartBands& bands, int top, int bottom, int count)
{
    struct Reach {
        int Index;
        int Fade;
        int Top; ///< Of the rows the object's drawing may reach, the bottom one exclusive; all for an unbounded one.
        int Bottom;
    };
    const int lineHeight = m_dc.GetTextExtent({}).height();
    const int height = std::max(bottom - top, 1);
    // What there is to paint on each row of the area, and how many objects reach across the edge above each.
    std::vector<double> work(size_t(height), 0.0);
    std::vector<int> crossing(size_t(height) + 1, 0);
    const auto row = [&](int y) { return size_t(std::clamp(y - top, 0, height)); };

    std::vector<Reach> reaches;
    const CVxPartSlots& parts = m_floor.Parts;
    for (int layer = 0; layer < m_floor.Layers.GetCount(); ++layer) {
        if (!m_floor.Layers.IsVisible(layer))
            continue;
        const int fade = m_floor.Layers.GetTransparency(layer);
        for (int index = 0; index < parts.GetSlotCount(); ++index) {
            const CVxPart& part = parts.at(index);
            if (!part.Used || part.Layer != layer)
                continue;
            // Also keeps the corners at this zoom, which the bands then only read.
            const CVxIntRect rect = part.GetRedrawRect(m_origin.x, m_origin.y, m_zoom);
            if (!IsVisible(rect))
                continue;
            work[std::min(row((rect.top + rect.bottom) / 2), work.size() - 1)] += 1;
            const std::optional<int> margin = GetReach(part, lineHeight);
            if (!margin) {
                reaches.push_back({index, fade, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
                continue;
            }
            const auto widened = [&](int64_t y) {
                return int(std::clamp<int64_t>(y, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            };
            reaches.push_back(
                {index, fade, widened(int64_t(rect.top) - *margin), widened(int64_t(rect.bottom) + *margin)});
            ++crossing[row(reaches.back().Top + 1)];
            --crossing[row(reaches.back().Bottom)];
        }
    }
    for (size_t y = 1; y < crossing.size(); ++y)
        crossing[y] += crossing[y - 1];

    const std::vector<int> edges = ChooseBandEdges(work, crossing, top, count);
    bands.Parts.assign(edges.size() + 1, {});
    for (const Reach& reach : reaches) {
        size_t first = 0;
        while (first < edges.size() && edges[first] <= reach.Top)
            ++first;
        size_t last = first;
        while (last < edges.size() && edges[last] < reach.Bottom)
            ++last;
        const bool shared = last > first && ChangesWhenDrawn(parts.at(reach.Index));
        for (size_t band = first; band <= last; ++band)
            bands.Parts[band].push_back({reach.Index, reach.Fade, shared});
    }
    return edges;
}

std::optional<int> CVxPlanPainter::GetReach(const CVxPart& part, int lineHeight) const
{
    // Texts that are not kept inside the object, and groups whose members may lie outside it, reach anywhere.
    switch (part.Type) {
    case EVxPartType::Label:
    case EVxPartType::MeasLine:
    case EVxPartType::Angle:
    case EVxPartType::Line:
    case EVxPartType::Polyline:
    case EVxPartType::ComplexObject:
    case EVxPartType::Table:
        return std::nullopt;
    default:
        break;
    }
    // A caption lower than a line is shown as "...", centred on the object, and an outline reaches out by half its
    // width.
    const int height = part.GetScreenRect(m_origin.x, m_origin.y, m_zoom).Height();
    const int caption = height < lineHeight ? (lineHeight - height) / 2 + 1 : 0;
    return m_overhang + caption + std::max(0, NearestInt(part.LineThick)) / 2 + 1;
}

void CVxPlanPainter::DrawPart(const CVxPart& part, EVxViewSide side, int fade)
{
    if (side == EVxViewSide::None)
        part.DrawPlan(m_dc, &m_floor, m_project.Unit, m_origin.x, m_origin.y, m_zoom, m_flags, fade);
    else
        part.DrawSideView(m_dc, side, m_project.Unit, m_origin.x, m_origin.y, m_zoom, m_flags);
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
        const CVxIntCorners corners = hole.GetDeviceCorners(m_origin.x, m_origin.y, m_zoom);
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
