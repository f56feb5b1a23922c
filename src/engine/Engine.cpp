#include "engine/Engine.h"

#include "engine/world/Collision.h"
#include "engine/world/WorldBuilder.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QMediaPlayer>
#include <QSaveFile>

namespace {

/// After a stall the camera goes on from where it was instead of leaping.
constexpr float kMaxFrameSeconds = 0.2f;

constexpr int kJpegQuality = 92;

/// Light compression: a movie writes a PNG file for every frame.
constexpr int kPngQuality = 80;

/// For a scene without viewpoints: all of it, from the front and above.
CVxCamera Overview(const CVxBox& bounds)
{
    CVxCamera camera;
    camera.Look({0, -1, -2}, kWorldUp);
    const float radius = std::max(bounds.Size().length() / 2, 0.1f);
    camera.Position = bounds.Centre() - camera.Direction() * (radius / std::sin(camera.FieldOfView / 2));
    return camera;
}

bool IsVariable(int variable)
{
    return variable >= 0 && variable < kEngineVariableCount;
}

} // namespace

CVxEngine::CVxEngine(const QSize& size, bool reportsWarnings)
    : m_warnings([this, reportsWarnings](const QString& text) {
          if (reportsWarnings)
              Notify(kEngineEventWarning, 0, 0, text);
      })
{
    m_variables[kEngineVariableSoftShadows] = 1;
    m_variables[kEngineVariableOcclusionCulling] = 1;
    Resize(size);
    m_clock.start();
}

CVxEngine::~CVxEngine() = default;

bool CVxEngine::AttachToCurrentContext()
{
    m_display = CVxDisplay::ForCurrentContext(m_warnings);
    if (m_display) {
        m_display->SetDrawingThreads(m_variables[kEngineVariableDrawingThreads]);
        m_display->Show(&m_world);
    }
    return m_display != nullptr;
}

bool CVxEngine::Load(const QString& path)
{
    if (m_display)
        m_display->Show(nullptr);
    m_player.reset();
    m_warnings.Reset();
    m_world = LoadWorld(path, m_warnings);
    for (const QString& model : m_world.ModelsTooLarge)
        Notify(kEngineEventModelTooLarge, kMostModelTriangles, 0, model);
    if (m_display)
        m_display->Show(&m_world);

    m_navigator.SetInfo(m_world.Navigation.value_or(CVxNavigationInfo()));
    m_navigator.GoTo(Overview(m_world.Bounds), false);
    GoToViewpoint(0, false);
    m_isOverAction = false;
    m_reportedNavigation.reset();
    Notify(kEngineEventRedraw);
    return m_world.IsComplete;
}

void CVxEngine::SetLightField(const QString& name, const QString& field, const QVector3D& value)
{
    CVxLight* light = m_world.FindLight(name);
    if (light && field == "direction")
        light->Direction = value.normalized();
    else if (light && field == "projectionLocation")
        light->Location = value;
    else
        m_warnings.Add(QStringLiteral("The field \"%1\" of \"%2\" cannot be set").arg(field, name));
    Notify(kEngineEventRedraw);
}

void CVxEngine::Resize(const QSize& size)
{
    m_size = size.expandedTo({1, 1});
    m_controls.SetViewport(m_size);
    Notify(kEngineEventRedraw);
}

void CVxEngine::Draw()
{
    if (m_display)
        m_display->Draw(Frame());
}

bool CVxEngine::SaveScreenshot(const QString& path)
{
    const QImage image = m_display ? m_display->Capture(Frame()) : QImage();
    QByteArray format = QFileInfo(path).suffix().toLower().toUtf8();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "jpg";

    QSaveFile file(path);
    return !image.isNull() && file.open(QIODevice::WriteOnly) &&
           image.save(&file, format, format == "png" ? kPngQuality : kJpegQuality) && file.flush() && file.commit();
}

void CVxEngine::Update()
{
    const float seconds = m_clock.restart() / 1000.0f;
    if (!IsOn(kEngineVariableMovieCapture))
        m_navigator.Advance(std::min(seconds, kMaxFrameSeconds), m_controls.Steering());
}

void CVxEngine::AdvanceTime(float seconds)
{
    if (seconds > 0)
        m_navigator.Advance(seconds, IsOn(kEngineVariableMovieCapture) ? CVxSteering() : m_controls.Steering());
}

void CVxEngine::GoToViewpoint(int index, bool animated)
{
    if (index < 0 || index >= int(m_world.Viewpoints.size()))
        return;
    const CVxViewpoint& viewpoint = m_world.Viewpoints[index];
    if (viewpoint.Navigation)
        m_navigator.SetInfo(*viewpoint.Navigation);
    m_navigator.GoTo(viewpoint.Camera, animated);
    m_clock.restart();
}

