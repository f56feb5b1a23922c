#pragma once

#include "foundation/graphics/Appearance.h"

struct CVxTilePicture {
    CVxBitmapRef Bitmap;
    /// False when the bitmap is just a texture file as it is.
    bool IsGenerated = false;
};

/// Paints the tinted texture or tile pattern of an appearance afresh, and fills in a tile height of 0. There is no
/// bitmap for an appearance that is neither, for a tinted texture that does not load, or for tiles without an area.
/// `texture` takes the place of the main texture's file, for a quick preview from a small copy.
CVxTilePicture PaintTilePicture(CVxAppearance& appearance, const CVxBitmapRef& texture = nullptr);
