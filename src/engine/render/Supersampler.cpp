#include "engine/render/Supersampler.h"

namespace {

bool IsSoftwareRenderer(const char* renderer)
{
    const QByteArray name = QByteArray(renderer).toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("software rasterizer");
}

} // namespace

bool IsSoftwareOpenGL()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context && IsSoftwareRenderer(reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER)));
}

CVxSupersampler::CVxSupersampler(CVxPrograms& programs) : m_programs(programs)
{
    initializeOpenGLFunctions();
}

bool CVxSupersampler::IsWanted()
{
    if (!m_isSoftware)
        m_isSoftware = IsSoftwareOpenGL();
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    return *m_isSoftware && samples > 1;
}

bool CVxSupersampler::Draw(const QSize& size, const std::function<void()>& draw)
{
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
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(shown));
    Shrink(m_target->texture(), size, kScale);
    return true;
}

void CVxSupersampler::Shrink(GLuint texture, const QSize& size, int scale, const QRect& area)
{
    constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glViewport(0, 0, size.width(), size.height());
    if (!area.isEmpty()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x(), area.y(), area.width(), area.height());
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0 + kUnitPicture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Sampled halfway between four texels, the linear filter answers their average; one texel is best taken as it is.
    const GLint filter = scale > 1 ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    QOpenGLShaderProgram& program = m_programs.Bind(EVxProgramKind::Average);
    program.enableAttributeArray(kAttributePosition);
    program.setAttributeArray(kAttributePosition, kCorners, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program.disableAttributeArray(kAttributePosition);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}
