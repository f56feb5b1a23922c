#include "engine/render/Display.h"

#include <QOpenGLFramebufferObject>
#include <QThread>

/// Makes the display's context current for as long as it lives.
class CVxDisplay::CCurrent {
public:
    explicit CCurrent(CVxDisplay& display)
        : m_own(display.m_context),
          m_former(QOpenGLContext::currentContext()),
          m_formerSurface(m_former ? m_former->surface() : nullptr),
          m_isCurrent(m_own && (m_own == m_former || m_own->makeCurrent(&display.m_surface)))
    {}

    ~CCurrent()
    {
        if (m_former && m_former != m_own)
            m_former->makeCurrent(m_formerSurface);
        else if (!m_former && m_own)
            m_own->doneCurrent();
    }

    explicit operator bool() const { return m_isCurrent; }

private:
    QOpenGLContext* const m_own;
    QOpenGLContext* const m_former;
    QSurface* const m_formerSurface;
    const bool m_isCurrent;
};

std::unique_ptr<CVxDisplay> CVxDisplay::ForCurrentContext(CVxWarnings& warnings)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->isOpenGLES() || context->format().version() < qMakePair(2, 1) ||
        !QOpenGLFramebufferObject::hasOpenGLFramebufferObjects())
        return nullptr;
    return std::make_unique<CVxDisplay>(*context, warnings);
}

CVxDisplay::CVxDisplay(QOpenGLContext& context, CVxWarnings& warnings)
    : m_context(&context), m_surface(context.screen()), m_warnings(warnings), m_programs(warnings)
{
    m_surface.setFormat(context.format());
    m_surface.create();
    m_contextWatch = QObject::connect(&context, &QOpenGLContext::aboutToBeDestroyed, [this] { ReleaseResources(); });
}

CVxDisplay::~CVxDisplay()
{
    QObject::disconnect(m_contextWatch);
    ReleaseResources();
}

void CVxDisplay::Show(const CVxWorld* world)
{
    const CCurrent current(*this);
    m_renderer.reset();
    if (m_strips)
        m_strips->Show(nullptr, nullptr);
    m_world = current ? world : nullptr;
    if (!m_world)
        return;
    if (!m_supersampler)
        m_supersampler.emplace(*m_programs);
    // The strips take a while to make their renderers, and the first pictures need not wait for them.
    m_renderer.emplace(*m_world, *m_programs, m_warnings);
    PrepareStrips(false);
}

void CVxDisplay::Draw(const CVxFrame& frame)
{
    if (m_world && QOpenGLContext::currentContext() == m_context)
        DrawInto(frame, false);
}

void CVxDisplay::DrawInto(const CVxFrame& frame, bool waitsForStrips)
{
    // With fewer triangles a picture is bound by filling its pixels, which the strips cannot share out: they fill
    // them one after another, each with all of the threads that fill pixels. It is then drawn in one piece.
    constexpr size_t kTrianglesForStrips = 40'000;
    const bool isWorthStrips = m_drawingThreads > 0 || m_drawnTriangles >= kTrianglesForStrips;
    if (PrepareStrips(waitsForStrips) && isWorthStrips) {
        CVxFrame scaled = frame;
        scaled.Scale = m_supersampler->IsWanted() ? CVxSupersampler::kScale : 1;
        if (m_strips->Draw(scaled, *m_supersampler)) {
            m_drawnTriangles = m_strips->DrawnTriangles();
            return;
        }
        m_failedStripCount = m_strips->Count();
        m_strips.reset();
    }
    if (!m_renderer)
        m_renderer.emplace(*m_world, *m_programs, m_warnings);
    if (m_supersampler->IsWanted()) {
        CVxFrame large = frame;
        large.Scale = CVxSupersampler::kScale;
        if (m_supersampler->Draw(frame.Size, [&] { m_renderer->Draw(large); })) {
            m_drawnTriangles = m_renderer->DrawnTriangles();
            return;
        }
    }
    m_renderer->Draw(frame);
    m_drawnTriangles = m_renderer->DrawnTriangles();
}

void CVxDisplay::SetDrawingThreads(int count)
{
    m_drawingThreads = std::max(count, 0);
}

bool CVxDisplay::PrepareStrips(bool waits)
{
    // Each strip's thread takes a core, and software OpenGL fills the pixels with all of them.
    constexpr int kMaxAutomaticStrips = 4;
    if (!m_isSoftware)
        m_isSoftware = IsSoftwareOpenGL();
    const int automatic = *m_isSoftware ? std::clamp(QThread::idealThreadCount() / 2, 1, kMaxAutomaticStrips) : 1;
    const int count = m_drawingThreads > 0 ? m_drawingThreads : automatic;
    if (count < 2 || count == m_failedStripCount) {
        m_strips.reset();
        return false;
    }
    if (!m_strips || m_strips->Count() != count) {
        m_strips.reset();
        m_strips.emplace(*m_context, count, m_warnings);
        if (m_strips->Count() == 0) {
            m_failedStripCount = count;
            m_strips.reset();
            return false;
        }
    }
    if (m_strips->World() != m_world) {
        if (!m_renderer)
            m_renderer.emplace(*m_world, *m_programs, m_warnings);
        m_strips->Show(m_world, m_renderer->Picker());
    }
    return m_strips->IsReady(waits);
}

QImage CVxDisplay::Capture(const CVxFrame& frame)
{
    const CCurrent current(*this);
    if (!current || !m_world)
        return {};

    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(std::max(m_context->format().samples(), 0));
    QOpenGLFramebufferObject target(frame.Size, format);
    if (!target.bind())
        return {};
    DrawInto(frame, true);
    target.release();
    return target.toImage().convertToFormat(frame.HasBackground ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

QString CVxDisplay::Describe()
{
    constexpr std::pair<const char*, GLenum> kTexts[] = {
        {"Vendor", GL_VENDOR},
        {"Renderer", GL_RENDERER},
        {"Version", GL_VERSION},
        {"Shading language version", GL_SHADING_LANGUAGE_VERSION},
    };
    const CCurrent current(*this);
    if (!current)
        return {};

    QOpenGLFunctions& gl = *m_context->functions();
    QString text;
    for (const auto& [label, name] : kTexts)
        text += QStringLiteral("%1: %2\n").arg(label, reinterpret_cast<const char*>(gl.glGetString(name)));

    GLint maxTextureSize = 0;
    gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    const QSurfaceFormat format = m_context->format();
    return text + QStringLiteral("\nDepth buffer size: %1\nSamples: %2\nMax texture size: %3\n")
                      .arg(format.depthBufferSize())
                      .arg(std::max(format.samples(), 0))
                      .arg(maxTextureSize);
}

void CVxDisplay::ReleaseResources()
{
    const CCurrent current(*this);
    m_supersampler.reset();
    m_strips.reset();
    m_renderer.reset();
    m_programs.reset();
    m_world = nullptr;
    m_context.clear();
}
