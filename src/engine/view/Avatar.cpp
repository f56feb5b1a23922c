#include "engine/view/Avatar.h"

#include "engine/world/Collision.h"

namespace {

/// Anything slimmer slips between the bars of a banister and lets the near plane cut into walls.
constexpr float kMinRadius = 0.15f;

constexpr int kMaxSteps = 64;
constexpr int kBodyBalls = 4;

} // namespace

QVector3D CVxAvatar::Move(QVector3D eye, const QVector3D& way) const
{
    const int steps = int(std::min(std::ceil(way.length() / (Radius() / 2)), float(kMaxSteps)));
    for (int step = 0; step < steps; ++step) {
        const QVector3D shift = FreeBody(eye + way / steps) - eye;
        // In a tight spot one obstacle can push the body through another.
        if (shift.isNull() || DistanceToObstacle(m_world, eye, shift.normalized(), shift.length()))
            break;
        eye += shift;
    }
    return eye;
}

std::optional<float> CVxAvatar::StandingHeight(const QVector3D& eye) const
{
    // Several probes, so that the gap between two open treads is no hole to fall into.
    constexpr QVector3D kSole[] = {{0, 0, 0}, {0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}};
    const float knee = eye.y() - m_info.EyeHeight + m_info.StepHeight;

    std::optional<float> ground;
    for (const QVector3D& offset : kSole) {
        const QVector3D origin = QVector3D(eye.x(), knee, eye.z()) + offset * Radius();
        if (const auto depth = DistanceToObstacle(m_world, origin, -kWorldUp, kFarAway))
            ground = std::max(ground.value_or(-kFarAway), knee - *depth);
    }
    // A flight that ended close above a floor leaves the knees below it.
    const float chest = eye.y() - knee;
    if (const auto depth = DistanceToObstacle(m_world, eye, -kWorldUp, chest))
        ground = eye.y() - *depth;

    if (!ground)
        return std::nullopt;
    return *ground + m_info.EyeHeight;
}

float CVxAvatar::Radius() const
{
    return std::max(m_info.Radius, std::min(kMinRadius, m_info.EyeHeight / 2));
}

/// On foot the body is a column of balls from the eye down to the step height; in flight it is only the head.
QVector3D CVxAvatar::FreeBody(QVector3D eye) const
{
    const float length = std::max(m_info.EyeHeight - m_info.StepHeight - Radius(), 0.0f);
    for (int ball = IsOnFoot() ? kBodyBalls - 1 : 0; ball >= 0; --ball)
        eye += PushOutOfObstacles(m_world, eye - kWorldUp * (length * ball / (kBodyBalls - 1)), Radius(), IsOnFoot());
    return eye;
}
