#include "dialogs/project/ProjectMerge.h"

#include "editors/walls/WallMoves.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"

#include <algorithm>
#include <cmath>

namespace {

/// The plan with the space around it.
[[nodiscard]] CVxRect GetDrawingExtent(const CVxProject& project)
{
    const CVxSpaceAround& space = project.SpaceAround;
    return {-space.Left, -space.Top, project.Width + space.Right, project.Height + space.Bottom};
}

/// Overlays are read as they stand, since they normally lie beside the project; those from the other project's work
/// folder have to move with the rest.
void AdoptOverlays(std::vector<CVxPart>& parts, const CVxWorkFolder& sourceFolder, CVxProject& owner)
{
    for (CVxPart& part : parts) {
        if (sourceFolder.Contains(part.OverlayTexture))
            part.OverlayTexture = owner.CopyIntoWorkFolder(part.OverlayTexture);
        AdoptOverlays(part.SubParts, sourceFolder, owner);
    }
}

/// The floor as `owner` would read it from a file, so that every file it refers to is gathered into `owner`'s work
/// folder. The source's own folder lies in the unpack folder and is deleted with the project that made it.
CVxFloor AdoptFloor(const CVxFloor& source, const CVxWorkFolder& sourceFolder, CVxProject& owner)
{
    CVxFloor copy = source;
    CVxStringWriter writer;
    copy.WriteToIni(writer);

    CVxStringReader reader(writer.GetText());
    reader.FileVersion = kFileVersion;
    reader.FileUnit = owner.Unit;
    reader.LoadKind = EVxLoadKind::Project;
    reader.SetPathClient(&owner);
    reader.SkipToFirstSection();
    CVxFloor adopted;
    adopted.ReadFromIni(reader, owner);
    AdoptOverlays(adopted.Parts, sourceFolder, owner);
    return adopted;
}

int MapAppearance(CVxRoomWalls& target, const CVxRoomWalls& source, int index)
{
    const CVxAppearance* appearance = source.GetAppearance(index);
    return appearance ? target.AddAppearance(*appearance) : CVxWall::kNoAppearance;
}

void MergeWalls(CVxRoomWalls& target, const CVxRoomWalls& source)
{
    for (const CVxWall& wall : source.Walls) {
        CVxWall& copy = target.AddWall() = wall;
        copy.AppearIndex1 = MapAppearance(target, source, wall.AppearIndex1);
        copy.AppearIndex2 = MapAppearance(target, source, wall.AppearIndex2);
    }
    target.Holes.insert(target.Holes.end(), source.Holes.begin(), source.Holes.end());
    target.IsDefaultRectangle = false;
}

} // namespace

void AlignForMerge(CVxMergeShifts& shifts, EVxMergeAlignment alignment, const CVxProject& open, const CVxProject& other)
{
    using Align = EVxMergeAlignment;
    const bool across = alignment <= Align::RightOf;
    const double openSize = across ? open.Width : open.Height;
    const double otherSize = across ? other.Width : other.Height;
    double& openShift = across ? shifts.Open.x : shifts.Open.y;
    double& otherShift = across ? shifts.Other.x : shifts.Other.y;

    // The two rows of buttons run alike: before, first edges, centres, last edges, after.
    const int step = (static_cast<int>(alignment) - 1) % 5;
    const double placements[] = {-otherSize, 0, (openSize - otherSize) * 0.5, openSize - otherSize, openSize};
    openShift = 0;
    otherShift = placements[step];

    // A typed shift of the other direction counts too. Moving both plans by the same amount keeps them where they lie
    // against each other.
    for (const auto shift : {&CVxPoint::x, &CVxPoint::y}) {
        const double below = std::min({shifts.Open.*shift, shifts.Other.*shift, 0.0});
        shifts.Open.*shift -= below;
        shifts.Other.*shift -= below;
    }
}

void ScaleProjectToUnit(CVxProject& project, EVxUnit unit)
{
    if (project.Unit == unit)
        return;
    const double factor = ConvertUnits(1, project.Unit, unit);
    project.Scale(factor, factor, factor, false, true);
}

