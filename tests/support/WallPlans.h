#pragma once

#include "model/floor/Floor.h"
#include "model/rooms/RoomModel.h"

/// Appends a centred wall 10 thick and 265 high.
CVxWall& AddCentredWall(CVxRoomWalls& walls, const CVxPoint& from, const CVxPoint& to);

/// Bends the wall towards the two control points.
void BendWall(CVxWall& wall, const CVxPoint& first, const CVxPoint& second);

/// A floor with one clear room of 500 x 300 inside walls 10 thick: top, left, bottom, right.
CVxFloor MakeOneRoomFloor();

/// That room divided by a centred wall at x = 200, with all walls split at their junctions.
CVxFloor MakeTwoRoomFloor();

/// Updates the floor's joins and traces its rooms.
CVxRoomModel TraceFloor(CVxFloor& floor);
