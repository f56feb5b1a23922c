#pragma once

#include "foundation/geometry/Polygon.h"

class CVxFloor;
class CVxVrmlContext;
struct CVxMoldingDef;

/// Writes a moulding from the height `base` upwards, on the right of those edges of the polygons that are tagged with a
/// wall, with gaps at the walls' openings. The floor must have been through IndexWallParts.
void WriteVrmlMolding(const CVxMoldingDef& molding, double base, CVxVrmlContext& context,
                      const CVxPolygonList& polygons, const CVxFloor& floor);
