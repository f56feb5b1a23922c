#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Supersampler.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>

/// The engine's side of the program's OpenGL context. Except for `Draw`, its functions work whichever context is
/// current, and leave that one current.
class CVxDisplay {
public:
    /// Null when the current context, if there is one, is too old.
    static std::unique_ptr<CVxDisplay> ForCurrentContext(CVxWarnings& warnings);

    CVxDisplay(QOpenGLContext& context, CVxWarnings& warnings);
    ~CVxDisplay();

    /// `world` must live until the next call.
    void Show(const CVxWorld* world);

    void Draw(const CVxFrame& frame);

    /// Anti-aliased like the window. Null on failure.
    QImage Capture(const CVxFrame& frame);

    QString Describe();

private:
    class CCurrent;

    /// Into the bound framebuffer, smoothed as it asks.
    void DrawInto(const CVxFrame& frame);
    void ReleaseResources();

    QPointer<QOpenGLContext> m_context;
    QMetaObject::Connection m_contextWatch;
    QOffscreenSurface m_surface;
    CVxWarnings& m_warnings;
    std::optional<CVxPrograms> m_programs;
    std::optional<CVxRenderer> m_renderer;
    std::optional<CVxSupersampler> m_supersampler;
};
