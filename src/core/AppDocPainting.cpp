#include "core/AppDoc.h"
#include "core/PlanPainter.h"
#include "draw/DrawScopes.h"
#include "model/project/ImagesInUse.h"

#include <QPainter>

namespace {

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

} // namespace

void CVxAppDoc::PaintPlan(CVxDC& dc, int x, int y, const CVxIntRect& clip, EVxDrawFlags flags)
{
    if (Closing)
        return;

    const CVxPlanPlacement placement = PlaceCanvas(Project, View, x, y, clip);
    const auto colorMode = SelectColorMode(dc, flags);
    const CVxFontScope font(dc, Project.CaptionFont);
    dc.SetSmoothPixmap(false);
    dc.SetBkMode(EVxBkMode::Transparent);

    // A partial repaint draws only some of the pictures in view; the others must stay loaded all the same.
    const bool sweepImages = IsFullRepaint(dc, placement);
    if (sweepImages)
        ClearImageMarks();

    CVxPlanPainter painter(*this, dc, placement, flags);
    PaintCanvas(painter, dc, placement);
    if (ActiveEditor)
        ActiveEditor->Paint(dc, View.Zoom, placement.Origin.x, placement.Origin.y);
    painter.DrawAnnotations();
    if (flags.testFlag(EVxDrawFlag::Handles) && GetCurrentPart())
        Selection.Draw(dc, placement.Origin.x, placement.Origin.y);

    if (sweepImages)
        FreeUnmarkedImages();
}
