// Renders VRML scenes to pictures through the 3D engine. It needs a display: xvfb-run -a render-scene --help

#include "engine/EngineApi.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QVector3D>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace {

/// Half the angle of view of a scene that has no viewpoint.
constexpr float kHalfFieldOfView = M_PI / 8;

const QCommandLineOption kSize("size", "Size of the picture.", "WxH", "800x600");
const QCommandLineOption kViewpoint("viewpoint", "Use the scene's viewpoint with this index.", "index", "0");
const QCommandLineOption kEye("eye", "Put the camera here.", "x,y,z");
const QCommandLineOption kTarget("target", "With --eye: look at this point, not at the scene's middle.", "x,y,z");
const QCommandLineOption kFit("fit", "Show the whole scene from this direction, such as 1,0.8,1.5.", "x,y,z");
const QCommandLineOption kTransparent("transparent", "Leave the background transparent.");
const QCommandLineOption kSamples("samples", "Samples per pixel; 0 turns anti-aliasing off.", "count", "4");
const QCommandLineOption kHardShadows("hard-shadows", "Give the sun's shadows hard edges.");
const QCommandLineOption kNoCulling("no-culling", "Also draw what is hidden or tiny.");
const QCommandLineOption kBounds("bounds", "Print each scene's bounding box.");
const QCommandLineOption kTime("time", "Print how long loading and this many frames take.", "frames");
const QCommandLineOption kStrict("strict", "Fail when the engine warns of anything.");
const QCommandLineOption kThreads("threads", "Draw in this many strips side by side; 0 lets the engine choose.",
                                  "count", "0");

int warningCount = 0;

int PrintWarnings(int event, int, int, const char* text)
{
    if (event == kEngineEventWarning) {
        std::fprintf(stderr, "warning: %s\n", text);
        ++warningCount;
    }
    return 1;
}

QVector3D ToVector(const QString& text)
{
    const QStringList numbers = text.split(',');
    return {numbers.value(0).toFloat(), numbers.value(1).toFloat(), numbers.value(2).toFloat()};
}

std::pair<QVector3D, QVector3D> SceneBounds()
{
    QVector3D low, high;
    CGE_GetBoundingBox(&low[0], &high[0], &low[1], &high[1], &low[2], &high[2]);
    return {low, high};
}

void Look(const QVector3D& eye, const QVector3D& target)
{
    const QVector3D direction = target - eye;
    CGE_MoveViewToCoords(eye.x(), eye.y(), eye.z(), direction.x(), direction.y(), direction.z(), 0, 0, -1, 0, 1, 0, 0);
}

void PlaceCamera(const QCommandLineParser& options)
{
    const auto [low, high] = SceneBounds();
    const QVector3D centre = (low + high) / 2;
    CGE_MoveToViewpoint(options.value(kViewpoint).toInt(), 0);
    if (options.isSet(kEye)) {
        Look(ToVector(options.value(kEye)), options.isSet(kTarget) ? ToVector(options.value(kTarget)) : centre);
    } else if (options.isSet(kFit)) {
        const float distance = (high - low).length() / 2 / std::sin(kHalfFieldOfView);
        Look(centre + ToVector(options.value(kFit)).normalized() * distance, centre);
    }
}

void PrintTimes(QElapsedTimer& timer, const QSize& size, const QCommandLineParser& options)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(options.value(kSamples).toInt());
    QOpenGLFramebufferObject target(size, format);
    target.bind();
    const auto draw = [] {
        CGE_Render();
        QOpenGLContext::currentContext()->functions()->glFinish();
    };

    const qint64 loading = timer.elapsed();
    draw();
    const qint64 firstFrame = timer.restart();
    const int frames = options.value(kTime).toInt();
    for (int frame = 0; frame < frames; ++frame)
        draw();
    std::printf("loaded after %lld ms, first frame after %lld ms, then %.1f frames a second\n", loading, firstFrame,
                frames * 1e9 / double(timer.nsecsElapsed()));
}

bool Render(const QString& scene, const QString& picture, const QSize& size, const QCommandLineParser& options)
{
    QElapsedTimer timer;
    timer.start();
    const bool isLoaded = CGE_LoadSceneFromFile(qUtf8Printable(scene));
    PlaceCamera(options);
    if (options.isSet(kTime))
        PrintTimes(timer, size, options);
    if (options.isSet(kBounds)) {
        const auto [low, high] = SceneBounds();
        std::printf("%s: %g %g %g to %g %g %g\n", qUtf8Printable(scene), low.x(), low.y(), low.z(), high.x(), high.y(),
                    high.z());
    }

    const bool isSaved = CGE_SaveScreenshotToFile(qUtf8Printable(picture));
    if (!isSaved)
        std::fprintf(stderr, "Cannot write %s\n", qUtf8Printable(picture));
    return isLoaded && isSaved;
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    QCommandLineParser options;
    options.setApplicationDescription("Renders VRML scenes to pictures through the 3D engine.");
    options.addHelpOption();
    options.addOptions({kSize, kViewpoint, kEye, kTarget, kFit, kTransparent, kSamples, kHardShadows, kNoCulling,
                        kBounds, kTime, kStrict, kThreads});
    options.addPositionalArgument("files", "Pairs of a scene and the picture to write.", "scene.wrl picture.png ...");
    options.process(application);

    const QStringList files = options.positionalArguments();
    const QSize size(options.value(kSize).section('x', 0, 0).toInt(), options.value(kSize).section('x', 1).toInt());
    if (files.isEmpty() || files.size() % 2 != 0 || size.isEmpty())
        options.showHelp(EXIT_FAILURE);

    QSurfaceFormat format;
    format.setSamples(options.value(kSamples).toInt());
    QSurfaceFormat::setDefaultFormat(format);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface) ||
        !CGE_Open(kEngineOpenWithWarnings | kEngineOpenForDrawing, size.width(), size.height(), "")) {
        std::fputs("OpenGL 2.1 is not available. Without a screen, start this tool with xvfb-run -a.\n", stderr);
        return EXIT_FAILURE;
    }
    CGE_SetLibraryCallbackProc(&PrintWarnings);
    CGE_SetVariableInt(kEngineVariableTransparentBackground, options.isSet(kTransparent));
    CGE_SetVariableInt(kEngineVariableSoftShadows, !options.isSet(kHardShadows));
    CGE_SetVariableInt(kEngineVariableOcclusionCulling, !options.isSet(kNoCulling));
    CGE_SetVariableInt(kEngineVariableDrawingThreads, options.value(kThreads).toInt());

    bool succeeded = true;
    for (int i = 0; i < files.size(); i += 2)
        succeeded = Render(files[i], files[i + 1], size, options) && succeeded;
    CGE_Close();
    return succeeded && !(options.isSet(kStrict) && warningCount > 0) ? EXIT_SUCCESS : EXIT_FAILURE;
}
