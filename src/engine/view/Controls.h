#pragma once

#include "engine/view/Navigator.h"

#include <set>

/// Turns mouse, keys and gestures into moves of a navigator, by the table in EngineApi.h.
class CVxControls {
public:
    explicit CVxControls(CVxNavigator& navigator) : m_navigator(navigator) {}

    void SetViewport(const QSize& size) { m_viewport = size; }
    void SetDevice(bool isTouch, int dotsPerInch);
    void SetMouseLook(bool isOn);
    bool IsMouseLooking() const { return m_wantsMouseLook && !m_navigator.IsExamining(); }
    bool IsDragging() const { return m_button != 0; }
    QPoint Centre() const { return {m_viewport.width() / 2, m_viewport.height() / 2}; }

    void Press(const QPoint& position, int button);
    /// Answers whether the pointer is to be put back at the centre.
    [[nodiscard]] bool Move(const QPoint& position);
    /// Answers whether this ended a click with the left button, as opposed to a drag.
    [[nodiscard]] bool Release(int button);
    void Scroll(float notches);
    void Pinch(float scale, const QPointF& shift);
    void SetKey(int key, bool isDown);
    void ReleaseAll();

    CVxSteering Steering() const;

private:
    bool LookWithMouse(const QPoint& position);
    void Drag(const QPointF& shift);
    void Slide(const QPointF& shift);
    bool IsPulling() const;
    bool IsDown(int key) const { return m_keys.count(key) != 0; }
    float Axis(int positiveKey, int negativeKey) const { return float(IsDown(positiveKey)) - IsDown(negativeKey); }

    /// In fractions of the picture's shorter side.
    QPointF Relative(const QPointF& pixels) const { return pixels / std::min(m_viewport.width(), m_viewport.height()); }

    CVxNavigator& m_navigator;
    QSize m_viewport{1, 1};
    bool m_isTouch = false;
    int m_clickTolerance = 4;
    std::set<int> m_keys;
    int m_button = 0;
    QPoint m_pressPosition;
    QPoint m_position;
    bool m_hasDragged = false;
    bool m_wantsMouseLook = false;
    bool m_awaitsWarp = false;
};
