#include "core/AppDoc.h"
#include "core/PlanBands.h"
#include "core/PlanPainter.h"
#include "draw/DrawScopes.h"
#include "foundation/graphics/BandPainter.h"
#include "model/project/ImagesInUse.h"

#include <QPainter>

namespace {

/// Below this many pixels a paint is not worth sharing out: a step of a drag or a hover repaints less.
constexpr int kLeastBandedPixels = 400 * 400;

[[nodiscard]] CVxPlanPlacement PlaceCanvas(const CVxProject& project, const CVxViewState& view, int x, int y,
                                           const CVxIntRect& clip)
{
    const CVxViewMargins& margins = view.Margins;
    const double width = std::trunc(view.Zoom * project.Width) + margins.Left + margins.Right;
    const double height = std::trunc(view.Zoom * project.Height) + margins.Top + margins.Bottom;
    const CVxPoint topLeft(std::max(x, 0), std::max(y, 0));
    return {CVxRect(topLeft, topLeft + CVxPoint(width, height)).GetIntRect(),
            CVxIntPoint(x, y) + CVxIntPoint(margins.Left, margins.Top), view.Zoom, clip};
}

/// Whether all that the device shows of the canvas is being painted.
bool IsFullRepaint(CVxDC& dc, const CVxPlanPlacement& placement)
{
    const QRect device = dc.GetPainter()->window();
    CVxIntRect shown;
    IntersectIntRect(shown, placement.Canvas, {device.left(), device.top(), device.right(), device.bottom()});
    return IntRectContains(placement.Visible, shown.left, shown.top) &&
           IntRectContains(placement.Visible, shown.right, shown.bottom);
}

void PaintCanvas(CVxPlanPainter& painter, CVxDC& dc, const CVxPlanPlacement& placement)
{
    CVxIntRect area;
    if (!IntersectIntRect(area, placement.Canvas, placement.Visible))
        return;
    const CVxClipScope clip(dc, area);
    painter.PaintPlanBase();
    painter.PaintEditorStage(EVxPaintStage::AfterWalls, placement.Visible);
    painter.DrawParts();
    painter.DrawRubberBand();
    painter.DrawGridLabels();
}

void PrepareContext(CVxDC& dc)
{
    dc.SetSmoothPixmap(false);
    dc.SetBkMode(EVxBkMode::Transparent);
}

[[nodiscard]] CVxIntRect ToIntRect(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

} // namespace

bool CVxAppDoc::PaintCanvasInBands(CVxPlanPainter& painter, CVxDC& dc, const CVxPlanPlacement& placement,
                                   EVxDrawFlags flags, CVxPlanBands& bands)
{
    // An editing mode paints stages of its own between those of the plan, and keeps what it draws for them.
    CVxIntRect area;
    if (ActiveEditor || !IntersectIntRect(area, placement.Canvas, placement.Visible) ||
        int64_t(area.Width()) * area.Height() < kLeastBandedPixels || bands.Painter.Count() < 2)
        return false;
    QPainter* target = dc.GetPainter();
    if (!target || !CVxBandPainter::CanShare(*target))
        return false;

    CVxPartBands parts;
    const std::vector<int> edges = painter.ShareOutParts(parts, area.top, area.bottom, bands.Painter.Count());
    const auto paintBand = [&](int band, QPainter& bandPainter, const QRect& rows) {
        const std::unique_ptr<CVxDC> bandDc =
            CreatePainterDC(&bandPainter, dc.TextureFillsAllowed, dc.ColorMode, bands.Texts.at(band));
        bandDc->FontDpi = dc.FontDpi;
        const CVxFontScope font(*bandDc, Project.CaptionFont);
        PrepareContext(*bandDc);
        CVxPlanPlacement part = placement;
        IntersectIntRect(part.Visible, placement.Visible, ToIntRect(rows));
        CVxPlanPainter bandPlan(*this, *bandDc, part, flags);
        bandPlan.KeepToBand(parts, band);
        PaintCanvas(bandPlan, *bandDc, part);
    };
    const QRect region(area.left, area.top, area.Width(), area.Height());
    return bands.Painter.Paint(*target, region, paintBand, edges);
}

void CVxAppDoc::PaintPlan(CVxDC& dc, int x, int y, const CVxIntRect& clip, EVxDrawFlags flags, CVxPlanBands* bands)
{
    if (Closing)
        return;

    const CVxPlanPlacement placement = PlaceCanvas(Project, View, x, y, clip);
    const auto colorMode = SelectColorMode(dc, flags);
    const CVxFontScope font(dc, Project.CaptionFont);
    PrepareContext(dc);

    // A partial repaint draws only some of the pictures in view; the others must stay loaded all the same.
    const bool sweepImages = IsFullRepaint(dc, placement);
    if (sweepImages)
        ClearImageMarks();

    CVxPlanPainter painter(*this, dc, placement, flags);
    if (!bands || !PaintCanvasInBands(painter, dc, placement, flags, *bands))
        PaintCanvas(painter, dc, placement);
    if (ActiveEditor)
        ActiveEditor->Paint(dc, View.Zoom, placement.Origin.x, placement.Origin.y);
    painter.DrawAnnotations();
    if (flags.testFlag(EVxDrawFlag::Handles) && GetCurrentPart())
        Selection.Draw(dc, placement.Origin.x, placement.Origin.y);

    if (sweepImages)
        FreeUnmarkedImages();
}
