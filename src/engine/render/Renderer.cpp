#include "engine/render/Renderer.h"

namespace {

constexpr float kMinNearPlane = 0.04f;

/// The planes hug what is visible: the closer they are, the better surfaces that nearly touch are told apart.
QMatrix4x4 Projection(const CVxFrame& frame, const CVxCuller::CDepths& depths)
{
    const float far = std::max(depths.Far * 1.05f, 1.0f);
    const float near = std::clamp(depths.Near * 0.9f, kMinNearPlane, far / 2);
    const QSizeF half = frame.Camera.Aperture(frame.Size) * near;
    QMatrix4x4 projection;
    projection.frustum(-half.width(), half.width(), -half.height(), half.height(), near, far);
    return projection;
}

/// The lights that cast no shadows, in the form of the surface program's uniforms.
struct CVxLightUniforms {
    std::vector<QVector4D> Places;
    std::vector<QVector4D> Falloffs;
    std::vector<QVector3D> Colors;
    QVector3D Ambient;

    void Add(const CVxLight& light)
    {
        Places.push_back(light.IsDirectional ? QVector4D(-light.Direction, 0) : QVector4D(light.Location, 1));
        Falloffs.push_back(light.IsDirectional ? QVector4D(1, 0, 0, 2) : QVector4D(light.Attenuation, light.Radius));
        Colors.push_back(light.Color);
        Ambient += light.AmbientColor;
    }
};

CVxLight Headlight(const CVxCamera& camera)
{
    CVxLight light;
    light.Color = {1, 1, 1};
    light.IsDirectional = true;
    light.Direction = camera.Direction();
    return light;
}

/// The columns of a strip with a column more on either side: a linear filter that averages the strip's edge may
/// reach a little beyond it.
std::pair<int, int> StripColumns(const CVxFrame& frame)
{
    if (frame.Columns <= 0)
        return {0, frame.Size.width()};
    return {std::max(frame.FirstColumn - 1, 0), std::min(frame.FirstColumn + frame.Columns + 1, frame.Size.width())};
}

bool DrawAlike(const CVxPatch& a, const CVxPatch& b)
{
    return a.Texture == b.Texture && a.Billboard == b.Billboard && a.IsTranslucent == b.IsTranslucent;
}

} // namespace

CVxRenderer::CVxRenderer(const CVxWorld& world, CVxPrograms& programs, CVxWarnings& warnings,
                         std::shared_ptr<const CVxTrianglePicker> picker)
    : m_world(world),
      m_programs(programs),
      m_textures(LoadTextures(world.Textures, EVxMipmaps::With, warnings)),
      m_picker(picker ? std::move(picker) : std::make_shared<CVxTrianglePicker>(world))
{
    initializeOpenGLFunctions();
    if (world.Sky)
        m_sky.emplace(*world.Sky, warnings);
    if (world.Sun)
        m_shadowMap.emplace(world);

    OrderPatches();

    m_vertexBuffer.create();
    m_vertexBuffer.bind();
    glBufferData(GL_ARRAY_BUFFER, world.Vertices.size() * sizeof(CVxVertex), world.Vertices.data(), GL_STATIC_DRAW);
    m_vertexBuffer.release();
    m_indexBuffer.create();
    m_indices.resize(world.Indices.size());
}

void CVxRenderer::OrderPatches()
{
    for (const CVxPatch& patch : m_world.Patches) {
        if (!patch.IsVisible)
            continue;
        m_drawOrder.push_back(&patch);
        if (!IsBlended(patch) && patch.Billboard == kNoIndex)
            m_culler.AddOccluders(m_world, patch);
    }
    // Scenes go from the ground over walls to furniture. Backwards, of two surfaces in one plane the later one shows
    // where the depth order leaves them tied. Going through unsigned puts the patches without a picture first.
    std::sort(m_drawOrder.begin(), m_drawOrder.end(), [](const CVxPatch* a, const CVxPatch* b) {
        return std::pair(unsigned(a->Texture), a) > std::pair(unsigned(b->Texture), b);
    });
}

void CVxRenderer::Draw(const CVxFrame& frame)
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    if (IsSunUp())
        m_shadowMap->Update([this](const QMatrix4x4& toClip) { DrawShadowCasters(toClip); });

    glViewport(0, 0, frame.Size.width() * frame.Scale, frame.Size.height() * frame.Scale);
    // A strip of the picture is the same, pixel for pixel, as that part of the whole picture.
    const auto [firstColumn, endColumn] = StripColumns(frame);
    if (frame.Columns > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(firstColumn * frame.Scale, 0, (endColumn - firstColumn) * frame.Scale,
                  frame.Size.height() * frame.Scale);
    }
    glClearColor(0, 0, 0, frame.HasBackground ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_drawnTriangles = 0;

    const CVisible visible = FindVisible(frame);
    const QMatrix4x4 projection = Projection(frame, visible.Depths);
    const QMatrix4x4 toClip = projection * frame.Camera.ViewMatrix();
    const ProgramSetup setUp = [&](EVxProgramOptions options) -> QOpenGLShaderProgram& {
        return BindSurfaceProgram(frame, toClip, options);
    };

    DrawPatches(visible.Opaque, EPass::Picture, frame.Camera.Position, setUp);
    if (m_sky && frame.HasBackground)
        m_sky->Draw(frame.Camera, projection, m_programs);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawPatches(visible.Blended, EPass::Picture, frame.Camera.Position, setUp);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
}