void MergeFloorInto(CVxFloor& target, const CVxFloor& source)
{
    const int layerOffset = target.Layers.GetCount();
    for (int layer = 0; layer < source.Layers.GetCount(); ++layer)
        target.Layers.AddLayer(source.Layers.GetName(layer));
    MergeWalls(target.Walls, source.Walls);
    for (const CVxPart& part : source.Parts) {
        if (!part.Used)
            continue;
        CVxPart& copy = target.NewPart(nullptr, true) = part;
        copy.Layer = part.Layer + layerOffset;
        copy.Selected = false;
    }
    std::vector<CVxRoomDef>& rooms = target.FloorPlanDef.Rooms;
    rooms.insert(rooms.end(), source.FloorPlanDef.Rooms.begin(), source.FloorPlanDef.Rooms.end());
}

void MergeProjects(CVxProject& working, CVxProject& other, const CVxMergeShifts& shifts, bool asNewFloors)
{
    CVxRect workingExtent = GetDrawingExtent(working);
    CVxRect otherExtent = GetDrawingExtent(other);
    working.Shift(shifts.Open.x, shifts.Open.y, 0);
    other.Shift(shifts.Other.x, shifts.Other.y, 0);
    workingExtent.Offset(shifts.Open.x, shifts.Open.y);
    otherExtent.Offset(shifts.Other.x, shifts.Other.y);

    // Plans placed side by side share a line where a wall of one lies on a wall of the other. The walls are split
    // there as the wall editor splits them, or else the rooms on both sides would be traced as one.
    const auto mergeFloor = [&](CVxFloor& target, const CVxFloor& source) {
        MergeFloorInto(target, AdoptFloor(source, other.WorkFolder, working));
        CVxRoomModel rooms;
        RetraceWalls(target, rooms, working);
    };
    if (asNewFloors) {
        for (const CVxFloor& floor : other.Floors)
            working.InsertFloor(working.GetFloorCount(), AdoptFloor(floor, other.WorkFolder, working));
    } else if (working.GetFloorCount() == other.GetFloorCount()) {
        for (int index = 0; index < other.GetFloorCount(); ++index)
            mergeFloor(working.Floors[index], other.Floors[index]);
    } else {
        mergeFloor(working.GetCurrentFloor(), other.GetCurrentFloor());
    }

    const CVxRect walls = working.GetWallsBounds();
    working.Width = walls.right;
    working.Height = walls.bottom;
    CVxRect both;
    both.Union(workingExtent, otherExtent);
    working.SpaceAround = {std::max(0.0, -both.left), std::max(0.0, -both.top),
                           std::max(0.0, both.right - working.Width), std::max(0.0, both.bottom - working.Height)};
    working.KeepPartsInPlan();
}

CVxIntPoint CVxMergePreviewMap::ToPixel(const CVxPoint& point, const CVxPoint& shift) const
{
    return {ClampToInt(kMargin + (shift.x + point.x - Bounds.left) / Scale + Centring.x),
            ClampToInt(kMargin + (shift.y + point.y - Bounds.top) / Scale + Centring.y)};
}

std::optional<CVxMergePreviewMap> MapMergePreview(const CVxRect& openBounds, const CVxRect* otherBounds, int width,
                                                  int height)
{
    CVxMergePreviewMap map;
    map.Bounds = openBounds;
    if (otherBounds)
        map.Bounds.Union(openBounds, *otherBounds);
    const double roomX = width - 2.0 * CVxMergePreviewMap::kMargin;
    const double roomY = height - 2.0 * CVxMergePreviewMap::kMargin;
    map.Scale = std::max(map.Bounds.Width() / roomX, map.Bounds.Height() / roomY);
    if (roomX < 1 || roomY < 1 || !(map.Scale > 0) || !std::isfinite(map.Scale))
        return std::nullopt;
    map.Centring = {ClampToInt((roomX - map.Bounds.Width() / map.Scale) * 0.5),
                    ClampToInt((roomY - map.Bounds.Height() / map.Scale) * 0.5)};
    return map;
}
