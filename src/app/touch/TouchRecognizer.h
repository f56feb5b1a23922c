#pragma once

#include <QGestureRecognizer>
#include <QTouchEvent>

using CVxTouchPoints = QList<QTouchEvent::TouchPoint>;

/// A recognizer that watches touch sequences only. One that never becomes its gesture is cancelled at its end.
class CVxTouchRecognizer : public QGestureRecognizer {
public:
    Result recognize(QGesture* gesture, QObject* watched, QEvent* event) final;

protected:
    virtual Result OnTouchUpdate(QGesture& gesture, const CVxTouchPoints& points) = 0;
    /// Called only for a gesture that has started.
    virtual Result OnTouchEnd(QGesture& /*gesture*/) { return FinishGesture; }

    [[nodiscard]] static bool HasStarted(const QGesture& gesture);

    // These take two fingers.

    /// How much their distance has changed since they touched.
    [[nodiscard]] static double GetSpread(const CVxTouchPoints& fingers);
    /// Their distance over that at the previous event; 1 when there was none.
    [[nodiscard]] static double GetStepFactor(const CVxTouchPoints& fingers);
};
