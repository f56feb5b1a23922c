#pragma once

#include "foundation/graphics/Appearance.h"

class CVxPart;
class CVxVrmlContext;

/// Red, green and blue from 0 to 1, times `factor`.
[[nodiscard]] CVxStringA FormatVrmlColor(uint32_t color, double factor = 1);
/// The diffuse and emissive fields of a Material; the share `glow` of the colour shows whatever the light.
[[nodiscard]] CVxStringA FormatVrmlLighting(uint32_t color, double glow);

// A node is written in full at its first use in a scene and by name afterwards, so every text made here has to be
// written, and in the order in which it was made.

/// An ImageTexture node; empty when the appearance has no picture.
CVxStringA MakeVrmlTexture(const CVxAppearance& appearance, bool allowTiling, CVxVrmlContext& context);
[[nodiscard]] CVxStringA MakeVrmlWhiteMaterial();
[[nodiscard]] CVxStringA MakeVrmlWhiteWallMaterial();
/// The field that gives a model a box to collide with.
[[nodiscard]] CVxStringA MakeVrmlBBoxRectProxy();

/// An Appearance node with the material values of `part`. A tiled texture is laid out over `width` by `height`, and
/// only that form can go without a name (`noDef`). `name` receives the node's name if it has one.
CVxStringA MakeVrmlAppearance(const CVxPart& part, const CVxAppearance& appearance, bool noDef, CVxVrmlContext& context,
                              double width, double height, CVxStringA* name = nullptr, uint32_t* color = nullptr);

enum class EVxVrmlFaces { Fill = 1, Front = 2, Both = 3 };

/// The field "appearance", followed by "appearanceFront" when both are asked of a part that has a front.
/// A size of 0 stands for the part's own.
CVxStringA MakeVrmlAppearanceField(const CVxPart& part, CVxVrmlContext& context, double width, double height,
                                   EVxVrmlFaces faces);
/// The Appearance node of a wall side without a texture.
[[nodiscard]] CVxStringA MakeVrmlWallColorAppearance(const CVxColorTexture& layer);
/// Prepares an appearance field for several shapes: `first` names the node and `later` refers to it.
void MakeVrmlAppearanceDefUse(const CVxStringA& field, CVxStringA& first, CVxStringA& later);

struct CVxVrmlFaceFields {
    CVxStringA Fill;
    CVxStringA Front;
};

/// Takes the text of MakeVrmlAppearanceField apart into two "appearance" fields; without a front they are the same.
[[nodiscard]] CVxVrmlFaceFields SplitVrmlAppearanceField(const CVxStringA& field);
