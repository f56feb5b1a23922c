#pragma once

#include <vector>

class CVxFloor;

[[nodiscard]] int GetRoomTemplateCount();

/// The shapes offered for a new room, in centimetres: a rectangle, four L shapes, four with a corner cut off and four
/// with a recess. Each floor has unplaced dimension lines captioned from "A" on, which carry the arguments of
/// CVxWallEditor::MoveRoomWall: `WallIndex` is the measured wall and `AppTag` the one that moves.
[[nodiscard]] std::vector<CVxFloor> BuildRoomTemplates();

/// Whether only a corner of that wall of the shape moves: true for the diagonal of a corner that is cut off.
[[nodiscard]] bool MovesCornerOnly(int shape, int movedWall);
