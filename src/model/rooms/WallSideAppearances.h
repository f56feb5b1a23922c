#pragma once

// Each side of a wall has its own appearance, and each room one for its walls. These functions connect the two.

struct CVxAppearance;
class CVxFloor;
class CVxRoom;
class CVxRoomModel;
class CVxRoomWalls;

/// Of the wall side that faces the room along this edge; -1 when it has none.
[[nodiscard]] int GetRoomWallSideAppearanceIndex(const CVxRoomWalls& walls, const CVxRoom& room, int edge);
/// Null when the side has none.
[[nodiscard]] const CVxAppearance* GetRoomWallSideAppearance(const CVxRoomWalls& walls, const CVxRoom& room, int edge);
void SetRoomWallSideAppearanceIndex(CVxRoomWalls& walls, const CVxRoom& room, int edge, int index);

/// Gives the room's wall appearance to the sides facing it that have none or still show `previous`.
void ApplyRoomWallAppearance(CVxFloor& floor, const CVxRoom& room, const CVxAppearance& previous);

/// For floors that know wall appearances only per room. Splits and sorts the walls.
void ConvertWallAppearancesFromRooms(CVxFloor& floor);

/// Gives every side that faces a record an appearance, and drops the unused ones from the table.
/// True when the floor had to be converted: wall indices have changed then, and `rooms` is rebuilt.
bool FillMissingWallSideAppearances(CVxFloor& floor, CVxRoomModel& rooms);
