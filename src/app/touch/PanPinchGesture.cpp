#include "app/touch/PanPinchGesture.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPinchSpread = 40;
constexpr double kPanDistance = 15;
constexpr double kPanLengthRatio = 1.5;
constexpr double kPanAngle = 60;

/// Whether all fingers have gone about the same way, and far enough.
[[nodiscard]] bool IsPan(const CVxTouchPoints& points)
{
    const double reference = QLineF(points.first().startPos(), points.first().pos()).angle();
    double shortest = std::numeric_limits<double>::max();
    double longest = 0;
    for (const QTouchEvent::TouchPoint& point : points) {
        const QLineF path(point.startPos(), point.pos());
        if (std::abs(std::remainder(reference - path.angle(), 360)) > kPanAngle)
            return false;
        shortest = std::min(shortest, path.length());
        longest = std::max(longest, path.length());
    }
    return longest > kPanDistance && longest < kPanLengthRatio * shortest;
}

} // namespace

void CVxPanPinchGestureRecognizer::reset(QGesture* gesture)
{
    m_mode = EVxPanPinchKind::None;
    QGestureRecognizer::reset(gesture);
}

QGestureRecognizer::Result CVxPanPinchGestureRecognizer::OnTouchUpdate(QGesture& gesture, const CVxTouchPoints& points)
{
    auto& panPinch = static_cast<CVxPanPinchGesture&>(gesture);
    panPinch.TouchPointCount = points.size();
    if (points.isEmpty())
        return m_mode == EVxPanPinchKind::None ? MayBeGesture : Ignore;

    switch (m_mode) {
    case EVxPanPinchKind::None:
        return Decide(panPinch, points);
    case EVxPanPinchKind::Pan:
        panPinch.PreviousPosition = points.first().lastPos();
        panPinch.CurrentPosition = points.first().pos();
        break;
    case EVxPanPinchKind::Pinch:
        if (points.size() != 2) {
            m_mode = EVxPanPinchKind::None;
            return HasStarted(gesture) ? FinishGesture : MayBeGesture;
        }
        panPinch.ScaleFactor = GetStepFactor(points);
        break;
    }
    return TriggerGesture;
}

QGestureRecognizer::Result CVxPanPinchGestureRecognizer::OnTouchEnd(QGesture& gesture)
{
    auto& panPinch = static_cast<CVxPanPinchGesture&>(gesture);
    panPinch.CurrentPosition = panPinch.PreviousPosition;
    panPinch.ScaleFactor = 1;
    return m_mode == EVxPanPinchKind::None ? CancelGesture : FinishGesture;
}

QGestureRecognizer::Result CVxPanPinchGestureRecognizer::Decide(CVxPanPinchGesture& gesture,
                                                                const CVxTouchPoints& points)
{
    const QTouchEvent::TouchPoint& first = points.first();
    if (points.size() == 2 && GetSpread(points) > kPinchSpread) {
        m_mode = EVxPanPinchKind::Pinch;
        gesture.Center = (first.pos() + points.last().pos()) / 2;
        gesture.ScaleFactor = GetStepFactor(points);
    } else if (IsPan(points)) {
        m_mode = EVxPanPinchKind::Pan;
        gesture.PreviousPosition = first.startPos();
        gesture.CurrentPosition = first.pos();
        // Qt finds the receiver at the hot spot, which it takes on the screen; the plan view maps it back.
        gesture.setHotSpot(first.startScreenPos());
    } else {
        return MayBeGesture;
    }
    gesture.Kind = m_mode;
    return TriggerGesture;
}
