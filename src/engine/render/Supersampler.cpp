#include "engine/render/Supersampler.h"

namespace {

bool IsSoftwareRenderer(const char* renderer)
{
    const QByteArray name = QByteArray(renderer).toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("software rasterizer");
}

} // namespace

CVxSupersampler::CVxSupersampler(CVxPrograms& programs) : m_programs(programs)
{
    initializeOpenGLFunctions();
}

bool CVxSupersampler::IsWanted()
{
    if (!m_isSoftware)
        m_isSoftware = IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    return *m_isSoftware && samples > 1;
}

bool CVxSupersampler::Draw(const QSize& size, const std::function<void()>& draw)
{
    constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    const QSize large = size * kScale;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (large.width() > largest || large.height() > largest)
        return false;

    GLint shown = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
    if (!m_target || m_target->size() != large)
        m_target = std::make_unique<QOpenGLFramebufferObject>(large, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (!m_target->isValid() || !m_target->bind()) {
        m_target.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(shown));
        return false;
    }
    draw();

    // Sampled halfway between four pixels, the linear filter answers their average.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(shown));
    glViewport(0, 0, size.width(), size.height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0 + kUnitPicture);
    glBindTexture(GL_TEXTURE_2D, m_target->texture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    QOpenGLShaderProgram& program = m_programs.Bind(EVxProgramKind::Average);
    program.enableAttributeArray(kAttributePosition);
    program.setAttributeArray(kAttributePosition, kCorners, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program.disableAttributeArray(kAttributePosition);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    return true;
}
