#pragma once

#include "engine/render/Culler.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SkyRenderer.h"
#include "engine/render/TrianglePicker.h"

#include <QOpenGLBuffer>

/// Everything about a picture that is not in the world.
struct CVxFrame {
    CVxCamera Camera;
    QSize Size;
    /// Framebuffer pixels along each side of a pixel of the frame.
    int Scale = 1;
    /// Only the columns from this one on are drawn, and what cannot show in them is left out; 0 for all columns.
    int FirstColumn = 0;
    int Columns = 0;
    bool HasHeadlight = false;
    bool HasSoftShadows = false;
    bool CullsHidden = false;
    bool HasBackground = true;
};

/// Draws one world. It is made, used and destroyed with the same OpenGL context current.
class CVxRenderer : private QOpenGLFunctions {
public:
    /// Without `picker` the renderer makes its own.
    CVxRenderer(const CVxWorld& world, CVxPrograms& programs, CVxWarnings& warnings,
                std::shared_ptr<const CVxTrianglePicker> picker = {});

    /// Draws into the bound framebuffer, with the alpha multiplied in.
    void Draw(const CVxFrame& frame);

    const std::shared_ptr<const CVxTrianglePicker>& Picker() const { return m_picker; }

    /// The triangles of the last picture that went to OpenGL.
    size_t DrawnTriangles() const { return m_drawnTriangles; }

private:
    using PatchList = std::vector<const CVxPatch*>;

    /// Binds a program for patches with the given options and sets what they have in common.
    using ProgramSetup = std::function<QOpenGLShaderProgram&(EVxProgramOptions)>;

    struct CVisible {
        PatchList Opaque;
        PatchList Blended; ///< From far to near.
        CVxCuller::CDepths Depths{kFarAway, 0};
    };

    enum class EPass { Picture, Shadows };

    /// A stretch of the index buffer that is all drawn like one patch.
    struct CBatch {
        const CVxPatch* Patch = nullptr;
        size_t FirstIndex = 0;
        size_t IndexCount = 0;
    };

    void OrderPatches();
    CVisible FindVisible(const CVxFrame& frame);
    CVxBox TurningBounds(const CVxPatch& patch) const;
    void DrawShadowCasters(const QMatrix4x4& toClip);
    QOpenGLShaderProgram& BindSurfaceProgram(const CVxFrame& frame, const QMatrix4x4& toClip,
                                             EVxProgramOptions options);
    void DrawPatches(const PatchList& patches, EPass pass, const QVector3D& eye, const ProgramSetup& setUp);
    std::vector<CBatch> UploadBatches(const PatchList& patches, EPass pass, const QVector3D& eye);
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
    std::shared_ptr<const CVxTrianglePicker> m_picker;
    PatchList m_drawOrder;
    QOpenGLBuffer m_vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer m_indexBuffer{QOpenGLBuffer::IndexBuffer};
    std::vector<uint32_t> m_indices;
    size_t m_drawnTriangles = 0;
    std::vector<std::pair<float, const CVxPatch*>> m_opaqueByDepth;
};
