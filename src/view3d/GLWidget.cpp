#include "view3d/GLWidget.h"

#include "core/AppDoc.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"
#include "foundation/system/OutsideLinks.h"
#include "view3d/EngineKeys.h"
#include "view3d/EngineLibrary.h"
#include "view3d/Viewer.h"

#include <QGestureEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

constexpr int kTickMilliseconds = 16;
constexpr int kSecond = 1000;

GLWidget* g_current = nullptr;

[[nodiscard]] Qt::CursorShape ToCursorShape(int cursor)
{
    switch (cursor) {
    case kEngineCursorWait:
        return Qt::WaitCursor;
    case kEngineCursorHand:
        return Qt::PointingHandCursor;
    case kEngineCursorText:
        return Qt::IBeamCursor;
    case kEngineCursorBlank:
        return Qt::BlankCursor;
    default:
        return Qt::ArrowCursor;
    }
}

[[nodiscard]] int ToEngineButton(Qt::MouseButton button)
{
    static_assert(int(Qt::LeftButton) == kEngineButtonLeft && int(Qt::RightButton) == kEngineButtonRight &&
                  int(Qt::MiddleButton) == kEngineButtonMiddle);
    return button & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
}

/// A connection of our own to the X server, to ask it about windows without Qt's handling of errors; null off X.
[[nodiscard]] xcb_connection_t* GetOwnXConnection()
{
    static xcb_connection_t* const connection = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return static_cast<xcb_connection_t*>(nullptr);
        xcb_connection_t* opened = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(opened)) {
            xcb_disconnect(opened);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return opened;
    }();
    return connection;
}

[[nodiscard]] bool WindowExists(WId window)
{
    xcb_connection_t* connection = GetOwnXConnection();
    if (!connection || window == 0)
        return true;
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, static_cast<xcb_drawable_t>(window)), &error);
    const bool exists = reply != nullptr || error == nullptr;
    std::free(reply);
    std::free(error);
    return exists;
}

} // namespace

int EngineCallback(int code, int first, int second, const char* text)
{
    return g_current && g_current->m_engineStarted &&
           g_current->OnEngineEvent(code, first, second, QString::fromUtf8(text));
}

GLWidget::GLWidget(const QGLFormat& format, CVx3dViewer* viewer) : QGLWidget(format, viewer), m_viewer(*viewer)
{
    g_current = this;
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &GLWidget::OnTick);
}

GLWidget::~GLWidget()
{
    if (std::exchange(m_engineStarted, false)) {
        QOffscreenSurface standIn;
        if (m_windowLost) {
            QOpenGLContext& own = *context()->contextHandle();
            standIn.setFormat(own.format());
            standIn.create();
            own.makeCurrent(&standIn);
        } else {
            makeCurrent();
        }
        Engine().CGE_Close();
    }
    if (g_current == this)
        g_current = nullptr;
}

bool GLWidget::StartEngine()
{
    if (!isValid())
        return false;
    makeCurrent();
    const QSize pixels = GetDeviceSize();
    if (!Engine().CGE_Open(kEngineOpenWithWarnings | kEngineOpenForDrawing, pixels.width(), pixels.height(),
                           GetAppHelper().ToNarrowPath(GetLocalAppDataPath()).c_str()))
        return false;
    Engine().CGE_SetVariableInt(kEngineVariableStoredAtStart, 0);
    UpdateTouchMode();
    Engine().CGE_SetLibraryCallbackProc(EngineCallback);
    m_viewer.ApplyShadowAndOcclusion();
    m_engineStarted = true;
    return true;
}

bool GLWidget::LoadScene(const CVxString& path)
{
    if (!m_engineStarted && !StartEngine())
        return false;
    // What went wrong is in the log, and what could be read is shown.
    m_modelsTooLarge.clear();
    Engine().CGE_LoadSceneFromFile(GetAppHelper().ToNarrowPath(path).c_str());
    resizeGL(GetDeviceSize().width(), GetDeviceSize().height());
    m_viewer.OnSceneLoaded();
    m_viewer.OnModelsLeftOut(m_modelsTooLarge);
    return true;
}

void GLWidget::SetSaveCpu(bool save)
{
    m_saveCpu = save;
    Wake();
}

void GLWidget::UpdateTouchMode()
{
    const bool touch = GetAppHelper().IsTouchMode();
    Engine().CGE_SetUserInterface(touch, qRound(logicalDpiX() * devicePixelRatioF()));
    if (touch)
        grabGesture(Qt::PinchGesture);
    else
        ungrabGesture(Qt::PinchGesture);
}

