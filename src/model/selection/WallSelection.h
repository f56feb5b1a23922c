#pragma once

#include "model/selection/SelectionHolder.h"

class CVxFloor;
class CVxRoomModel;

/// The handles of the wall editor, which applies their drags itself.
class CVxWallSelection : public CVxSelectionHolder {
public:
    /// First one handle for each vertex of `rooms`, with the same index; then those of the floor openings and of the
    /// curved walls.
    void UpdateHandles(const CVxFloor& floor, const CVxRoomModel& rooms, double zoom);
};
