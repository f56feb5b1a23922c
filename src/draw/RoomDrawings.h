#pragma once

#include "foundation/geometry/Polygon.h"
#include "foundation/text/Units.h"

class CVxDC;
class CVxProject;
class CVxRoom;
class CVxRoomModel;

// The pictures of the rooms dialog. `rooms` is the model of the project's current floor. A record index counts its
// rooms and then its outer outlines; a side is one of a record's `RunNumbers`, or -1 for none.

/// Null for an index that names nothing.
[[nodiscard]] const CVxRoom* FindRoomRecord(const CVxRoomModel& rooms, int index);

/// The floor with the name and area of its rooms. The chosen record is outlined, with an arrow at its chosen side;
/// the marked side gets a dot.
void DrawRoomsPlan(CVxDC& dc, const CVxProject& project, const CVxRoomModel& rooms, int chosenRecord, int chosenSide,
                   EVxUnit areaUnit, int originX, int originY, double zoom, int markedRecord = -1, int markedSide = -1);

/// The walls of a record unrolled side by side, centred in an area of that size, with mouldings, doors and windows.
/// `pieces` receives the place of each edge: bottom left, bottom right, top right, top left. Without `opaqueOpenings`
/// the shaded panel shows through an empty wall opening.
void DrawRoomElevation(CVxDC& dc, const CVxProject& project, const CVxRoomModel& rooms, int record, int highlightedSide,
                       int width, int height, CVxPolygonList& pieces, bool opaqueOpenings = false);

/// What points out a room or one of its sides in both pictures.
inline constexpr uint32_t kRoomHighlightColor = 0x0000FF;
