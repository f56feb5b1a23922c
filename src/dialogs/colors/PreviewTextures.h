#pragma once

#include "foundation/graphics/Appearance.h"

#include <unordered_map>

/// The textures that a dialog has shown. They stay loaded, each with a small copy, because its previews are painted
/// anew at every step of a drag.
class CVxPreviewTextures {
public:
    /// Null when the file cannot be read.
    CVxBitmapRef Get(const CVxString& path) { return Load(path).Whole; }
    /// A small form of the picture of a tiled or tinted appearance, which is not written to a file; else null.
    CVxBitmapRef PaintFill(CVxAppearance appearance);

private:
    struct Texture {
        CVxBitmapRef Whole;
        CVxBitmapRef Small;
    };

    const Texture& Load(const CVxString& path);

    std::unordered_map<CVxString, Texture> m_textures;
};
