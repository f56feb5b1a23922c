#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/graphics/Appearance.h"

class CVxVrmlContext;

// The Appearance nodes of walls and rooms. Tiled surfaces measure both texture coordinates in their own width.

/// `face` is the rectangle that the texture coordinates span. `offset` shifts the tiles along the wall, so that they
/// run on from one face to the next.
CVxStringA MakeVrmlWallSideAppearance(const CVxAppearance& appearance, const CVxRect& face, double offset,
                                      CVxVrmlContext& context);

struct CVxSurfaceLook {
    CVxStringA Node;
    bool Tiled = false; ///< The surface needs texture coordinates.
};

/// For a floor, ceiling or slab. Without `shaded` a plain colour shows as on the plan, whatever the light.
CVxSurfaceLook MakeVrmlSurfaceAppearance(const CVxAppearance& appearance, double width, bool shaded,
                                         CVxVrmlContext& context);
