#include "engine/view/Navigator.h"

#include "engine/world/Collision.h"

namespace {

constexpr double kJourneySeconds = 1;
constexpr double kTimeTolerance = 1e-4;

// Per second, in metres and radians.
constexpr float kWalkingPace = 1.8f;
constexpr float kFlyingPace = 3.5f;
constexpr float kTurningPace = 1.5f;
constexpr float kPanningPace = 0.6f;
constexpr float kGravity = 9.81f;
constexpr float kClimbingRate = 14;

/// The longest time that passes in one piece, so that stairs work alike at every frame rate.
constexpr float kTick = 0.02f;

constexpr float kSwayHeight = 0.025f;
constexpr float kStrideLength = 0.85f;
constexpr float kMinPivotDistance = 0.3f;
constexpr float kMaxPivotDistance = 5000;

} // namespace

CVxCamera CVxNavigator::SwayingCamera() const
{
    CVxCamera camera = m_camera;
    camera.Position += kWorldUp * (std::sin(m_swayPhase) * m_swayStrength * kSwayHeight);
    return camera;
}

void CVxNavigator::SetType(EVxEngineNavigation type)
{
    if (type == m_info.Type)
        return;
    m_info.Type = type;
    m_isSettled = false;
    m_fallSpeed = 0;
    ForgetPivot();
}

void CVxNavigator::GoTo(const CVxCamera& camera, bool animated)
{
    m_isSettled = true;
    m_fallSpeed = 0;
    m_journey.reset();
    ForgetPivot();
    if (animated)
        m_journey = CJourney{m_camera, camera};
    else
        m_camera = camera;
}

void CVxNavigator::Advance(float seconds, const CVxSteering& steering)
{
    if (m_journey && steering.IsIdle()) {
        Travel(seconds);
        return;
    }
    for (float left = std::min(seconds, 1.0f); left > 0; left -= kTick) {
        const float tick = std::min(left, kTick);
        const QVector3D start = m_camera.Position;
        if (!steering.IsIdle())
            Steer(tick, steering);

        const bool isOnFoot = m_info.Type == kEngineNavigationWalk;
        Sway(tick, isOnFoot ? (m_camera.Position - start).length() : 0);
        if (isOnFoot && !m_isSettled)
            FollowGround(tick);
    }
}

void CVxNavigator::Look(float yaw, float pitch)
{
    m_journey.reset();
    m_camera.Turn(yaw, pitch);
}

void CVxNavigator::Step(float forward, float right, float rise)
{
    const QVector3D ahead = m_info.Type == kEngineNavigationWalk ? m_camera.Heading() * forward
                                                                 : m_camera.Direction() * forward + kWorldUp * rise;
    m_journey.reset();
    m_camera.Position = CVxAvatar(m_world, m_info).Move(m_camera.Position, ahead + m_camera.Right() * right);
    m_isSettled = false;
}

void CVxNavigator::Orbit(float yaw, float pitch)
{
    const float distance = DistanceToPivot();
    Look(yaw, pitch);
    m_camera.Position = Pivot() - m_camera.Direction() * distance;
}

void CVxNavigator::Pan(float right, float up)
{
    const float visibleSide = 2 * std::tan(m_camera.FieldOfView / 2) * DistanceToPivot();
    const QVector3D shift = (m_camera.Right() * right + m_camera.Up() * up) * visibleSide;
    m_pivot = Pivot() + shift;
    m_camera.Position += shift;
}

void CVxNavigator::Zoom(float factor)
{
    const float distance = std::clamp(DistanceToPivot() / factor, kMinPivotDistance, kMaxPivotDistance);
    m_camera.Position = Pivot() - m_camera.Direction() * distance;
}

/// The pace is even, because a movie shapes it by the steps in which it lets time pass.
void CVxNavigator::Travel(float seconds)
{
    m_journey->Seconds += seconds;
    m_swayStrength = 0;
    if (m_journey->Seconds < kJourneySeconds - kTimeTolerance) {
        m_camera = m_journey->From.Towards(m_journey->To, m_journey->Seconds / kJourneySeconds);
    } else {
        m_camera = m_journey->To;
        m_journey.reset();
    }
}

void CVxNavigator::Steer(float seconds, const CVxSteering& steering)
{
    const float turn = kTurningPace * seconds;
    if (IsExamining()) {
        Orbit(-steering.TurnLeft * turn, steering.LookUp * turn);
        Pan(steering.Right * kPanningPace * seconds, steering.Rise * kPanningPace * seconds);
        Zoom(std::exp(steering.Forward * seconds));
        return;
    }
    const float way = (m_info.Type == kEngineNavigationWalk ? kWalkingPace : kFlyingPace) * m_info.Speed * seconds;
    Look(steering.TurnLeft * turn, steering.LookUp * turn / 2);
    if (steering.Forward != 0 || steering.Right != 0 || steering.Rise != 0)
        Step(steering.Forward * way, steering.Right * way, steering.Rise * way);
}

void CVxNavigator::FollowGround(float seconds)
{
    constexpr float kCloseEnough = 0.002f;
    const float height = m_camera.Position.y();
    const float target = CVxAvatar(m_world, m_info).StandingHeight(m_camera.Position).value_or(height);

    m_isSettled = std::abs(target - height) < kCloseEnough;
    m_fallSpeed = m_isSettled || target > height ? 0 : m_fallSpeed + kGravity * seconds;
    if (m_isSettled)
        m_camera.Position.setY(target);
    else if (target > height)
        m_camera.Position.setY(target + (height - target) * std::exp(-kClimbingRate * seconds));
    else
        m_camera.Position.setY(std::max(target, height - m_fallSpeed * seconds));
}

void CVxNavigator::Sway(float seconds, float distance)
{
    constexpr float kFadePerSecond = 4;
    m_swayPhase = std::fmod(m_swayPhase + distance / kStrideLength * 2 * M_PI, 2 * M_PI);
    m_swayStrength = std::clamp(m_swayStrength + (distance > 0 ? seconds : -seconds) * kFadePerSecond, 0.0f, 1.0f);
}

QVector3D CVxNavigator::Pivot()
{
    m_journey.reset();
    if (!m_pivot) {
        const QVector3D direction = m_camera.Direction();
        const auto hit = Pick(m_world, m_camera.Position, direction);
        const float distance = hit ? hit->Distance : (m_world.Bounds.Centre() - m_camera.Position).length();
        m_pivot = m_camera.Position + direction * std::clamp(distance, kMinPivotDistance, kMaxPivotDistance);
    }
    return *m_pivot;
}
