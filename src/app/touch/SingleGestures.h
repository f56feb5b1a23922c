#pragma once

#include "app/touch/TouchRecognizer.h"

#include <QGesture>

// For a widget that wants only one of the two gestures that CVxPanPinchGestureRecognizer tells apart.

class CVxPanGesture : public QPanGesture {
public:
    [[nodiscard]] int GetTouchPointCount() const { return m_touchPointCount; }
    void SetTouchPointCount(int count) { m_touchPointCount = count; }

private:
    int m_touchPointCount = 0;
};

/// Follows the first of any number of fingers.
class CVxPanGestureRecognizer : public CVxTouchRecognizer {
public:
    QGesture* create(QObject* /*target*/) override { return new CVxPanGesture; }

private:
    Result OnTouchUpdate(QGesture& gesture, const CVxTouchPoints& points) override;
};

/// Sets only the centre points and the scale factor of its gesture.
class CVxPinchGestureRecognizer : public CVxTouchRecognizer {
public:
    QGesture* create(QObject* /*target*/) override { return new QPinchGesture; }
    void reset(QGesture* gesture) override;

private:
    Result OnTouchUpdate(QGesture& gesture, const CVxTouchPoints& points) override;

    bool m_waiting = true;
};
