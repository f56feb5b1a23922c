#pragma once

#include "engine/render/Programs.h"
#include "engine/render/Textures.h"

/// Draws the sky and ground colours, with the sky box over them, wherever nothing has been drawn yet.
class CVxSkyRenderer {
public:
    CVxSkyRenderer(const CVxSky& sky, CVxWarnings& warnings);

    void Draw(const CVxCamera& camera, const QMatrix4x4& projection, CVxPrograms& programs) const;

private:
    /// The pictures by `CVxSky::EFace`, and after them the colours by the height of a direction.
    std::vector<CVxTexture> m_textures;
};
