#pragma once

#include "foundation/geometry/Point.h"

#include <vector>

// Brings the stored walls in line with the graph of `rooms`, which must have been built from the floor. Wall indices
// held elsewhere are not adjusted. With `rebuild`, a change is followed by new outlines, rooms and view data.

class CVxFloor;
class CVxRoomModel;

/// Makes one wall of each edge of the graph and removes the walls without length. True when anything changed.
bool SplitWallsAtJunctions(CVxFloor& floor, CVxRoomModel& rooms, bool rebuild);

/// Joins alike walls that continue each other, at the vertices with `edgeCount` edges (any number when below 1)
/// that are among `points` (all when null). True when a wall was absorbed.
bool MergeCollinearWalls(CVxFloor& floor, CVxRoomModel& rooms, bool rebuild, int edgeCount = 0,
                         const std::vector<CVxPoint>* points = nullptr);

/// By their start, top to bottom and left to right.
void SortWalls(CVxFloor& floor, CVxRoomModel& rooms, bool rebuild);

/// Traces the rooms again in the open project's unit, and lets the document bring its view up to date.
void RebuildAfterWallChange(const CVxFloor& floor, CVxRoomModel& rooms);
