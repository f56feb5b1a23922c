#include "support/WallPlans.h"

#include "model/rooms/WallCleanup.h"

CVxWall& AddCentredWall(CVxRoomWalls& walls, const CVxPoint& from, const CVxPoint& to)
{
    CVxWall& wall = walls.AddWall();
    wall.Set(from.x, from.y, to.x, to.y, EVxWallAlignment::Centre, 10, 265, 265);
    return wall;
}

void BendWall(CVxWall& wall, const CVxPoint& first, const CVxPoint& second)
{
    wall.Curved = true;
    wall.SetCurveControlPoints(&first, &second);
}

CVxFloor MakeOneRoomFloor()
{
    CVxFloor floor;
    floor.Walls.SetRectangle(500, 300, 10, 265);
    return floor;
}

CVxFloor MakeTwoRoomFloor()
{
    CVxFloor floor = MakeOneRoomFloor();
    AddCentredWall(floor.Walls, {200, 0}, {200, 300});
    CVxRoomModel rooms = TraceFloor(floor);
    SplitWallsAtJunctions(floor, rooms, true);
    return floor;
}

CVxRoomModel TraceFloor(CVxFloor& floor)
{
    floor.Walls.UpdateCorners();
    CVxRoomModel rooms;
    rooms.Rebuild(floor, EVxUnit::Centimetre);
    return rooms;
}
