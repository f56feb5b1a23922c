#include "dialogs/project/ProjectProperties.h"

#include "core/AppDoc.h"
#include "foundation/system/AppHelperCallback.h"
#include "model/rooms/RoomModel.h"
#include "model/rooms/WallSideAppearances.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSizeTolerance = 1e-7;
constexpr uint32_t kColorBits = 0x00FFFFFF;

constexpr EVxRoomSurface kSurfaces[] = {EVxRoomSurface::Floor, EVxRoomSurface::Ceiling, EVxRoomSurface::Walls,
                                        EVxRoomSurface::OuterWalls};

CVxAppearance& FloorDefault(CVxFloor& floor, EVxRoomSurface surface)
{
    CVxAppearance* const defaults[] = {&floor.FloorAppear, &floor.CeilingAppear, &floor.Walls3DAppear,
                                       &floor.WallExtAppear};
    return *defaults[static_cast<int>(surface)];
}

/// A plan must have a size: a typed 0 or a text that is no number leaves the walls' extent.
[[nodiscard]] double PlanSideOrDefault(double typed, double wallsEdge)
{
    const double side = std::fabs(typed);
    return std::isfinite(side) && side > 0 ? side : wallsEdge;
}

struct PlanSize {
    double Width = 0;
    double Height = 0;
};

/// Step 5 of OK: without a question the plan keeps its walls where they are.
std::optional<PlanSize> DecidePlanSize(CVxProject& copy, double shownWidth, double shownHeight,
                                       const CVxProjectPropertiesInput& input, bool rectangleConfirmed)
{
    CVxRoomWalls& walls = copy.GetCurrentFloor().Walls;
    const CVxRect bounds = copy.GetWallsBounds();
    const PlanSize typed{PlanSideOrDefault(input.Width, bounds.right), PlanSideOrDefault(input.Height, bounds.bottom)};

    if (walls.IsDefaultRectangle || rectangleConfirmed ||
        (typed.Width == bounds.right && typed.Height == bounds.bottom)) {
        walls.IsDefaultRectangle = walls.IsDefaultRectangle || rectangleConfirmed;
        return typed;
    }
    if (std::fabs(shownWidth - typed.Width) >= kSizeTolerance ||
        std::fabs(shownHeight - typed.Height) >= kSizeTolerance)
        return std::nullopt;

    PlanSize size = typed;
    if (shownWidth > bounds.right + kSizeTolerance) {
        size.Width = bounds.right;
        copy.SpaceAround.Right += shownWidth - bounds.right;
    }
    if (shownHeight > bounds.bottom + kSizeTolerance) {
        size.Height = bounds.bottom;
        copy.SpaceAround.Bottom += shownHeight - bounds.bottom;
    }
    return size;
}

/// Steps 6 to 10. Answers whether the walls changed.
bool ApplyWallSettings(CVxProject& copy, const CVxProjectPropertiesInput& input)
{
    CVxFloor& floor = copy.GetCurrentFloor();
    CVxRoomWalls& walls = floor.Walls;
    bool changed = false;
    // A field left alone shows what every wall has already.
    if (input.WallThickness) {
        floor.WallThickness = std::fabs(input.WallThickness->Length);
        if (input.WallThickness->Typed) {
            walls.SetAllThickness(floor.WallThickness);
            changed = true;
        }
    }
    if (input.WallHeight) {
        floor.WallZHeight = std::fabs(input.WallHeight->Length);
        if (input.WallHeight->Typed) {
            walls.SetAllHeights(floor.WallZHeight);
            changed = true;
        }
    }
    if (input.ChosenFillStyle != input.InitialFillStyle) {
        walls.ReplaceFillStyle(input.InitialFillStyle, input.ChosenFillStyle);
        changed = true;
    }

    // The same rectangle again would only cost the sides their appearances.
    CVxRect bounds;
    const bool sameRectangle = walls.WallCount() == 4 && walls.GetBounds(bounds) && bounds.left == 0 &&
                               bounds.top == 0 && bounds.right == copy.Width && bounds.bottom == copy.Height &&
                               walls.GetCommonThickness() == floor.WallThickness &&
                               walls.GetCommonHeight() == floor.WallZHeight;
    if (walls.IsDefaultRectangle && !sameRectangle) {
        walls.SetRectangle(copy.Width, copy.Height, floor.WallThickness, floor.WallZHeight);
        for (CVxWall& wall : walls.Walls)
            wall.FillStyle = input.ChosenFillStyle;
        changed = true;
    }
    if (input.FloorThickness != floor.FloorThickness)
        floor.FloorThickness = std::fabs(input.FloorThickness);
    return changed;
}

