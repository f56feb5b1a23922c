#include "engine/render/StripDrawing.h"

#include <QCoreApplication>
#include <QThread>

/// One strip's thread, with its context and renderer. The thread waits for work, a world to show or a frame to draw
/// its strip of into a texture that the display's context can read, and waits again.
class CVxStripDrawing::CStrip {
public:
    explicit CStrip(QOpenGLContext& shared) : m_surface(shared.screen())
    {
        m_surface.setFormat(shared.format());
        m_surface.create();
        m_context.setFormat(shared.format());
        m_context.setScreen(shared.screen());
        m_context.setShareContext(&shared);
        m_context.create();
        m_thread.reset(QThread::create([this] { Run(); }));
        m_context.moveToThread(m_thread.get());
        m_thread->start();
    }

    ~CStrip()
    {
        Ask([this] { m_stops = true; });
        m_thread->wait();
    }

    /// Whether the strip's context works; waits until that is known.
    bool IsUsable()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state != EState::Starting; });
        return m_state == EState::Ready;
    }

    /// Has the strip's renderer made for the world, or none without it.
    void Show(const CVxWorld* world, const std::shared_ptr<const CVxTrianglePicker>& picker)
    {
        Ask([&] {
            m_newWorld = CWorld{world, picker};
            ++m_askedWorlds;
        });
    }

    /// Whether the renderer of the last world asked for is made, and the former one gone.
    bool IsShown(bool waits)
    {
        std::unique_lock lock(m_mutex);
        const auto isShown = [this] { return m_shownWorlds == m_askedWorlds; };
        if (waits)
            m_changed.wait(lock, isShown);
        return isShown();
    }

    void Start(const CVxFrame& frame)
    {
        Ask([&] { m_frame = frame; });
    }

    /// The texture that holds the strip, 0 when it could not be drawn, and the triangles drawn into it.
    std::pair<GLuint, size_t> Finish()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_frame; });
        return {m_texture, m_triangles};
    }

    QStringList TakeWarnings()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_warnings, {});
    }

private:
    enum class EState { Starting, Ready, Failed };

    struct CWorld {
        const CVxWorld* World = nullptr;
        std::shared_ptr<const CVxTrianglePicker> Picker;
    };

    template <typename Change>
    void Ask(const Change& change)
    {
        {
            const std::lock_guard lock(m_mutex);
            change();
        }
        m_changed.notify_all();
    }

    void Run()
    {
        const bool isCurrent = m_context.isValid() && m_context.makeCurrent(&m_surface);
        {
            CVxWarnings warnings([this](const QString& text) {
                const std::lock_guard lock(m_mutex);
                m_warnings << text;
            });
            CVxPrograms programs(warnings);
            std::optional<CVxRenderer> renderer;
            std::unique_ptr<QOpenGLFramebufferObject> target;
            std::unique_lock lock(m_mutex);
            m_state = isCurrent ? EState::Ready : EState::Failed;
            m_changed.notify_all();
            for (;;) {
                m_changed.wait(lock, [this] { return m_stops || m_newWorld || m_frame; });
                if (m_stops)
                    break;
                const std::optional<CWorld> world = std::exchange(m_newWorld, std::nullopt);
                const uint64_t asked = m_askedWorlds;
                const std::optional<CVxFrame> frame = m_frame;
                lock.unlock();
                GLuint texture = 0;
                size_t triangles = 0;
                if (world) {
                    renderer.reset();
                    target.reset();
                    if (isCurrent && world->World)
                        renderer.emplace(*world->World, programs, warnings, world->Picker);
                } else if (renderer) {
                    texture = Draw(*frame, *renderer, target);
                    triangles = renderer->DrawnTriangles();
                }
                lock.lock();
                if (world) {
                    m_shownWorlds = asked;
                } else {
                    m_texture = texture;
                    m_triangles = triangles;
                    m_frame.reset();
                }
                m_changed.notify_all();
            }
            lock.unlock();
            // The renderer and the framebuffer go while their context is current.
        }
        if (isCurrent)
            m_context.doneCurrent();
        m_context.moveToThread(QCoreApplication::instance()->thread());
    }

    GLuint Draw(const CVxFrame& frame, CVxRenderer& renderer, std::unique_ptr<QOpenGLFramebufferObject>& target)
    {
        // As large as the whole picture, of which only the strip is drawn: memory that is never written to takes up
        // no room.
        const QSize size = frame.Size * frame.Scale;
        if (!target || target->size() != size)
            target = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        if (!target->isValid() || !target->bind()) {
            target.reset();
            return 0;
        }
        renderer.Draw(frame);
        target->release();
        // Until then the display's context could read a texture that is only partly drawn.
        m_context.functions()->glFinish();
        return target->texture();
    }

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::unique_ptr<QThread> m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    EState m_state = EState::Starting;
    std::optional<CWorld> m_newWorld;
    /// Counts of the worlds asked for and of those whose renderer is made.
    uint64_t m_askedWorlds = 0;
    uint64_t m_shownWorlds = 0;
    std::optional<CVxFrame> m_frame;
    bool m_stops = false;
    GLuint m_texture = 0;
    size_t m_triangles = 0;
    QStringList m_warnings;
};

