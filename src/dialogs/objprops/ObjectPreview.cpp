#include "dialogs/objprops/ObjectPreview.h"

#include "core/AppDoc.h"
#include "core/SelectedParts.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Swatches.h"

namespace {

constexpr double kMaxPreviewZoom = 2;

[[nodiscard]] bool IsPreviewedFromFront(const CVxPart& part)
{
    return part.IsOfKind(EVxPartKind::AlwaysHasFront) ||
           (OffersSubTypes(part) && IsSubTypeSideView(part.Type, part.LibObjID));
}

[[nodiscard]] CVxRect GetFrontBounds(const CVxPart& part)
{
    CVxRect bounds(0, 0, part.Width, part.ZHeight);
    if (!part.Doorframe)
        return bounds;
    if (part.IsOfKind(EVxPartKind::AlwaysHasFront))
        bounds.Inflate(part.Thickness, part.Thickness);
    else if (part.IsOfKind(EVxPartKind::DoorOrWindow) && part.SnapsToWall)
        bounds.InflateSides(part.Thickness, part.Thickness, part.Thickness, 0);
    return bounds;
}

void DrawAtOrigin(CVxDC& dc, const CVxPart& part, const QSize& area)
{
    const bool front = IsPreviewedFromFront(part);
    const CVxRect bounds = front ? GetFrontBounds(part) : part.GetBoundingRect();
    if (bounds.IsEmpty())
        return;

    const CVxProject& project = CVxAppDoc::GetInstance().Project;
    const CVxPreviewFit fit = FitIntoPreview(bounds.Width(), bounds.Height(), area, kMaxPreviewZoom * project.BaseZoom);
    const CVxRect scaled = front ? bounds * fit.Scale : part.GetBoundingRect(fit.Scale);
    const CVxIntPoint origin{ClampToInt(fit.TopLeft.x - scaled.left), ClampToInt(fit.TopLeft.y - scaled.top)};

    dc.SetBkMode(EVxBkMode::Transparent);
    DrawShadedPanel(dc, area.width() - 1, area.height() - 1, nullptr, false, true);
    const CVxFontScope font(dc, project.CaptionFont);
    if (front) {
        part.DrawElevation(dc, project.Unit, origin.x, origin.y, fit.Scale, false);
    } else {
        part.DrawPlan(dc, nullptr, project.Unit, origin.x, origin.y, fit.Scale,
                      EVxDrawFlag::Captions | EVxDrawFlag::Textures);
        DrawPositionCross(dc, origin);
    }
}

} // namespace

CVxPreviewFit FitIntoPreview(double width, double height, const QSize& area, double maxScale)
{
    const double scale =
        std::min({(area.width() - kPreviewMargins) / width, (area.height() - kPreviewMargins) / height, maxScale});
    const auto centre = [scale](int room, double extent) {
        return std::max(0, NearestInt((room - extent * scale) / 2));
    };
    return {scale, {centre(area.width(), width), centre(area.height(), height)}};
}

void DrawObjectPreview(CVxDC& dc, CVxPart& part, const QSize& area)
{
    const CVxPoint position(part.PosX, part.PosY);
    MovePartTo(part, {0, 0});
    DrawAtOrigin(dc, part, area);
    MovePartTo(part, position);
}

void DrawPositionCross(CVxDC& dc, CVxIntPoint position)
{
    constexpr int kArm = 3;
    const CVxPenScope pen(dc, MakeColor(255, 0, 0));
    dc.DrawLine(position.x - kArm, position.y, position.x + kArm, position.y);
    dc.DrawLine(position.x, position.y - kArm, position.x, position.y + kArm);
}

bool OffersSubTypes(const CVxPart& part)
{
    return GetSubTypeCount(part.Type, part.LibObjID) > 1 && part.LibObjID != LibObj::kWallOpening;
}
