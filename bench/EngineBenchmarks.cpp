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

namespace {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;
constexpr int kObjects = 1000;

/// The engine on an offscreen surface, drawing into a framebuffer of 800 x 600.
class CEngineFrame {
public:
    CEngineFrame()
    {
        m_surface.create();
        if (!m_context.create() || !m_context.makeCurrent(&m_surface))
            return;
        m_target = std::make_unique<QOpenGLFramebufferObject>(QSize(kFrameWidth, kFrameHeight),
                                                              QOpenGLFramebufferObject::CombinedDepthStencil);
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

void FirstFrame(benchmark::State& state)
{
    const CVxString scene = SceneOfObjects();
    CEngineFrame frame;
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

void Frame(benchmark::State& state)
{
    CEngineFrame frame;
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
    benchmark::RegisterBenchmark("FirstFrame", FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Frame", Frame)->Unit(benchmark::kMillisecond)->UseRealTime();
}
