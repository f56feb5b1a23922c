#include "bench/EngineBenchmarks.h"

#include "bench/BenchSession.h"
#include "engine/EngineApi.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QVector3D>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;
constexpr int kObjects = 1000;
/// What the 3D view's window gets with Anti-Aliasing checked, as it is by default.
constexpr int kViewerSamples = 4;

/// The engine on an offscreen surface, drawing into a framebuffer of 800 x 600 with that many samples a pixel, as
/// the 3D view's window has them: none, or several with anti-aliasing.
class CEngineFrame {
public:
    explicit CEngineFrame(int samples)
    {
        m_surface.create();
        if (!m_context.create() || !m_context.makeCurrent(&m_surface))
            return;
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(samples);
        m_target = std::make_unique<QOpenGLFramebufferObject>(QSize(kFrameWidth, kFrameHeight), format);
        m_target->bind();
        m_open = CGE_Open(kEngineOpenWithWarnings | kEngineOpenForDrawing, kFrameWidth, kFrameHeight, "") != 0;
    }
    ~CEngineFrame()
    {
        if (m_open)
            CGE_Close();
    }

    bool IsOpen() const { return m_open; }

    bool Load(const CVxString& scene)
    {
        if (!CGE_LoadSceneFromFile(scene.ToQString().toUtf8().constData()))
            return false;
        LookAtWholeScene();
        return true;
    }

    void Draw()
    {
        CGE_Render();
        m_context.functions()->glFinish();
    }

private:
    /// From above and aside, as a user first sees a house.
    static void LookAtWholeScene()
    {
        QVector3D low, high;
        CGE_GetBoundingBox(&low[0], &high[0], &low[1], &high[1], &low[2], &high[2]);
        const QVector3D centre = (low + high) / 2;
        const float distance = (high - low).length() / 2 / std::sin(float(M_PI) / 8);
        const QVector3D eye = centre + QVector3D(1, 0.8F, 1.5F).normalized() * distance;
        const QVector3D direction = centre - eye;
        CGE_MoveViewToCoords(eye.x(), eye.y(), eye.z(), direction.x(), direction.y(), direction.z(), 0, 0, -1, 0, 1, 0,
                             0);
    }

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_target;
    bool m_open = false;
};

CVxString SceneOfObjects()
{
    static const CVxString scene = CVxBenchSession::Get().WriteScene(CVxHouseSize{1, 150, kObjects}, "objects.wrl");
    return scene;
}

void FirstFrame(benchmark::State& state, int samples)
{
    const CVxString scene = SceneOfObjects();
    CEngineFrame frame(samples);
    if (!frame.IsOpen()) {
        state.SkipWithError("OpenGL 2.1 is not available");
        return;
    }
    for (auto _ : state) {
        if (!frame.Load(scene))
            state.SkipWithError("the engine cannot load the scene");
        frame.Draw();
    }
}

void Frame(benchmark::State& state, int samples)
{
    CEngineFrame frame(samples);
    if (!frame.IsOpen() || !frame.Load(SceneOfObjects())) {
        state.SkipWithError("the engine cannot show the scene");
        return;
    }
    frame.Draw();
    for (auto _ : state)
        frame.Draw();
}

} // namespace

void RegisterEngineBenchmarks()
{
    const std::pair<const char*, int> smoothing[] = {{"antialiased", kViewerSamples}, {"plain", 0}};
    for (const auto& [name, samples] : smoothing) {
        for (const auto& [row, body] : {std::pair("FirstFrame/", FirstFrame), std::pair("Frame/", Frame)}) {
            benchmark::RegisterBenchmark((row + std::string(name)).c_str(), body, samples)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}