bool GLWidget::OnEngineEvent(int code, int first, int second, const QString& text)
{
    switch (code) {
    case kEngineEventRedraw:
        m_redrawNeeded = true;
        StartClock();
        return true;
    case kEngineEventCursor:
        setCursor(ToCursorShape(first));
        return true;
    case kEngineEventNavigationChanged:
        m_viewer.UpdateNavigationButtons();
        return true;
    case kEngineEventWarpPointer:
        QCursor::setPos(mapToGlobal(FromEngine({first, second})));
        return true;
    case kEngineEventWarning:
        m_viewer.AddLogText(text);
        return true;
    case kEngineEventModelTooLarge:
        if (!m_modelsTooLarge.contains(text))
            m_modelsTooLarge.append(text);
        return true;
    case kEngineEventOpenLink:
        OpenSceneLink(text, CVxAppDoc::GetInstance().GetProjectFolder());
        return true;
    default:
        return false;
    }
}

void GLWidget::OnWindowLost()
{
    m_windowLost = true;
    m_clock.stop();
    setUpdatesEnabled(false);
}

void GLWidget::Wake()
{
    if (!m_engineStarted || m_windowLost || m_clock.isActive())
        return;
    // The time of rest must pass now, or it would count towards the coming movement.
    Engine().CGE_Update();
    StartClock();
}

void GLWidget::StartClock()
{
    if (m_clock.isActive() || m_windowLost)
        return;
    m_clock.start(kTickMilliseconds);
    m_countingSince.start();
    m_frameCount = 0;
}

bool GLWidget::MayDraw()
{
    if (!m_windowLost && !WindowExists(internalWinId()))
        OnWindowLost();
    return !m_windowLost;
}

void GLWidget::OnTick()
{
    Engine().CGE_Update();
    if ((m_redrawNeeded || !m_saveCpu) && MayDraw())
        updateGL();
    if (!m_countingSince.hasExpired(kSecond))
        return;

    const int frames = std::exchange(m_frameCount, 0);
    if (m_saveCpu && frames == 0 && Engine().CGE_GetVariableInt(kEngineVariableCameraMoving) <= 0)
        m_clock.stop();
    emit FpsUpdated(double(frames) * kSecond / m_countingSince.restart());
}

void GLWidget::resizeGL(int width, int height)
{
    if (m_engineStarted)
        Engine().CGE_Resize(width, height);
}

void GLWidget::paintEvent(QPaintEvent* event)
{
    if (MayDraw())
        QGLWidget::paintEvent(event);
}

void GLWidget::paintGL()
{
    m_redrawNeeded = false;
    ++m_frameCount;
    if (m_engineStarted)
        Engine().CGE_Render();
}

QPoint GLWidget::ToEngine(const QPointF& position) const
{
    const QPoint pixel = (position * devicePixelRatioF()).toPoint();
    return {pixel.x(), GetDeviceSize().height() - 1 - pixel.y()};
}

QPoint GLWidget::FromEngine(const QPoint& position) const
{
    return QPoint(position.x(), GetDeviceSize().height() - 1 - position.y()) / devicePixelRatioF();
}

bool GLWidget::event(QEvent* event)
{
    if (event->type() != QEvent::Gesture)
        return QGLWidget::event(event);
    if (const QGesture* pinch = static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture))
        OnPinch(static_cast<const QPinchGesture&>(*pinch));
    return true;
}

void GLWidget::OnPinch(const QPinchGesture& pinch)
{
    Wake();
    if (pinch.state() == Qt::GestureStarted) {
        // The first finger came as a mouse button.
        Engine().CGE_ReleaseInput();
    } else if (pinch.state() == Qt::GestureUpdated) {
        const QPoint way = ToEngine(pinch.centerPoint()) - ToEngine(pinch.lastCenterPoint());
        Engine().CGE_Pinch(float(pinch.scaleFactor()), float(way.x()), float(way.y()));
    }
}

void GLWidget::keyPressEvent(QKeyEvent* event)
{
    Wake();
    if (!event->isAutoRepeat() && !m_viewer.HandleKey(event->key()))
        Engine().CGE_KeyDown(QtKeyToEngineKey(event->key()));
}

void GLWidget::keyReleaseEvent(QKeyEvent* event)
{
    Wake();
    if (!event->isAutoRepeat())
        Engine().CGE_KeyUp(QtKeyToEngineKey(event->key()));
}

void GLWidget::focusOutEvent(QFocusEvent* event)
{
    Engine().CGE_ReleaseInput();
    QGLWidget::focusOutEvent(event);
}

void GLWidget::mousePressEvent(QMouseEvent* event)
{
    Wake();
    const QPoint at = ToEngine(event->localPos());
    if (const int button = ToEngineButton(event->button()))
        Engine().CGE_MouseDown(at.x(), at.y(), button);
}

void GLWidget::mouseMoveEvent(QMouseEvent* event)
{
    Wake();
    const QPoint at = ToEngine(event->localPos());
    Engine().CGE_MouseMove(at.x(), at.y());
}

void GLWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Wake();
    const QPoint at = ToEngine(event->localPos());
    if (const int button = ToEngineButton(event->button()))
        Engine().CGE_MouseUp(at.x(), at.y(), button);
}

void GLWidget::wheelEvent(QWheelEvent* event)
{
    Wake();
    Engine().CGE_MouseWheel(float(event->angleDelta().y()) / QWheelEvent::DefaultDeltasPerStep);
}
