#include "app/touch/TouchRecognizer.h"

#include <QGesture>
#include <QLineF>

#include <cmath>

namespace {

double GetDistance(const CVxTouchPoints& fingers, QPointF (QTouchEvent::TouchPoint::*position)() const)
{
    return QLineF((fingers[0].*position)(), (fingers[1].*position)()).length();
}

} // namespace

QGestureRecognizer::Result CVxTouchRecognizer::recognize(QGesture* gesture, QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        return MayBeGesture;
    case QEvent::TouchUpdate:
        return OnTouchUpdate(*gesture, static_cast<QTouchEvent*>(event)->touchPoints());
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return HasStarted(*gesture) ? OnTouchEnd(*gesture) : CancelGesture;
    default:
        return Ignore;
    }
}

bool CVxTouchRecognizer::HasStarted(const QGesture& gesture)
{
    return gesture.state() != Qt::NoGesture;
}

double CVxTouchRecognizer::GetSpread(const CVxTouchPoints& fingers)
{
    return std::abs(GetDistance(fingers, &QTouchEvent::TouchPoint::pos) -
                    GetDistance(fingers, &QTouchEvent::TouchPoint::startPos));
}

double CVxTouchRecognizer::GetStepFactor(const CVxTouchPoints& fingers)
{
    const double before = GetDistance(fingers, &QTouchEvent::TouchPoint::lastPos);
    return before > 0 ? GetDistance(fingers, &QTouchEvent::TouchPoint::pos) / before : 1;
}
