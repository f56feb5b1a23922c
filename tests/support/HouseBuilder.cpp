#include "support/HouseBuilder.h"

#include "model/rooms/RoomModel.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

CVxPart MakeWallPart(EVxPartType type, const CVxRect& place, double posZ, double zHeight)
{
    CVxPart part = MakePart(type, place);
    part.SnapsToWall = true;
    part.FrontColorEnable = part.IsOfKind(EVxPartKind::AlwaysHasFront);
    part.PosZ = posZ;
    part.ZHeight = zHeight;
    return part;
}

} // namespace

CVxWall& AddStraightWall(CVxFloor& floor, const CVxPoint& from, const CVxPoint& to)
{
    CVxWall& wall = floor.Walls.AddWall();
    wall.Set(from.x, from.y, to.x, to.y, EVxWallAlignment::Centre, CVxFloor::kDefaultWallThickness,
             CVxFloor::kDefaultWallHeight, CVxFloor::kDefaultWallHeight);
    return wall;
}

void SetWallOutline(CVxFloor& floor, const std::vector<CVxPoint>& corners)
{
    floor.Walls.Walls.clear();
    floor.Walls.IsDefaultRectangle = false;
    for (size_t i = 0; i < corners.size(); ++i)
        AddStraightWall(floor, corners[i], corners[(i + 1) % corners.size()]);
    floor.Walls.UpdateCorners();
}

void DefineRoomAt(CVxFloor& floor, const CVxPoint& point, const CVxString& name, uint32_t floorColor)
{
    CVxRoomModel model;
    model.Rebuild(floor, EVxUnit::Centimetre);
    const int index = model.FindRoomAt(point);
    ASSERT_GE(index, 0) << "No room for " << name;
    model.Rooms[index].Name = name;
    model.Rooms[index].FloorAppear.Main.Color = floorColor;
    floor.FloorPlanDef = CVxFloorPlanDef(model);
}

CVxString GetRoomNameAt(const CVxFloor& floor, const CVxPoint& point)
{
    CVxRoomModel model;
    model.Rebuild(floor);
    const int index = model.FindRoomAt(point);
    return index < 0 ? CVxString() : model.Rooms[index].Name;
}

CVxPart MakePart(EVxPartType type, const CVxRect& place, const CVxString& caption)
{
    CVxPart part;
    part.Used = true;
    part.Type = type;
    part.SetPlanRect(place);
    part.Caption = caption;
    return part;
}

CVxPart MakeLibraryPart(int libObjId, const CVxRect& place, const CVxString& caption)
{
    RegisterPartPayloads();
    CVxPart part = MakePart(EVxPartType::LibraryObject, place, caption);
    part.LibObjID = libObjId;
    part.Payload = CVxPartPayload::CreateById(libObjId);
    return part;
}

CVxProject MakeTwoRoomFlat()
{
    CVxProject project;
    CVxFloor& floor = project.GetCurrentFloor();
    SetWallOutline(floor, {{0, 0}, {200, 0}, {500, 0}, {500, 300}, {200, 300}, {0, 300}});
    AddStraightWall(floor, {200, 0}, {200, 300});
    floor.Walls.UpdateCorners();
    DefineRoomAt(floor, {100, 150}, "Kitchen", 0xE0E0C0);
    DefineRoomAt(floor, {350, 150}, "Living room", 0xA0D0F0);
    return project;
}

CVxProject MakeFurnishedHouse()
{
    CVxProject project = MakeTwoRoomFlat();
    CVxFloor& lower = project.GetCurrentFloor();
    lower.AddPart(MakeWallPart(EVxPartType::Door, {60, 292, 140, 295}, 0, 200));
    lower.AddPart(MakeWallPart(EVxPartType::Window, {300, -5, 420, 5}, 90, 120));
    lower.AddPart(MakeLibraryPart(LibObj::kBox, {250, 100, 330, 160}, "Box"));
    lower.AddPart(MakePart(EVxPartType::Label, {40, 40, 120, 60}, "Label"));
    lower.AddPart(MakeLibraryPart(LibObj::kStairs, {405, 60, 495, 290}, "Stairs"));

    CVxFloor& upper = project.InsertFloor(1, CVxFloor());
    SetWallOutline(upper, {{0, 0}, {500, 0}, {500, 300}, {0, 300}});
    DefineRoomAt(upper, {250, 150}, "Bedroom", 0xC0E0C0);
    upper.AddPart(MakePart(EVxPartType::Rectangle, {20, 20, 180, 220}, "Bed"));

    project.Viewpoints.Items.emplace_back(CVxPoint(100, 250), 45, 0, true, EVxViewpointMode::Walk, 0, "Entrance");
    project.UpdateWallSnapping();
    return project;
}

QByteArray GetProjectText(CVxProject project)
{
    const CVxTestFolder folder;
    EXPECT_TRUE(project.SaveToFile(folder.Path("plain.vnp"), false));
    return ReadFileBytes(folder.Path("plain.vnp"));
}

std::string FirstDifferingLine(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> was = before.split('\n');
    const QList<QByteArray> is = after.split('\n');
    for (int line = 0; line < std::max(was.size(), is.size()); ++line) {
        if (was.value(line) != is.value(line))
            return "line " + std::to_string(line + 1) + ": " + was.value(line).trimmed().toStdString() + " -> " +
                   is.value(line).trimmed().toStdString();
    }
    return {};
}

CVxProject LoadProjectText(const QByteArray& text, EVxLoadFlags flags)
{
    RegisterPartPayloads();
    const CVxTestFolder folder;
    CVxProject project;
    EXPECT_TRUE(project.LoadFromFile(folder.Write("text.vnp", text), false, flags));
    project.RecalcWalls();
    return project;
}