CVxStripDrawing::CVxStripDrawing(QOpenGLContext& context, int count, CVxWarnings& warnings) : m_warnings(warnings)
{
    initializeOpenGLFunctions();
    for (int i = 0; i < count; ++i)
        m_strips.push_back(std::make_unique<CStrip>(context));
    if (!std::all_of(m_strips.begin(), m_strips.end(), [](const auto& strip) { return strip->IsUsable(); }))
        m_strips.clear();
}

CVxStripDrawing::~CVxStripDrawing() = default;

void CVxStripDrawing::Show(const CVxWorld* world, const std::shared_ptr<const CVxTrianglePicker>& picker)
{
    m_world = world;
    for (const auto& strip : m_strips)
        strip->Show(world, picker);
    if (!world)
        IsReady(true);
}

bool CVxStripDrawing::IsReady(bool waits)
{
    const bool isReady =
        std::all_of(m_strips.begin(), m_strips.end(), [waits](const auto& strip) { return strip->IsShown(waits); });
    PassOnWarnings();
    return isReady;
}

bool CVxStripDrawing::Draw(const CVxFrame& frame, CVxSupersampler& supersampler)
{
    const int width = frame.Size.width();
    const int count = std::min(Count(), width);
    const auto firstColumn = [width, count](int strip) { return width * strip / count; };
    for (int strip = 0; strip < count; ++strip) {
        CVxFrame part = frame;
        part.FirstColumn = firstColumn(strip);
        part.Columns = firstColumn(strip + 1) - part.FirstColumn;
        m_strips[strip]->Start(part);
    }
    std::vector<GLuint> textures;
    m_drawnTriangles = 0;
    for (int strip = 0; strip < count; ++strip) {
        const auto [texture, triangles] = m_strips[strip]->Finish();
        textures.push_back(texture);
        m_drawnTriangles += triangles;
    }
    PassOnWarnings();
    if (count == 0 || std::count(textures.begin(), textures.end(), 0) > 0)
        return false;

    for (int strip = 0; strip < count; ++strip) {
        const QRect area(firstColumn(strip), 0, firstColumn(strip + 1) - firstColumn(strip), frame.Size.height());
        supersampler.Shrink(textures[strip], frame.Size, frame.Scale, area);
    }
    // The strips' next frame must not be drawn into their textures before this one has read them.
    glFinish();
    return true;
}

void CVxStripDrawing::PassOnWarnings()
{
    for (const auto& strip : m_strips) {
        for (const QString& text : strip->TakeWarnings())
            m_warnings.Add(text);
    }
}