CVxRenderer::CVisible CVxRenderer::FindVisible(const CVxFrame& frame)
{
    m_culler.BeginFrame(frame.Camera, frame.Size, frame.CullsHidden);
    const bool isStrip = frame.Columns > 0;
    const auto [firstColumn, endColumn] = StripColumns(frame);
    const float left = 2.0f * firstColumn / frame.Size.width() - 1;
    const float right = 2.0f * endColumn / frame.Size.width() - 1;
    CVisible visible;
    std::vector<std::pair<float, const CVxPatch*>> blended;
    m_opaqueByDepth.clear();
    for (const CVxPatch* patch : m_drawOrder) {
        const CVxBox bounds = patch->Billboard == kNoIndex ? patch->Bounds : TurningBounds(*patch);
        const auto depths = m_culler.Test(bounds);
        if (!depths)
            continue;
        // The depths come from the whole picture, so that every strip has the same projection.
        visible.Depths = {std::min(visible.Depths.Near, depths->Near), std::max(visible.Depths.Far, depths->Far)};
        if (isStrip && !m_culler.ReachesStrip(bounds, left, right))
            continue;
        if (IsBlended(*patch))
            blended.emplace_back(-(patch->Bounds.Centre() - frame.Camera.Position).lengthSquared(), patch);
        else
            m_opaqueByDepth.emplace_back(depths->Far, patch);
    }

    // Near to far, what is painted over fails the depth test before it is shaded. Going by the far end keeps a
    // surface that lies on another in the same plane, such as a picture on a wall, before the one it lies on.
    std::stable_sort(m_opaqueByDepth.begin(), m_opaqueByDepth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    visible.Opaque.reserve(m_opaqueByDepth.size());
    for (const auto& [far, patch] : m_opaqueByDepth)
        visible.Opaque.push_back(patch);

    std::sort(blended.begin(), blended.end());
    for (const auto& [nearness, patch] : blended)
        visible.Blended.push_back(patch);
    return visible;
}

/// Holds a billboard's patch whichever way it is turned.
CVxBox CVxRenderer::TurningBounds(const CVxPatch& patch) const
{
    const CVxBillboard& billboard = m_world.Billboards[patch.Billboard];
    float radius = 0;
    for (int corner = 0; corner < 8; ++corner)
        radius = std::max(radius, billboard.ToLocal.map(patch.Bounds.Corner(corner)).length());

    const CVxBox local{{-radius, -radius, -radius}, {radius, radius, radius}};
    CVxBox bounds;
    for (int corner = 0; corner < 8; ++corner)
        bounds.Add(billboard.ToWorld.map(local.Corner(corner)));
    return bounds;
}

void CVxRenderer::DrawShadowCasters(const QMatrix4x4& toClip)
{
    constexpr float kSunDistance = 1e4f;
    PatchList casters;
    std::copy_if(m_drawOrder.begin(), m_drawOrder.end(), std::back_inserter(casters),
                 [](const CVxPatch* patch) { return patch->CastsShadow; });
    DrawPatches(casters, EPass::Shadows, m_world.Sun->Light.Direction * -kSunDistance,
                [&](EVxProgramOptions options) -> QOpenGLShaderProgram& {
                    auto& program = m_programs.Bind(EVxProgramKind::ShadowDepth, options & EVxProgramOption::Holes);
                    program.setUniformValue("toClip", toClip);
                    return program;
                });
}

QOpenGLShaderProgram& CVxRenderer::BindSurfaceProgram(const CVxFrame& frame, const QMatrix4x4& toClip,
                                                      EVxProgramOptions options)
{
    CVxLightUniforms lights;
    for (const CVxLight& light : m_world.Lights)
        lights.Add(light);
    if (frame.HasHeadlight)
        lights.Add(Headlight(frame.Camera));

    options.setFlag(EVxProgramOption::Sun, IsSunUp());
    options.setFlag(EVxProgramOption::SoftShadows, IsSunUp() && frame.HasSoftShadows);
    const int count = int(lights.Places.size());
    QOpenGLShaderProgram& program = m_programs.Bind(EVxProgramKind::Surface, options, count);
    if (IsSunUp()) {
        const CVxLight& sun = m_world.Sun->Light;
        lights.Ambient += sun.AmbientColor;
        program.setUniformValue("towardsSun", -sun.Direction);
        program.setUniformValue("sunColor", sun.Color);
        m_shadowMap->Apply(program);
    }
    program.setUniformValue("toClip", toClip);
    program.setUniformValue("eye", frame.Camera.Position);
    program.setUniformValue("ambientLight", lights.Ambient);
    program.setUniformValueArray("lightPlace", lights.Places.data(), count);
    program.setUniformValueArray("lightFalloff", lights.Falloffs.data(), count);
    program.setUniformValueArray("lightColor", lights.Colors.data(), count);
    return program;
}

void CVxRenderer::DrawPatches(const PatchList& patches, EPass pass, const QVector3D& eye, const ProgramSetup& setUp)
{
    EnableVertices();
    const std::vector<CBatch> batches = UploadBatches(patches, pass, eye);

    QOpenGLShaderProgram* program = nullptr;
    EVxProgramOptions boundOptions;
    for (const auto& [patch, firstIndex, indexCount] : batches) {
        const EVxProgramOptions options = OptionsOf(*patch);
        if (!program || options != boundOptions)
            program = &setUp(boundOptions = options);
        if (options.testFlag(EVxProgramOption::Texture))
            m_textures[patch->Texture].Image->bind(kUnitPicture);
        program->setUniformValue(
            "facing", patch->Billboard == kNoIndex ? QMatrix4x4() : m_world.Billboards[patch->Billboard].Facing(eye));
        glDepthMask(pass == EPass::Shadows || !patch->IsTranslucent);
        glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    }
    glDepthMask(GL_TRUE);
    DisableVertices();
}

/// Gathering the indices anew for each picture costs far less than a draw call for each stretch between culled patches.
std::vector<CVxRenderer::CBatch> CVxRenderer::UploadBatches(const PatchList& patches, EPass pass, const QVector3D& eye)
{
    std::vector<CBatch> batches;
    size_t total = 0;
    for (const CVxPatch* patch : patches) {
        if (batches.empty() || !DrawAlike(*batches.back().Patch, *patch))
            batches.push_back({patch, total});
        uint32_t* const target = &m_indices[total];
        size_t count = patch->IndexCount;
        if (pass == EPass::Picture && patch->Billboard == kNoIndex)
            count = m_picker->Pick(*patch, eye, m_culler.InvisibleError(patch->Bounds), target);
        else
            std::copy_n(&m_world.Indices[patch->FirstIndex], count, target);
        batches.back().IndexCount += count;
        total += count;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, total * sizeof(uint32_t), m_indices.data(), GL_STREAM_DRAW);
    if (pass == EPass::Picture)
        m_drawnTriangles += total / 3;
    return batches;
}

void CVxRenderer::EnableVertices()
{
    constexpr struct {
        EVxAttribute Attribute;
        GLint Size;
        GLenum Type;
        size_t Offset;
    } kLayout[] = {
        {kAttributePosition, 3, GL_FLOAT, offsetof(CVxVertex, Position)},
        {kAttributeTexturePoint, 2, GL_FLOAT, offsetof(CVxVertex, TexturePoint)},
        {kAttributeNormal, 4, GL_BYTE, offsetof(CVxVertex, Normal)},
        {kAttributeDiffuse, 4, GL_UNSIGNED_BYTE, offsetof(CVxVertex, Diffuse)},
        {kAttributeEmissive, 4, GL_UNSIGNED_BYTE, offsetof(CVxVertex, Emissive)},
        {kAttributeSpecular, 4, GL_UNSIGNED_BYTE, offsetof(CVxVertex, Specular)},
    };
    m_vertexBuffer.bind();
    m_indexBuffer.bind();
    for (const auto& [attribute, size, type, offset] : kLayout) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(CVxVertex),
                              reinterpret_cast<const void*>(offset));
    }
}

void CVxRenderer::DisableVertices()
{
    for (int attribute = 0; attribute < kAttributeCount; ++attribute)
        glDisableVertexAttribArray(attribute);
    m_vertexBuffer.release();
    m_indexBuffer.release();
}

EVxProgramOptions CVxRenderer::OptionsOf(const CVxPatch& patch) const
{
    if (patch.Texture == kNoIndex || !m_textures[patch.Texture].Image)
        return {};
    return EVxProgramOptions(EVxProgramOption::Texture)
        .setFlag(EVxProgramOption::Holes, m_textures[patch.Texture].HasHoles);
}

bool CVxRenderer::IsBlended(const CVxPatch& patch) const
{
    return patch.IsTranslucent || OptionsOf(patch).testFlag(EVxProgramOption::Holes);
}
