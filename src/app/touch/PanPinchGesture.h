#pragma once

#include "app/touch/TouchRecognizer.h"

#include <QGesture>

enum class EVxPanPinchKind { None, Pinch, Pan };

/// A pan or a pinch, never both at once. Positions are the widget's; the hot spot, where a pan's first finger touched,
/// is on the screen.
class CVxPanPinchGesture : public QGesture {
public:
    int TouchPointCount = 0;
    EVxPanPinchKind Kind = EVxPanPinchKind::None;
    QPointF PreviousPosition; ///< Of a pan's first finger, one step earlier.
    QPointF CurrentPosition;
    double ScaleFactor = 1; ///< Of a pinch, against the previous step.
    QPointF Center;         ///< Between the fingers when the pinch was recognised.
};

/// Decides whether the fingers pan or pinch. A pan lasts until the last finger lifts, a pinch while there are two.
class CVxPanPinchGestureRecognizer : public CVxTouchRecognizer {
public:
    QGesture* create(QObject* /*target*/) override { return new CVxPanPinchGesture; }
    void reset(QGesture* gesture) override;

private:
    Result OnTouchUpdate(QGesture& gesture, const CVxTouchPoints& points) override;
    Result OnTouchEnd(QGesture& gesture) override;
    Result Decide(CVxPanPinchGesture& gesture, const CVxTouchPoints& points);

    EVxPanPinchKind m_mode = EVxPanPinchKind::None;
};
