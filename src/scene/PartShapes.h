#pragma once

#include "foundation/geometry/Polygon.h"
#include "foundation/text/String.h"

class CVxPart;

// Geometry in the unit cube that is written out because no prototype could fit it to the part.

/// The outline of a triangle or polygon in the unit square, without curves; empty when it has no area.
[[nodiscard]] CVxPolygon GetVrmlCrossSection(const CVxPart& part);
[[nodiscard]] CVxStringA MakeVrmlExtrusion(const CVxPolygon& crossSection, const CVxStringA& appearanceField);

/// A box, pyramid, wedge or roof prism whose tiles have the same size on all faces; empty for any other part and for
/// one without tiles.
[[nodiscard]] CVxStringA MakeVrmlTiledSolid(const CVxPart& part, const CVxPart* parent,
                                            const CVxStringA& appearanceField);
