#pragma once

#include "foundation/geometry/Point.h"

class CVxPart;

/// Where a part stands in the scene or in its group: along the plan's axes, but in scene units.
struct CVxPartPlacement {
    CVxPoint3D Position;
    CVxPoint3D Size;       ///< Width, depth and height.
    double PlanFactor = 1; ///< Scene units per unit of the part's plan values.
    const CVxPart* Parent = nullptr;
};