/// The four walls of a new project show the looks of their room and have none of their own. Filling them would split,
/// sort and dress them, so that they no longer were the rectangle that a new project of that size has.
[[nodiscard]] bool IsBareRectangle(const CVxRoomWalls& walls)
{
    return walls.IsDefaultRectangle && std::all_of(walls.Walls.begin(), walls.Walls.end(), [](const CVxWall& wall) {
               return wall.AppearIndex1 == CVxWall::kNoAppearance && wall.AppearIndex2 == CVxWall::kNoAppearance;
           });
}

/// Step 12: the rooms that showed the old appearances take the new ones, the floor's defaults become what the swatches
/// show, and the floor keeps the rooms' definitions. Bare wall sides get their rooms' looks only with another change:
/// walls that have no looks of their own yet are split where they meet for that.
void ApplyRoomSurfaces(CVxProject& copy, const CVxProjectPropertiesInput& input, bool changed)
{
    CVxFloor& floor = copy.GetCurrentFloor();
    floor.Walls.UpdateCorners();
    CVxRoomModel rooms;
    rooms.Rebuild(floor, copy.Unit);

    const auto& chosen = input.ChosenSurfaces;
    const auto& shown = input.ShownSurfaces;
    const auto isChosen = [&](EVxRoomSurface surface) {
        const int kind = static_cast<int>(surface);
        return chosen[kind] != shown[kind];
    };
    const bool oneRoom = rooms.Rooms.size() == 1;
    for (const EVxRoomSurface surface : kSurfaces) {
        const int kind = static_cast<int>(surface);
        const bool flat = surface == EVxRoomSurface::Floor || surface == EVxRoomSurface::Ceiling;
        if (flat && oneRoom)
            rooms.Rooms.front().GetAppearance(surface) = chosen[kind];
        else if (isChosen(surface))
            rooms.ReplaceAppearance(floor, chosen[kind], shown[kind], surface);
    }
    if (oneRoom && isChosen(EVxRoomSurface::Walls))
        ApplyRoomWallAppearance(floor, rooms.Rooms.front(),
                                std::exchange(rooms.Rooms.front().WallsAppear, chosen[int(EVxRoomSurface::Walls)]));
    if (rooms.Outlines.size() == 1 && isChosen(EVxRoomSurface::OuterWalls))
        ApplyRoomWallAppearance(
            floor, rooms.Outlines.front(),
            std::exchange(rooms.Outlines.front().WallsAppear, chosen[int(EVxRoomSurface::OuterWalls)]));
    for (const EVxRoomSurface surface : kSurfaces)
        FloorDefault(floor, surface) = chosen[static_cast<int>(surface)];

    // Filling may trace the rooms again from the floor's definitions, so these must hold the new appearances first.
    floor.FloorPlanDef = CVxFloorPlanDef(rooms);
    if (IsBareRectangle(floor.Walls) && !isChosen(EVxRoomSurface::Walls) && !isChosen(EVxRoomSurface::OuterWalls))
        floor.Walls.PruneAppearances();
    else if ((changed || chosen != shown) && FillMissingWallSideAppearances(floor, rooms))
        floor.FloorPlanDef = CVxFloorPlanDef(rooms);
}

} // namespace

CVxRoomSurfaces GetShownRoomSurfaces(const CVxFloor& floor, EVxUnit unit)
{
    CVxFloor traced = floor;
    traced.Walls.UpdateCorners();
    CVxRoomModel rooms;
    rooms.Rebuild(traced, unit);

    CVxRoomSurfaces surfaces;
    for (const EVxRoomSurface surface : kSurfaces) {
        CVxAppearance& shown = surfaces[static_cast<int>(surface)];
        shown = FloorDefault(traced, surface);
        rooms.GetCommonAppearance(shown, surface);
    }
    return surfaces;
}

