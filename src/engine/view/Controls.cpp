#include "engine/view/Controls.h"

namespace {

// What a drag across the picture's shorter side does.
constexpr float kLookAngle = 1.6f;
constexpr float kOrbitAngle = 3.2f;
constexpr float kSlideDistance = 4;
constexpr float kZoomExponent = 2.5f;
constexpr float kPullPace = 5;

constexpr float kRunningFactor = 2.5f;
constexpr float kZoomPerNotch = 1.15f;
constexpr float kDistancePerNotch = 0.4f;
constexpr float kPinchDistance = 3;

} // namespace

void CVxControls::SetDevice(bool isTouch, int dotsPerInch)
{
    m_isTouch = isTouch;
    m_clickTolerance = std::max(dotsPerInch, 96) / (isTouch ? 8 : 24);
}

void CVxControls::SetMouseLook(bool isOn)
{
    m_awaitsWarp = isOn;
    m_wantsMouseLook = isOn;
}

void CVxControls::Press(const QPoint& position, int button)
{
    m_button = button;
    m_pressPosition = m_position = position;
    m_hasDragged = false;
    m_navigator.ForgetPivot();
}

bool CVxControls::Move(const QPoint& position)
{
    if (IsMouseLooking())
        return LookWithMouse(position);

    m_hasDragged = m_hasDragged || (position - m_pressPosition).manhattanLength() > m_clickTolerance;
    if (IsDragging() && m_hasDragged)
        Drag(Relative(position - std::exchange(m_position, position)));
    return false;
}

bool CVxControls::Release(int button)
{
    if (button != m_button)
        return false;
    m_button = 0;
    return button == kEngineButtonLeft && !m_hasDragged;
}

void CVxControls::Scroll(float notches)
{
    if (m_navigator.IsExamining())
        m_navigator.Zoom(std::pow(kZoomPerNotch, notches));
    else
        m_navigator.Step(notches * kDistancePerNotch, 0, 0);
}

void CVxControls::Pinch(float scale, const QPointF& shift)
{
    // The first of the two fingers has come as a button press.
    m_button = 0;
    Slide(Relative(shift));
    if (m_navigator.IsExamining())
        m_navigator.Zoom(scale);
    else
        m_navigator.Step(std::log(scale) * kPinchDistance, 0, 0);
}

void CVxControls::SetKey(int key, bool isDown)
{
    if (isDown)
        m_keys.insert(key);
    else
        m_keys.erase(key);
}

void CVxControls::ReleaseAll()
{
    m_keys.clear();
    m_button = 0;
}

CVxSteering CVxControls::Steering() const
{
    const float arrows = Axis(kEngineKeyUp, kEngineKeyDown);
    const float pages = Axis(kEngineKeyPageUp, kEngineKeyPageDown);
    const bool isExamining = m_navigator.IsExamining();
    const QPointF pull = IsPulling() ? Relative(m_position - m_pressPosition) * kPullPace : QPointF();
    const float pace = IsDown(kEngineKeyShift) ? kRunningFactor : 1;

    CVxSteering steering;
    steering.Forward = (std::clamp((isExamining ? pages : arrows) + Axis('W', 'S'), -1.0f, 1.0f) + pull.y()) * pace;
    steering.Right = Axis('D', 'A') * pace;
    steering.Rise = Axis(kEngineKeySpace, 'C') * pace;
    steering.TurnLeft = Axis(kEngineKeyLeft, kEngineKeyRight) - pull.x();
    steering.LookUp = isExamining ? -arrows : pages;
    return steering;
}

/// The pointer is brought back only when it has strayed, and moves are ignored until it has arrived: those that were
/// already on their way would otherwise count twice.
bool CVxControls::LookWithMouse(const QPoint& position)
{
    constexpr double kStrayed = 0.3;
    constexpr double kArrived = 0.15;
    const double offCentre = Relative(position - Centre()).manhattanLength();
    const QPointF shift = Relative(position - std::exchange(m_position, position));
    if (!m_awaitsWarp)
        m_navigator.Look(-shift.x() * kLookAngle, shift.y() * kLookAngle);
    m_awaitsWarp = offCentre > (m_awaitsWarp ? kArrived : kStrayed);
    return m_awaitsWarp;
}

void CVxControls::Drag(const QPointF& shift)
{
    const bool isLeft = m_button == kEngineButtonLeft;
    if (m_navigator.IsExamining()) {
        if (m_button == kEngineButtonRight)
            m_navigator.Zoom(std::exp(shift.y() * kZoomExponent));
        else if (isLeft && !IsDown(kEngineKeyShift))
            m_navigator.Orbit(-shift.x() * kOrbitAngle, shift.y() * kOrbitAngle);
        else
            Slide(shift);
    } else if (m_button == kEngineButtonRight) {
        m_navigator.Look(-shift.x() * kLookAngle, shift.y() * kLookAngle);
    } else if (!isLeft) {
        Slide(shift);
    } else if (m_isTouch) {
        const QPointF angles = shift * m_navigator.Camera().FieldOfView;
        m_navigator.Look(angles.x(), -angles.y());
    }
}

/// The scene follows the pointer.
void CVxControls::Slide(const QPointF& shift)
{
    if (m_navigator.IsExamining())
        m_navigator.Pan(-shift.x(), -shift.y());
    else
        m_navigator.Step(0, -shift.x() * kSlideDistance, -shift.y() * kSlideDistance);
}

bool CVxControls::IsPulling() const
{
    return m_button == kEngineButtonLeft && m_hasDragged && !m_isTouch && !m_navigator.IsExamining() &&
           !IsMouseLooking();
}
