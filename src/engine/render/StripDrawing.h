#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Supersampler.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <condition_variable>
#include <mutex>

class QThread;

/// Draws a picture as strips side by side, each on a thread of its own. Software OpenGL fills pixels on many threads,
/// but works out the vertices and the triangles' places on the thread that draws, and a view of a whole furnished
/// floor has so many small triangles that this thread alone takes longer than a frame may. Each strip has a
/// context of its own, sharing with the display's, and a renderer of its own, which leaves out what lies outside
/// the strip; the display's context then puts the strips together.
class CVxStripDrawing : private QOpenGLFunctions {
public:
    /// With `context` current. Without any strip when their contexts cannot be made.
    CVxStripDrawing(QOpenGLContext& context, int count, CVxWarnings& warnings);
    ~CVxStripDrawing();
    Q_DISABLE_COPY_MOVE(CVxStripDrawing)

    int Count() const { return int(m_strips.size()); }

    /// Has the strips' renderers made for `world`, which must live until the next call, on their threads, while the
    /// program goes on. Without a world, waits until the strips have let go of the former one. The threads and
    /// their contexts stay from one world to the next; the strips share the one picker.
    void Show(const CVxWorld* world, const std::shared_ptr<const CVxTrianglePicker>& picker);
    const CVxWorld* World() const { return m_world; }

    /// Whether every strip's renderer is made.
    bool IsReady(bool waits);

    /// The triangles of the last picture that went to OpenGL, counted in every strip that drew them.
    size_t DrawnTriangles() const { return m_drawnTriangles; }

    /// Into the bound framebuffer, each pixel the average of `frame.Scale` times `frame.Scale` pixels drawn. False,
    /// having drawn nothing, when a strip could not be drawn.
    bool Draw(const CVxFrame& frame, CVxSupersampler& supersampler);

private:
    class CStrip;

    void PassOnWarnings();

    CVxWarnings& m_warnings;
    std::vector<std::unique_ptr<CStrip>> m_strips;
    const CVxWorld* m_world = nullptr;
    size_t m_drawnTriangles = 0;
};
