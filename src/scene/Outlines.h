#pragma once

#include "foundation/geometry/Polygon.h"

/// The polygon with each curved edge cut into `steps` straight ones, which keep the edge's tag.
[[nodiscard]] CVxPolygon FlattenCurves(const CVxPolygon& polygon, int steps);

/// As seen on the plan, and so from above in the scene.
[[nodiscard]] bool IsAnticlockwise(const CVxPolygon& polygon);
