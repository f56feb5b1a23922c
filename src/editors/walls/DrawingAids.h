#pragma once

#include "foundation/geometry/Point.h"

#include <vector>

class CVxFloor;
class CVxPart;
class CVxProject;
class CVxRoomModel;

/// The dimension lines and angles that accompany the pointer in the wall editor. They are ordinary objects in the last
/// slots of the current floor, so they must be removed before anything copies, changes or leaves that floor.
/// Each Show function replaces what was shown before.
class CVxDrawingAids {
public:
    /// False when none were shown.
    bool Remove(CVxFloor& floor);

    /// The lengths of these walls, and the slope of a single one.
    void ShowWallDimensions(CVxProject& project, const CVxRoomModel& rooms, const std::vector<int>& walls);
    /// The distances from the point to both ends of the wall.
    void ShowWallPositionDimensions(CVxProject& project, const CVxRoomModel& rooms, int wall, const CVxPoint& point);
    /// The sides of the rectangle between two points, along its edges through `from`.
    void ShowExtent(CVxProject& project, const CVxPoint& from, const CVxPoint& to);
    /// Adds the angle between a new wall and the wall on which it starts, or the horizontal for -1.
    void AddAngle(CVxFloor& floor, const CVxPoint& from, const CVxPoint& to, int baseWall);

private:
    CVxPart& AddLine(CVxProject& project, const char* caption, int wall);
    CVxPart& AddAnglePart(CVxFloor& floor, int wall);

    std::vector<int> m_slots;
};
