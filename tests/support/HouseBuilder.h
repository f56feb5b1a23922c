#pragma once

#include "model/project/Project.h"

// Small houses for tests, in centimetres. Walls are 10 thick, 265 high and centred on their lines.

/// The caller splits walls at their junctions, as the wall editor does, and ends with Walls.UpdateCorners.
CVxWall& AddStraightWall(CVxFloor& floor, const CVxPoint& from, const CVxPoint& to);
/// Replaces the walls by a closed run through the corners.
void SetWallOutline(CVxFloor& floor, const std::vector<CVxPoint>& corners);
/// Names the room around the point and colours its floor.
void DefineRoomAt(CVxFloor& floor, const CVxPoint& point, const CVxString& name, uint32_t floorColor);
/// Empty outside the rooms.
CVxString GetRoomNameAt(const CVxFloor& floor, const CVxPoint& point);

/// A part in use that fills the rectangle, for CVxFloor::AddPart.
CVxPart MakePart(EVxPartType type, const CVxRect& place, const CVxString& caption = {});
/// The same for a built-in library object, with its payload if it has one.
CVxPart MakeLibraryPart(int libObjId, const CVxRect& place, const CVxString& caption = {});

/// One empty floor of 500 x 300, parted at x = 200 into "Kitchen" and "Living room".
CVxProject MakeTwoRoomFlat();

/// The slots of the lower floor of MakeFurnishedHouse.
namespace HousePart {
enum { kDoor, kWindow, kBox, kLabel, kStairs };
}

/// That flat with a door in its bottom wall, a window in its top wall, a box at (250, 100), a label and stairs,
/// under a second floor of one "Bedroom" with a bed. It has one viewpoint, and refers to no file.
CVxProject MakeFurnishedHouse();

/// The text of a plain save, for comparing whole projects.
QByteArray GetProjectText(CVxProject project);
/// The first line where two such texts differ, with both forms of it, or nothing.
std::string FirstDifferingLine(const QByteArray& before, const QByteArray& after);
/// Fails the test when the text is no project.
CVxProject LoadProjectText(const QByteArray& text, EVxLoadFlags flags = {});
