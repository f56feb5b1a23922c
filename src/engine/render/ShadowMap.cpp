#include "engine/render/ShadowMap.h"

#include "engine/render/Programs.h"

namespace {

/// What stays below this height is flat ground, which shades nothing and would only make the map coarser.
constexpr float kGroundLevel = 0.02f;

/// Surfaces look up their shadow this many texels away from themselves, or they would shade themselves in stripes.
constexpr float kSurfaceOffset = 1.8f;

void Limit(float& low, float& high, double lowest, double highest)
{
    if (lowest < high && highest > low) {
        low = std::max(low, float(lowest));
        high = std::min(high, float(highest));
    }
}

} // namespace

CVxShadowMap::CVxShadowMap(const CVxWorld& world) : m_world(world), m_size(world.Sun->MapSize)
{
    constexpr GLfloat kUnshaded[] = {1, 1, 1, 1};
    constexpr std::pair<GLenum, GLint> kParameters[] = {
        {GL_TEXTURE_MIN_FILTER, GL_LINEAR},
        {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
        {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER},
        {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER},
        {GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE},
    };

    initializeOpenGLFunctions();
    glGenFramebuffers(1, &m_framebuffer);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, m_size, m_size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, kUnshaded);
    for (const auto& [name, value] : kParameters)
        glTexParameteri(GL_TEXTURE_2D, name, value);
    glBindTexture(GL_TEXTURE_2D, 0);
}

CVxShadowMap::~CVxShadowMap()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
}

void CVxShadowMap::Update(const std::function<void(const QMatrix4x4&)>& drawCasters)
{
    if (m_direction == m_world.Sun->Light.Direction)
        return;
    m_direction = m_world.Sun->Light.Direction;
    FitProjection();

    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
    glViewport(0, 0, m_size, m_size);
    glClear(GL_DEPTH_BUFFER_BIT);

    // A floor or roof may have only one side, and must keep the sun out all the same.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    drawCasters(m_toClip);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
}

void CVxShadowMap::Apply(QOpenGLShaderProgram& program)
{
    QMatrix4x4 toMap;
    toMap.scale(0.5f);
    toMap.translate(1, 1, 1);

    glActiveTexture(GL_TEXTURE0 + kUnitShadowMap);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    program.setUniformValue("shadowMap", int(kUnitShadowMap));
    program.setUniformValue("toShadowMap", toMap * m_toClip);
    program.setUniformValue("shadowTexel", 1.0f / m_size);
    program.setUniformValue("shadowOffset", m_texelWidth * kSurfaceOffset);
}

void CVxShadowMap::FitProjection()
{
    CVxCamera sun;
    sun.Position = {};
    sun.Look(m_direction, {0, 0, -1});
    const QMatrix4x4 view = sun.ViewMatrix();

    CVxBox casters;
    for (const CVxPatch& patch : m_world.Patches) {
        if (!patch.CastsShadow || patch.Bounds.Max.y() < kGroundLevel)
            continue;
        for (int corner = 0; corner < 8; ++corner)
            casters.Add(view.map(patch.Bounds.Corner(corner)));
    }
    if (casters.IsEmpty())
        casters.Add(QVector3D());

    const QVector3D margin(0.5f, 0.5f, 0.5f);
    QVector3D low = casters.Min - margin;
    QVector3D high = casters.Max + margin;
    const QRectF wanted = m_world.Sun->Projection.translated(view.map(m_world.Sun->Light.Location).toPointF());
    if (wanted.isValid()) {
        Limit(low[0], high[0], wanted.left(), wanted.right());
        Limit(low[1], high[1], wanted.top(), wanted.bottom());
    }

    m_toClip.setToIdentity();
    m_toClip.ortho(low.x(), high.x(), low.y(), high.y(), -high.z(), -low.z());
    m_toClip *= view;
    m_texelWidth = std::max(high.x() - low.x(), high.y() - low.y()) / m_size;
}
