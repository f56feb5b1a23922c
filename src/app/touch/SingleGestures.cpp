#include "app/touch/SingleGestures.h"

namespace {

constexpr double kPanStartDistance = 10;
constexpr double kPinchStartSpread = 30;

} // namespace

QGestureRecognizer::Result CVxPanGestureRecognizer::OnTouchUpdate(QGesture& gesture, const CVxTouchPoints& points)
{
    auto& pan = static_cast<CVxPanGesture&>(gesture);
    pan.SetTouchPointCount(points.size());
    if (points.isEmpty())
        return Ignore;

    const QPointF offset = points.first().pos() - points.first().startPos();
    pan.setLastOffset(HasStarted(pan) ? pan.offset() : QPointF());
    pan.setOffset(offset);
    if (!HasStarted(pan)) {
        if (QPointF::dotProduct(offset, offset) <= kPanStartDistance * kPanStartDistance)
            return MayBeGesture;
        pan.setHotSpot(points.first().startScreenPos());
    }
    return TriggerGesture;
}

void CVxPinchGestureRecognizer::reset(QGesture* gesture)
{
    m_waiting = true;
    QGestureRecognizer::reset(gesture);
}

QGestureRecognizer::Result CVxPinchGestureRecognizer::OnTouchUpdate(QGesture& gesture, const CVxTouchPoints& points)
{
    if (points.size() != 2) {
        m_waiting = true;
        return HasStarted(gesture) ? FinishGesture : Ignore;
    }
    auto& pinch = static_cast<QPinchGesture&>(gesture);
    const QPointF center = (points.first().screenPos() + points.last().screenPos()) / 2;
    if (m_waiting) {
        if (GetSpread(points) < kPinchStartSpread)
            return MayBeGesture;
        pinch.setStartCenterPoint(center);
        m_waiting = false;
    }
    pinch.setCenterPoint(center);
    pinch.setScaleFactor(GetStepFactor(points));
    return TriggerGesture;
}
