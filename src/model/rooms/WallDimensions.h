#pragma once

#include <cstdint>
#include <vector>

// Dimension lines and angle objects that are bound to a wall and follow it. Nothing here records an undo step or
// repaints, and a part whose wall does not exist is left alone.

class CVxFloor;
class CVxPart;
class CVxRoomModel;
class CVxString;
struct CVxRect;

/// Stands for the measured length in a caption.
inline constexpr char kLengthCaption[] = "~";

/// Appends an unplaced line that is 25 pixels wide at `scale`, and returns its slot.
int CreateWallDimensionLine(CVxFloor& floor, const CVxString& caption, int wallIndex, int tag, double scale);
/// Appends an unplaced angle object and returns its slot.
int CreateWallAngle(CVxFloor& floor, const CVxString& caption, int wallIndex, int tag);

/// `nearSide` puts the line next to the wall's stored line rather than beyond its body;
/// `alongRoom` measures the face towards a room rather than the wall.
void PlaceWallDimensionLine(CVxPart& part, const CVxFloor& floor, const CVxRoomModel& rooms, bool nearSide,
                            bool alongRoom);
/// Shows the wall's slope; the slot is out of use while the wall is level or upright.
void PlaceWallAngle(CVxPart& part, const CVxFloor& floor, const CVxRoomModel& rooms);
/// Places all bound parts of the floor again.
void UpdateWallDimensionLines(CVxFloor& floor, const CVxRoomModel& rooms, bool nearSide, bool alongRoom);

/// White over a dark floor, else black. Returns the colour.
uint32_t SetDimensionColorsByRoom(CVxPart& part, const CVxRoomModel& rooms);

/// `withOpenings` adds a row of partial dimensions between the wall's doors and windows.
void CreateWallDimension(CVxFloor& floor, const CVxRoomModel& rooms, int wallIndex, double scale, bool withOpenings);

/// CVxPart::GetWallOpening of every object that sits on the wall.
[[nodiscard]] std::vector<CVxRect> GetOpeningsOfWall(const CVxFloor& floor, int wallIndex);

/// The first slot with this caption, whether in use or not; -1 when there is none.
[[nodiscard]] int FindPartByCaption(const CVxFloor& floor, const CVxString& caption);
