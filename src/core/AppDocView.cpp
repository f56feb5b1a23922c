#include "core/AppDoc.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"

namespace {

/// Times the project's base zoom.
constexpr double kNiceZoomFactors[] = {0.025, 0.05, 0.075, 0.1, 0.15, 0.2, 0.25, 0.3333, 0.5, 0.75, 1,  1.3333, 1.6666,
                                       2,     3,    4,     5,   6.5,  8,   10,   13,     16,  20,   30, 40,     50};

/// The smaller of two that are equally near, and the zoom itself when none is anywhere near.
[[nodiscard]] double GetNearestNiceZoom(double zoom, double baseZoom)
{
    double nearest = zoom;
    double distance = 10 * zoom;
    for (const double factor : kNiceZoomFactors) {
        if (const double candidate = baseZoom * factor; candidate > 0 && std::abs(candidate - zoom) < distance) {
            nearest = candidate;
            distance = std::abs(candidate - zoom);
        }
    }
    return nearest;
}

/// As large as the canvas allows, and centred on it.
[[nodiscard]] CVxRect FitToCanvas(const CVxProject& project, QSize pictureSize)
{
    const QSizeF canvas(project.GetTotalWidth(), project.GetTotalHeight());
    const QSizeF size = QSizeF(pictureSize).scaled(canvas, Qt::KeepAspectRatio);
    const CVxPoint topLeft((canvas.width() - size.width()) / 2 - project.SpaceAround.Left,
                           (canvas.height() - size.height()) / 2 - project.SpaceAround.Top);
    return {topLeft, topLeft + CVxPoint(size.width(), size.height())};
}

} // namespace

void CVxAppDoc::UpdateZoomScale()
{
    const CVxSpaceAround& space = Project.SpaceAround;
    const auto toPixels = [this](double length) { return ClampToInt(View.Zoom * length); };
    View.Margins = {toPixels(space.Left), toPixels(space.Top), toPixels(space.Right), toPixels(space.Bottom)};
    View.DisplayedScale = GetAppHelper().IsTouchMode() ? GetNearestNiceZoom(View.Zoom, Project.BaseZoom) : View.Zoom;
    GetFloor().InvalidateCorners();
    Selection.UpdateHandles(GetFloor(), View.Zoom);
}

EVxDrawFlags CVxAppDoc::GetViewDrawFlags() const
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    return EVxDrawFlags()
        .setFlag(EVxDrawFlag::Captions, options.ShowCaptions)
        .setFlag(EVxDrawFlag::Textures, options.DrawFloorTextures)
        .setFlag(EVxDrawFlag::Grid, options.ShowGrid)
        .setFlag(EVxDrawFlag::GridLabels, options.ShowGridLabels)
        .setFlag(EVxDrawFlag::BlackAndWhite, View.BlackAndWhite);
}

CVxString CVxAppDoc::GetWindowTitle(CVxString* shortTitle) const
{
    if (shortTitle)
        *shortTitle = FilePath.IsEmpty() ? "Vintora" : "Vintora - " + FilePath.GetFileName();

    const CVxString mode = ActiveEditor ? ActiveEditor->GetName() : CVxString();
    const CVxString file = FilePath.IsEmpty() ? Localize("Messages", 8, "untitled") : FilePath;
    return "Vintora - " + (mode.IsEmpty() ? mode : mode + " - ") + "[" + file + (Project.IsModified() ? "*]" : "]");
}

void CVxAppDoc::GetPartScreenRect(CVxIntRect* rect, const CVxPart* part, bool replace) const
{
    if (!rect || !part)
        return;
    const CVxIntRect own = part->GetRedrawRect(View.Margins.Left, View.Margins.Top, View.Zoom);
    UnionIntRect(*rect, replace ? own : *rect, own);
}

void CVxAppDoc::OffsetSelectedParts(double dx, double dy, CVxIntRect* dirty)
{
    CVxFloor& floor = GetFloor();
    for (CVxPart& part : floor.Parts) {
        if (!part.Used || !part.Selected || part.Locked.testFlag(EVxPartLock::Position))
            continue;
        GetPartScreenRect(dirty, &part, false);
        part.PosX += dx;
        part.PosY += dy;
        part.InvalidateCorners();
        part.SnapToWall(floor.Walls, part.PosX, part.PosY);
        GetPartScreenRect(dirty, &part, false);
    }
    Selection.UpdateHandles(floor, View.Zoom);
}

void CVxAppDoc::RemoveDistanceLines()
{
    for (CVxFloor& floor : Project.Floors) {
        for (CVxPart& part : floor.Parts) {
            if (part.Type == EVxPartType::MeasLine && (part.AppTag & PartTag::kDistanceLine))
                part.Used = false;
        }
    }
    Gesture.DistanceLinesShown = false;
}

bool CVxAppDoc::LoadFloorPlanImage(const CVxBitmapRef& picture, bool show)
{
    CVxFloor& floor = GetFloor();
    const CVxBitmapRef scan =
        picture || floor.BkgScan.IsEmpty() ? picture : LoadCachedBitmap(floor.BkgScan, EVxBitmapKind::Max4096);
    if (!scan) {
        floor.BkgScan.Empty();
        ClearFloorPlanImage();
        return false;
    }

    const CVxRect place = floor.BkgScanRect.IsEmpty() ? FitToCanvas(Project, scan->GetSize()) : floor.BkgScanRect;
    FloorPlanImage.Type = EVxPartType::Logo;
    FloorPlanImage.Picture = scan;
    FloorPlanImage.SetPlanRect(place);
    FloorPlanImage.Used = FloorPlanImage.Used || show;
    GetAppHelper().UpdateFloorPlanImageCommands();
    return true;
}

void CVxAppDoc::ClearFloorPlanImage()
{
    FloorPlanImage.Picture.reset();
    FloorPlanImage.AppearFill.Main.TexturePath.Empty();
    FloorPlanImage.Used = false;
    GetAppHelper().UpdateFloorPlanImageCommands();
}
