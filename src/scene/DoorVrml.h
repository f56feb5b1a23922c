#pragma once

#include "scene/PartPlacement.h"

class CVxRoomWalls;
class CVxVrmlContext;

/// Writes a door of any kind, open or closed, or a part of the type Window. Outside a group its frame follows.
void WriteVrmlDoorOrWindow(const CVxPart& part, CVxVrmlContext& context, const CVxRoomWalls& walls,
                           const CVxPartPlacement& placement);
