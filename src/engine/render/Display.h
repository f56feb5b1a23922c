#pragma once

#include "engine/render/StripDrawing.h"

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

    /// Strips of the picture drawn side by side, each on a thread of its own; 0 lets the display choose.
    void SetDrawingThreads(int count);

    void Draw(const CVxFrame& frame);

    /// Anti-aliased like the window. Null on failure.
    QImage Capture(const CVxFrame& frame);

    QString Describe();

private:
    class CCurrent;

    /// Into the bound framebuffer, smoothed as it asks.
    void DrawInto(const CVxFrame& frame, bool waitsForStrips);
    /// Whether the world is to be drawn in strips and they are ready for it.
    bool PrepareStrips(bool waits);
    void ReleaseResources();

    QPointer<QOpenGLContext> m_context;
    QMetaObject::Connection m_contextWatch;
    QOffscreenSurface m_surface;
    CVxWarnings& m_warnings;
    std::optional<CVxPrograms> m_programs;
    const CVxWorld* m_world = nullptr;
    std::optional<CVxRenderer> m_renderer; ///< Draws until the strips are ready, and pictures not worth them.
    std::optional<CVxStripDrawing> m_strips;
    int m_drawingThreads = 0;
    int m_failedStripCount = 0;
    size_t m_drawnTriangles = 0; ///< In the last picture.
    std::optional<bool> m_isSoftware;
    std::optional<CVxSupersampler> m_supersampler;
};
