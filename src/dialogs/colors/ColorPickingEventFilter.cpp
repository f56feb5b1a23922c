#include "dialogs/colors/ColorPickingEventFilter.h"

#include "foundation/graphics/Color.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kPollMilliseconds = 30;

/// Invalid where the screen cannot be read, as on Wayland.
[[nodiscard]] QColor GrabScreenColor(QPoint globalPoint)
{
    QScreen* screen = QGuiApplication::screenAt(globalPoint);
    if (!screen)
        return {};
    const QPoint point = globalPoint - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, point.x(), point.y(), 1, 1).toImage();
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

} // namespace

CxColorPickingEventFilter::CxColorPickingEventFilter(QWidget* window) : QObject(window), m_window(window)
{
    connect(&m_timer, &QTimer::timeout, this, &CxColorPickingEventFilter::FollowPointer);
}

void CxColorPickingEventFilter::StartColorPicking()
{
    m_window->installEventFilter(this);
    m_window->grabMouse(Qt::CrossCursor);
    m_window->grabKeyboard();
    m_window->setMouseTracking(true);
    m_timer.start(kPollMilliseconds);
    UpdateColorPicking(QCursor::pos());
}

void CxColorPickingEventFilter::ReleaseColorPicking(bool cancelled)
{
    m_window->removeEventFilter(this);
    m_window->releaseMouse();
    m_window->releaseKeyboard();
    m_window->setMouseTracking(false);
    m_timer.stop();
    emit finished(cancelled);
}

void CxColorPickingEventFilter::FollowPointer()
{
    const QPoint point = QCursor::pos();
    if (point != m_lastPoint && !m_window->rect().contains(m_window->mapFromGlobal(point)))
        UpdateColorPicking(point);
}

void CxColorPickingEventFilter::UpdateColorPicking(QPoint globalPoint)
{
    m_lastPoint = globalPoint;
    if (const QColor color = GrabScreenColor(globalPoint); color.isValid())
        emit colorPicked(FromQColor(color));
}

void CxColorPickingEventFilter::HandleColorPickingKeyPress(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Cancel)) {
        ReleaseColorPicking(true);
    } else if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        UpdateColorPicking(QCursor::pos());
        ReleaseColorPicking(false);
    }
}

bool CxColorPickingEventFilter::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        UpdateColorPicking(static_cast<QMouseEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease:
        UpdateColorPicking(static_cast<QMouseEvent*>(event)->globalPos());
        ReleaseColorPicking(false);
        return true;
    case QEvent::KeyPress:
        HandleColorPickingKeyPress(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::Hide:
        ReleaseColorPicking(false);
        return false;
    default:
        return false;
    }
}
