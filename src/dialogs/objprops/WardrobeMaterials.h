#pragma once

#include "foundation/graphics/MaterialList.h"
#include "foundation/text/Units.h"

/// The groups of materials that the wardrobe page offers.
enum class EVxWardrobeMaterials { Lamino, Glass, Mirror, Corpus };

/// The decors are textures 1 m wide, given in `unit`.
[[nodiscard]] CVxMaterialList MakeWardrobeMaterials(EVxWardrobeMaterials group, EVxUnit unit);