uint32_t KeepColorBits(uint32_t stored, uint32_t shown)
{
    return (stored & kColorBits) == (shown & kColorBits) ? stored : shown & kColorBits;
}

uint32_t MakeWallContour(uint32_t stored, uint32_t color, bool drawn)
{
    if ((stored & kColorBits) == (color & kColorBits) && HasWallContour(stored) == drawn)
        return stored;
    return (color & kColorBits) | (drawn ? 0 : kNoContourBits);
}

EVxPropertiesOutcome ApplyProjectProperties(CVxProject& copy, const CVxProjectPropertiesInput& input,
                                            bool rectangleConfirmed)
{
    const double shownWidth = copy.Width;
    const double shownHeight = copy.Height;
    const CVxRect bounds = copy.GetWallsBounds();
    copy.Width = bounds.right;
    copy.Height = bounds.bottom;
    copy.SpaceAround = input.SpaceAround;

    const std::optional<PlanSize> size = DecidePlanSize(copy, shownWidth, shownHeight, input, rectangleConfirmed);
    if (!size)
        return EVxPropertiesOutcome::MustConfirmRectangle;
    copy.Width = size->Width;
    copy.Height = size->Height;

    const bool wallsChanged = ApplyWallSettings(copy, input);
    const bool unitChanged = copy.Unit != input.Unit;
    copy.Unit = input.Unit;
    ApplyRoomSurfaces(copy, input, wallsChanged || unitChanged);

    CVxFloor& floor = copy.GetCurrentFloor();
    copy.GridSize = input.GridSize;
    copy.GridColor = KeepColorBits(copy.GridColor, input.GridColor);
    copy.GroundPosZ = input.GroundPosZ;
    copy.GroundAppear = input.GroundAppear;
    copy.SkyColor = KeepColorBits(copy.SkyColor, input.SkyColor);
    floor.WallsColor = KeepColorBits(floor.WallsColor, input.WallsColor);
    floor.WallsContour = MakeWallContour(floor.WallsContour, input.WallContourColor, input.WallContour);

    copy.BaseZoom = input.BaseZoom > 0 && std::isfinite(input.BaseZoom) ? input.BaseZoom : 1;
    copy.SubUnitMoves = input.SubUnitMoves;
    copy.DecimalPrecision = input.DecimalPrecision;
    copy.InchesPrecision = input.InchesPrecision;
    copy.CaptionFont = input.CaptionFont;
    copy.CaptionPrintFont = input.CaptionPrintFont;

    for (CVxString* picture : copy.GetSkyBoxPictures()) {
        if (input.SkyBoxChosen && !picture->IsEmpty())
            *picture = copy.CopyIntoWorkFolder(*picture);
    }
    return EVxPropertiesOutcome::Applied;
}

void CommitProjectProperties(CVxAppDoc& doc, CVxProject& copy)
{
    CVxProject& project = doc.Project;
    // OK after looking leaves the project unmodified, with no new undo step.
    if (copy.GetSavedText() == project.GetSavedText())
        return;
    const double totalWidth = project.GetTotalWidth();
    const double totalHeight = project.GetTotalHeight();
    const EVxUnit unit = project.Unit;

    doc.SetModified(true);
    copy.CopyTo(project);
    copy.Reset();
    project.UpdateWallSnapping();
    project.Modified = true;
    doc.RebuildRoomsAfterWallChange(false);
    doc.UpdateZoomScale();

    IVxAppHelperCallback& helper = GetAppHelper();
    helper.RepaintPlan();
    // They show the project's size, and lengths in its unit.
    helper.RepaintStatusBar();
    helper.RefreshObjectListing();
    if (project.Unit != unit)
        helper.RefreshLibraryPanel(false); // The sizes of the library's objects.
    if (project.GetTotalWidth() != totalWidth || project.GetTotalHeight() != totalHeight)
        helper.OnPlanSizeChanged(true, true);
}
