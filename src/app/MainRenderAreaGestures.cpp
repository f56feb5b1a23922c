#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "app/touch/PanPinchGesture.h"
#include "core/AppDoc.h"
#include "foundation/geometry/Numeric.h"

#include <QGestureEvent>
#include <QMenu>

namespace {

/// How much each further finger slows a pan down.
constexpr int kSlowdownPerFinger = 4;
constexpr QPoint kMenuShift(-10, -10);

[[nodiscard]] QPoint Truncate(const QPointF& point)
{
    return {ClampToInt(point.x()), ClampToInt(point.y())};
}

void ZoomBy(double factor)
{
    if (factor != 1)
        CVxMainWindow::GetInstance()->ZoomTo(factor * CVxAppDoc::GetInstance().View.Zoom, false);
}

} // namespace

void CVxMainRenderArea::GrabGestures()
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    const auto grab = [this](Qt::GestureType type, bool wanted) {
        // A finger on one of the floating bars is not meant for the plan beneath it.
        wanted ? grabGesture(type, Qt::DontStartGestureOnChildren) : ungrabGesture(type);
    };
    const bool touch = GetAppHelper().IsTouchMode();
    grab(Qt::PinchGesture, !touch);
    for (const Qt::GestureType type : {Qt::TapGesture, Qt::TapAndHoldGesture, m_panPinchType})
        grab(type, touch);
}

bool CVxMainRenderArea::OnGesture(const QGestureEvent& event)
{
    const auto* tap = static_cast<QTapGesture*>(event.gesture(Qt::TapGesture));
    const auto* panPinch = static_cast<CVxPanPinchGesture*>(event.gesture(m_panPinchType));
    const auto* pinch = static_cast<QPinchGesture*>(event.gesture(Qt::PinchGesture));
    const QGesture* hold = event.gesture(Qt::TapAndHoldGesture);
    if (tap && tap->state() == Qt::GestureStarted)
        m_tapPending = true;

    // Qt also takes a short pan or a long press for a tap, so the tap comes last.
    if (panPinch) {
        m_tapPending = false;
        if (panPinch->Kind == EVxPanPinchKind::Pan)
            OnPan(*panPinch);
        else if (panPinch->Kind == EVxPanPinchKind::Pinch && panPinch->state() != Qt::GestureFinished)
            ZoomBy(panPinch->ScaleFactor);
    } else if (pinch) {
        // The finished gesture still carries the change of its last update, which has zoomed already.
        if (pinch->state() != Qt::GestureFinished && pinch->changeFlags().testFlag(QPinchGesture::ScaleFactorChanged))
            ZoomBy(pinch->scaleFactor());
    } else if (hold && hold->state() == Qt::GestureFinished) {
        m_tapPending = false;
        if (!m_touchActive)
            OnLongPress(Truncate(hold->hotSpot()));
    } else if (tap && tap->state() == Qt::GestureFinished) {
        if (std::exchange(m_tapPending, false))
            OnTap(tap->position());
    } else {
        return false;
    }
    return true;
}

void CVxMainRenderArea::OnTap(const QPointF& position)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const QPointF point = position - ScrollOffset;
    doc.OnMouseDown(EVxMouseButton::Left, {}, point.x(), point.y());
    doc.OnMouseUp(EVxMouseButton::Left, {}, point.x(), point.y());
}

void CVxMainRenderArea::OnPan(const CVxPanPinchGesture& pan)
{
    QPointF step = pan.CurrentPosition - pan.PreviousPosition;
    EVxModifiers modifiers;
    if (pan.TouchPointCount > 1) {
        modifiers = EVxModifier::Alt;
        step /= kSlowdownPerFinger * (pan.TouchPointCount - 1);
    }
    const bool started = pan.state() == Qt::GestureStarted;
    m_panPoint = started ? pan.hotSpot() - mapToGlobal(QPoint()) : m_panPoint + step;

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const QPointF point = m_panPoint - ScrollOffset;
    if (started) {
        m_touchActive = true;
        doc.OnMouseDown(EVxMouseButton::Left, modifiers, point.x(), point.y());
    } else if (m_touchActive && pan.state() == Qt::GestureUpdated) {
        if (!doc.OnMouseMove(modifiers, point.x(), point.y()))
            m_scrollArea.MovePlanBy(Truncate(step));
    } else if (m_touchActive) {
        doc.OnMouseUp(EVxMouseButton::Left, modifiers, point.x(), point.y());
        m_touchActive = false;
    }
}

void CVxMainRenderArea::OnLongPress(QPoint screenPosition)
{
    if (!m_longPressMenu) {
        m_longPressMenu = new QMenu(this);
        CVxMainWindow::GetInstance()->GetToolbar()->AddPasteAction(m_longPressMenu);
    }
    // Without a mouse, pasting goes to the point of the last press.
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const QPoint point = mapFromGlobal(screenPosition) - ScrollOffset;
    doc.Gesture.MouseDown = CVxPoint(point.x(), point.y()) - doc.View.GetOrigin();
    m_longPressMenu->popup(screenPosition + kMenuShift);
}