void CVxEngine::AddViewpoint(const QString& name)
{
    m_world.Viewpoints.push_back({name, m_navigator.Camera(), m_navigator.Info()});
}

void CVxEngine::SetVariable(int variable, int value)
{
    if (!IsVariable(variable) || m_variables[variable] == value)
        return;
    m_variables[variable] = value;
    if (variable == kEngineVariableMouseLook)
        m_controls.SetMouseLook(value != 0);
    if (variable == kEngineVariableDrawingThreads && m_display)
        m_display->SetDrawingThreads(value);
    Notify(kEngineEventRedraw);
}

int CVxEngine::Variable(int variable) const
{
    if (variable == kEngineVariableCameraMoving)
        return m_navigator.IsTravelling();
    return IsVariable(variable) ? m_variables[variable] : -1;
}

void CVxEngine::MovePointer(const QPoint& position)
{
    if (m_controls.Move(position))
        Notify(kEngineEventWarpPointer, m_controls.Centre().x(), m_controls.Centre().y());
    m_isOverAction = !m_controls.IsDragging() && ActionAt(position);
}

void CVxEngine::ReleaseButton(const QPoint& position, int button)
{
    const CVxClickAction* action = m_controls.Release(button) ? ActionAt(position) : nullptr;
    if (action && !action->Link.isEmpty())
        Notify(kEngineEventOpenLink, 0, 0, action->Link);
    else if (action && !action->SoundPath.isEmpty())
        PlaySound(action->SoundPath);
}

void CVxEngine::ReportChanges()
{
    const CVxCamera camera = Frame().Camera;
    if (!(std::exchange(m_reportedCamera, camera) == camera))
        Notify(kEngineEventRedraw);

    const EVxEngineNavigation navigation = m_navigator.Info().Type;
    if (std::exchange(m_reportedNavigation, navigation) != navigation)
        Notify(kEngineEventNavigationChanged, navigation);

    const EVxEngineCursor pointer = m_isOverAction ? kEngineCursorHand : kEngineCursorArrow;
    const EVxEngineCursor cursor = m_controls.IsMouseLooking() ? kEngineCursorBlank : pointer;
    if (std::exchange(m_reportedCursor, cursor) != cursor)
        Notify(kEngineEventCursor, cursor);
}

CVxFrame CVxEngine::Frame() const
{
    CVxFrame frame;
    frame.Camera = IsOn(kEngineVariableWalkingEffect) ? m_navigator.SwayingCamera() : m_navigator.Camera();
    frame.Size = m_size;
    frame.HasHeadlight = m_navigator.Info().HasHeadlight;
    frame.HasSoftShadows = IsOn(kEngineVariableSoftShadows);
    frame.CullsHidden = IsOn(kEngineVariableOcclusionCulling);
    frame.HasBackground = !IsOn(kEngineVariableTransparentBackground);
    return frame;
}

const CVxClickAction* CVxEngine::ActionAt(const QPoint& position) const
{
    if (m_world.Actions.empty())
        return nullptr;
    const bool aims = IsOn(kEngineVariableAimAtCentre) && m_controls.IsMouseLooking();
    const CVxCamera& camera = m_navigator.Camera();
    const auto hit = Pick(m_world, camera.Position, camera.RayThrough(aims ? m_controls.Centre() : position, m_size));
    return hit && hit->Patch->Action != kNoIndex ? &m_world.Actions[hit->Patch->Action] : nullptr;
}

void CVxEngine::PlaySound(const QString& path)
{
    const auto warn = [this, path] { m_warnings.Add(QStringLiteral("%1: the sound cannot be played").arg(path)); };
    m_player = std::make_unique<QMediaPlayer>();

    // Given as a stream, a play list that poses as a clip is not followed to the addresses in it.
    auto* clip = new QFile(path, m_player.get());
    if (!m_player->isAvailable() || !clip->open(QIODevice::ReadOnly)) {
        warn();
        return;
    }
    QObject::connect(m_player.get(), qOverload<QMediaPlayer::Error>(&QMediaPlayer::error), warn);
    m_player->setMedia(QMediaContent(), clip);
    m_player->play();
    if (m_player->state() != QMediaPlayer::PlayingState)
        warn();
}

void CVxEngine::Notify(EVxEngineEvent event, int first, int second, const QString& text) const
{
    if (m_callback)
        m_callback(event, first, second, text.toUtf8().constData());
}
