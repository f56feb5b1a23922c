#include "editors/walls/DrawingAids.h"

#include "core/SelectedParts.h"
#include "model/project/Project.h"
#include "model/rooms/WallDimensions.h"

bool CVxDrawingAids::Remove(CVxFloor& floor)
{
    if (m_slots.empty())
        return false;
    CVxPartSlots& parts = floor.Parts;
    for (const int slot : m_slots) {
        if (CVxPart* part = parts.GetUsed(slot))
            part->Used = false;
    }
    while (parts.GetSlotCount() > m_slots.front() && !parts.back().Used)
        parts.pop_back();
    m_slots.clear();
    return true;
}

void CVxDrawingAids::ShowWallDimensions(CVxProject& project, const CVxRoomModel& rooms, const std::vector<int>& walls)
{
    CVxFloor& floor = project.GetCurrentFloor();
    Remove(floor);
    for (const int wall : walls)
        PlaceWallDimensionLine(AddLine(project, kLengthCaption, wall), floor, rooms, true, true);
    if (walls.size() == 1)
        PlaceWallAngle(AddAnglePart(floor, walls.front()), floor, rooms);
}

void CVxDrawingAids::ShowWallPositionDimensions(CVxProject& project, const CVxRoomModel& rooms, int wall,
                                                const CVxPoint& point)
{
    CVxFloor& floor = project.GetCurrentFloor();
    Remove(floor);
    PlaceWallDimensionLine(AddLine(project, kLengthCaption, wall), floor, rooms, true, true);
    CVxPart& second = AddLine(project, kLengthCaption, wall);
    CVxPart& first = floor.Parts[m_slots.front()];

    const CVxPoint start(first.PosX, first.PosY);
    const CVxPoint along = CVxPoint(0, 1).Rotated(first.Rotation);
    const CVxPoint end = start + along * first.Height;
    const CVxPoint joint = start + along * (RoundPosition(point) - start).Dot(along);
    first.Height = start.DistanceTo(joint);
    first.InvalidateCorners();
    second = first;
    second.Height = joint.DistanceTo(end);
    MovePartTo(second, joint);
}

void CVxDrawingAids::ShowExtent(CVxProject& project, const CVxPoint& from, const CVxPoint& to)
{
    Remove(project.GetCurrentFloor());
    const CVxPoint way = to - from;
    // A line's width extends to one side of its position, which must be the outside of the rectangle.
    const auto add = [&](const char* caption, double length, double rotation, const CVxPoint& outwards) {
        CVxPart& line = AddLine(project, caption, -1);
        line.Height = std::abs(length);
        line.Rotation = rotation;
        line.Used = line.Height > 0;
        MovePartTo(line, from + outwards * line.Width);
    };
    if (way.x > 0)
        add("x: ~", way.x, 270, CVxPoint(0, way.y < 0 ? 1 : 0));
    else
        add("x: ~", way.x, 90, CVxPoint(0, way.y > 0 ? -1 : 0));
    if (way.y > 0)
        add("y: ~", way.y, 0, CVxPoint(way.x > 0 ? -1 : 0, 0));
    else
        add("y: ~", way.y, 180, CVxPoint(way.x < 0 ? 1 : 0, 0));
}

void CVxDrawingAids::AddAngle(CVxFloor& floor, const CVxPoint& from, const CVxPoint& to, int baseWall)
{
    CVxPoint reference(to.x, from.y);
    if (floor.Walls.HasWall(baseWall)) {
        const CVxWall& wall = floor.Walls.Walls[baseWall];
        reference = from + ((wall.To == from ? wall.From : wall.To) - from).Normalized() * from.DistanceTo(to);
    }
    if (reference == from || to == from)
        return;
    CVxPart& angle = AddAnglePart(floor, baseWall);
    angle.SetAngleFromPoints(from, reference, to, EVxAngleArm::None, false);
    angle.Used = ClampToInt(std::abs(angle.Angle) + kGeometryTolerance) % 90 != 0;
}

CVxPart& CVxDrawingAids::AddLine(CVxProject& project, const char* caption, int wall)
{
    CVxFloor& floor = project.GetCurrentFloor();
    return floor.Parts[m_slots.emplace_back(CreateWallDimensionLine(floor, caption, wall, 0, project.BaseZoom))];
}

CVxPart& CVxDrawingAids::AddAnglePart(CVxFloor& floor, int wall)
{
    return floor.Parts[m_slots.emplace_back(CreateWallAngle(floor, kLengthCaption, wall, 0))];
}
