#pragma once

#include "engine/render/Culler.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SkyRenderer.h"

#include <QOpenGLBuffer>

/// Everything about a picture that is not in the world.
struct CVxFrame {
    CVxCamera Camera;
    QSize Size;
    bool HasHeadlight = false;
    bool HasSoftShadows = false;
    bool CullsHidden = false;
    bool HasBackground = true;
};

/// Draws one world. It is made, used and destroyed with the same OpenGL context current.
class CVxRenderer : private QOpenGLFunctions {
public:
    CVxRenderer(const CVxWorld& world, CVxPrograms& programs, CVxWarnings& warnings);

    /// Draws into the bound framebuffer, with the alpha multiplied in.
    void Draw(const CVxFrame& frame);

private:
    using PatchList = std::vector<const CVxPatch*>;

    /// Binds a program for patches with the given options and sets what they have in common.
    using ProgramSetup = std::function<QOpenGLShaderProgram&(EVxProgramOptions)>;

    struct CVisible {
        PatchList Opaque;
        PatchList Blended; ///< From far to near.
        CVxCuller::CDepths Depths{kFarAway, 0};
    };

    CVisible FindVisible(const CVxFrame& frame);
    CVxBox TurningBounds(const CVxPatch& patch) const;
    void DrawShadowCasters(const QMatrix4x4& toClip);
    QOpenGLShaderProgram& BindSurfaceProgram(const CVxFrame& frame, const QMatrix4x4& toClip,
                                             EVxProgramOptions options);
    void DrawPatches(const PatchList& patches, const QVector3D& eye, const ProgramSetup& setUp);
    void UploadIndices(const PatchList& patches);
    void EnableVertices();
    void DisableVertices();

    EVxProgramOptions OptionsOf(const CVxPatch& patch) const;
    bool IsBlended(const CVxPatch& patch) const;
    bool IsSunUp() const { return m_world.Sun && m_world.Sun->IsUp(); }

    const CVxWorld& m_world;
    CVxPrograms& m_programs;
    std::vector<CVxTexture> m_textures;
    std::optional<CVxSkyRenderer> m_sky;
    std::optional<CVxShadowMap> m_shadowMap;
    CVxCuller m_culler;
    PatchList m_drawOrder;
    QOpenGLBuffer m_vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer m_indexBuffer{QOpenGLBuffer::IndexBuffer};
    std::vector<uint32_t> m_indices;
};
