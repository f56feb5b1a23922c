#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/text/Units.h"

class CVxFloor;
struct CVxSymbolSubject;

/// Draws a library door, or the empty opening, that lies across a wall: the gap, the frame and the leaf.
/// Without a `floor` the GUI thread takes the colours of the open project's current one.
void DrawDoorSymbol(const CVxSymbolSubject& subject, int libObjId, EVxUnit unit, const CVxIntCorners& corners,
                    const CVxCorners& exactCorners, const CVxFloor* floor);
