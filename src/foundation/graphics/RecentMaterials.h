#pragma once

#include "foundation/graphics/MaterialList.h"

// The materials that the colour picker offers as quick choices. The list lasts for one run; GUI thread only.

/// Records a use: `stamp` when the user has just chosen the material, `count` when it was found in the project.
/// A material whose colour is switched off is ignored.
void AddRecentMaterial(const CVxMaterialItem& item, bool stamp, bool count);
void AddRecentMaterialColor(uint32_t color, int transparency, const CVxString& texturePath, bool stamp, bool count);
void AddRecentMaterialColorTexture(const CVxColorTexture& layer, bool stamp, bool count);
void AddRecentMaterialAppearance(const CVxAppearance& appearance, bool stamp, bool count);

void ResetRecentMaterialCounts();
void ClearRecentMaterials();

/// Fills `target` with at most `count` materials: up to half by their last choice, newest first, then the most used.
void GetRecentMaterials(CVxMaterialList& target, int count);
