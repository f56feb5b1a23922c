#pragma once

#include "foundation/geometry/Polygon.h"

/// What the openings leave of a wall's elevation. Each of its polygons has the corners lower start, upper start, upper
/// end and lower end, and passes its reference on to its pieces.
[[nodiscard]] CVxPolygonList CutOpenings(const CVxPolygonList& elevation, std::vector<CVxRect> openings);
