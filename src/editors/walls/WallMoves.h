#pragma once

#include "foundation/geometry/Rect.h"

#include <vector>

// Moves of walls together with their graph, which keeps the walls connected and lets the rooms follow without being
// traced again. Joins and room polygons are left to the caller.

class CVxFloor;
class CVxProject;
class CVxRoomModel;
class CVxRoomWalls;
class CVxWallEdge;
class CVxWallVertex;

/// Puts the vertex and the wall ends at it exactly on `target`. Answers the walls that have changed.
std::vector<int> MoveVertexTo(CVxRoomWalls& walls, CVxWallVertex& vertex, const CVxPoint& target);
/// The same, at the project's precision unless the target is where the vertex is. A coordinate within `snapDistance`
/// of a neighbour's takes that one.
std::vector<int> MoveControlPoint(CVxRoomWalls& walls, CVxWallVertex& vertex, CVxPoint target, double snapDistance = 0);

struct CVxWallMove {
    CVxPoint Residual; ///< By how much rounding has made the move longer than asked for.
    std::vector<int> StretchedWalls;
};

/// Moves the edge and those that continue it in a straight line. Where a unit is smaller than a pixel of the
/// `displayedScale`, level and upright walls move in whole pixels.
CVxWallMove MoveWallEdges(CVxRoomWalls& walls, const CVxWallEdge& edge, const CVxPoint& delta, double displayedScale);
/// To the right of the edge's direction.
CVxWallMove MoveWallPerpendicular(CVxRoomWalls& walls, const CVxWallEdge& edge, double distance, double displayedScale);

/// The index of the wall's first edge, or -1.
[[nodiscard]] int FindEdgeOfWall(const CVxRoomModel& rooms, int wallIndex);

/// Splits the wall at the parameter, with `point` as the joint. Nothing happens at its ends; false then.
bool SplitWallAt(CVxRoomWalls& walls, int wallIndex, double t, const CVxPoint& point);

/// Traces the floor's rooms and makes a wall of each edge. A room keeps its settings although the edge on which they
/// are keyed has been split or merged.
void RetraceWalls(CVxFloor& floor, CVxRoomModel& rooms, const CVxProject& project);

/// The plan ends where the bounds do. With `growSpace` the space around it makes room for negative coordinates. The
/// objects, away while the walls are edited, and the drawing aids are not looked at: the end of the editing makes room
/// for the objects.
void FitPlanToWallBounds(CVxProject& project, const CVxRect& bounds, bool growSpace);
