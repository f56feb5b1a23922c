#pragma once

#include "engine/Warnings.h"
#include "engine/world/World.h"

#include <QOpenGLTexture>

#include <memory>

/// A picture in OpenGL's memory, with its alpha multiplied in.
struct CVxTexture {
    std::unique_ptr<QOpenGLTexture> Image; ///< Null when the picture could not be read.
    bool HasHoles = false;                 ///< Whether any pixel is less than opaque.
};

enum class EVxMipmaps { Without, With };

/// Decodes the pictures side by side and uploads them. A source without path and pixels gives an empty texture.
std::vector<CVxTexture> LoadTextures(const std::vector<CVxTextureSource>& sources, EVxMipmaps mipmaps,
                                     CVxWarnings& warnings);
