#pragma once

#include "foundation/geometry/Point.h"

class CVxPart;
class CVxRoomWalls;
class CVxWall;

/// Whether the part is snapped to that wall or to another one of its straight run.
[[nodiscard]] bool IsPartOnRunOf(const CVxPart& part, const CVxRoomWalls& walls, const CVxWall& wall);

/// The corner of a snapped door at which its doorway begins, looking along the wall.
[[nodiscard]] CVxPoint GetDoorwayStart(const CVxPart& door);
