#include "model/floor/Floor.h"

#include "model/ModelContext.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"

#include <algorithm>

namespace {

CVxRoomModel TraceRooms(CVxFloor& floor, EVxUnit moldingUnit)
{
    floor.Walls.UpdateCorners();
    CVxRoomModel rooms;
    rooms.Rebuild(floor, moldingUnit);
    return rooms;
}

[[nodiscard]] EVxUnit GetOpenProjectUnit()
{
    return GetModelContext().GetProject().Unit;
}

/// Keys the room definitions on the walls where they now stand.
void FinishTransformation(CVxFloor& floor, const CVxRoomModel& transformedRooms)
{
    floor.FloorPlanDef = CVxFloorPlanDef(transformedRooms);
    floor.Walls.UpdateCorners();
    floor.InvalidateCorners();
}

void MoveToRounded(CVxPart& part, const CVxPoint& position)
{
    const CVxPoint rounded = RoundPosition(position);
    part.PosX = rounded.x;
    part.PosY = rounded.y;
}

/// From the part's position to the corner opposite.
[[nodiscard]] CVxPoint GetDiagonal(const CVxPart& part, double depth)
{
    return CVxPoint(part.Width, depth).Rotated(part.Rotation);
}

void MirrorPart(CVxPart& part, bool vertical)
{
    const bool isDoor = part.Type == EVxPartType::Door;
    const CVxPoint diagonal = GetDiagonal(part, isDoor ? part.Width : part.Height);
    if (vertical)
        part.PosY = -part.PosY - diagonal.y;
    else
        part.PosX = -part.PosX - diagonal.x;
    part.InvalidateCorners();
    part.SetRotation(part.GetMirroredRotation(vertical));
    part.MirrorContent(vertical);
}

} // namespace

void CVxFloor::Shift(double dx, double dy, double dz)
{
    CVxRoomModel rooms = TraceRooms(*this, GetOpenProjectUnit());
    for (CVxPart& part : Parts) {
        MoveToRounded(part, {part.PosX + dx, part.PosY + dy});
        part.PosZ += dz;
        GetModelContext().GetProject().RoundLength(part.PosZ, EVxRoundKind::Size);
    }
    for (CVxWall& wall : Walls.Walls)
        wall.Offset(dx, dy);
    for (CVxWallHole& hole : Walls.Holes)
        hole.Offset(dx, dy);
    Walls.IsDefaultRectangle = false;
    LocalCoords.Shift(dx, dy);
    BkgScanRect.Offset(dx, dy);
    Annotations.Shift(dx, dy);
    rooms.Offset(dx, dy);
    FinishTransformation(*this, rooms);
}

void CVxFloor::Scale(double sx, double sy, double sz, bool contentOnly, bool scaleTextures)
{
    CVxRoomModel rooms = TraceRooms(*this, GetOpenProjectUnit());
    for (CVxPart& part : Parts)
        part.Scale(sx, sy, sz, scaleTextures);
    for (CVxWall& wall : Walls.Walls)
        wall.Scale(sx, sy, sz);
    for (CVxWallHole& hole : Walls.Holes)
        hole.Scale(sx, sy);
    // Shrunk below the precision of the file, which would leave them out when it is read.
    Walls.Walls.erase(std::remove_if(Walls.Walls.begin(), Walls.Walls.end(),
                                     [](const CVxWall& wall) { return !wall.HasUsableEnds(); }),
                      Walls.Walls.end());
    Walls.Holes.erase(
        std::remove_if(Walls.Holes.begin(), Walls.Holes.end(), [](const CVxWallHole& hole) { return !hole.HasArea(); }),
        Walls.Holes.end());
    LocalCoords.Scale(sx, sy);
    BkgScanRect.Scale(sx, sy);
    Annotations.Scale(sx, sy);
    if (!contentOnly) {
        WallThickness = RoundToHundredths(WallThickness * sx);
        WallZHeight = RoundToHundredths(WallZHeight * sz);
        FloorThickness = RoundToHundredths(FloorThickness * sz);
    }
    if (scaleTextures) {
        for (CVxAppearance* appearance : {&FloorAppear, &CeilingAppear, &Walls3DAppear, &WallExtAppear})
            appearance->ScaleTexture(sx, sy);
        for (CVxAppearance& side : Walls.Appearances)
            side.ScaleTexture(sx, sy);
    }
    rooms.Scale(sx, sy, sz, scaleTextures);
    FinishTransformation(*this, rooms);
}

void CVxFloor::Rotate(int degrees)
{
    CVxRoomModel rooms = TraceRooms(*this, GetOpenProjectUnit());
    for (CVxPart& part : Parts) {
        part.Rotation = NormalizeAngle(part.Rotation + degrees);
        MoveToRounded(part, CVxPoint(part.PosX, part.PosY).Rotated(degrees));
    }
    for (CVxWall& wall : Walls.Walls)
        wall.Rotate(degrees);
    for (CVxWallHole& hole : Walls.Holes)
        hole.Rotate(degrees);
    LocalCoords.Rotate(degrees);
    Annotations.Rotate(degrees);
    rooms.Rotate(degrees);
    FinishTransformation(*this, rooms);
}

void CVxFloor::Mirror(bool vertical)
{
    CVxRoomModel rooms = TraceRooms(*this, CVxRoomModel::kNoUnit);
    for (CVxPart& part : Parts) {
        if (part.Used)
            MirrorPart(part, vertical);
    }
    for (CVxWall& wall : Walls.Walls)
        wall.Mirror(vertical);
    for (CVxWallHole& hole : Walls.Holes)
        hole.Mirror(vertical);
    const CVxPoint flip = GetMirrorFactors(vertical);
    LocalCoords.Scale(flip.x, flip.y);
    Annotations.Scale(flip.x, flip.y);
    rooms.Mirror(vertical);
    FinishTransformation(*this, rooms);
}
