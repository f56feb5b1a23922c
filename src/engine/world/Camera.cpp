#include "engine/world/Camera.h"

#include "engine/world/Box.h"

namespace {
constexpr float kQuarterTurn = M_PI / 2;
constexpr float kFullTurn = M_PI * 2;
} // namespace

QVector3D CVxCamera::Direction() const
{
    return Heading() * std::cos(Pitch) + kWorldUp * std::sin(Pitch);
}

QVector3D CVxCamera::Heading() const
{
    return {-std::sin(Yaw), 0, -std::cos(Yaw)};
}

QVector3D CVxCamera::Right() const
{
    return Cross(Heading(), kWorldUp);
}

QVector3D CVxCamera::Up() const
{
    return Cross(Right(), Direction());
}

QMatrix4x4 CVxCamera::ViewMatrix() const
{
    QMatrix4x4 view;
    view.lookAt({}, Direction(), Up());
    view.translate(-Position);
    return view;
}

QSizeF CVxCamera::Aperture(const QSize& viewport) const
{
    return QSizeF(viewport) * std::tan(FieldOfView / 2) / std::min(viewport.width(), viewport.height());
}

QVector3D CVxCamera::RayThrough(const QPoint& pixel, const QSize& viewport) const
{
    const QSizeF aperture = Aperture(viewport);
    const float x = ((2.0 * pixel.x() + 1) / viewport.width() - 1) * aperture.width();
    const float y = ((2.0 * pixel.y() + 1) / viewport.height() - 1) * aperture.height();
    return (Direction() + Right() * x + Up() * y).normalized();
}

void CVxCamera::Look(const QVector3D& direction, const QVector3D& up)
{
    const float level = std::hypot(direction.x(), direction.z());
    const bool isVertical = level < std::abs(direction.y()) * 1e-4f;
    const QVector3D heading = isVertical ? up * -direction.y() : direction;
    Yaw = std::atan2(-heading.x(), -heading.z());
    Pitch = std::atan2(direction.y(), level);
}

void CVxCamera::Turn(float yaw, float pitch)
{
    Yaw = std::remainder(Yaw + yaw, kFullTurn);
    Pitch = std::clamp(Pitch + pitch, -kQuarterTurn, kQuarterTurn);
}

CVxCamera CVxCamera::Towards(const CVxCamera& target, float fraction) const
{
    CVxCamera camera = *this;
    camera.Position += (target.Position - Position) * fraction;
    camera.FieldOfView += (target.FieldOfView - FieldOfView) * fraction;
    camera.Turn(std::remainder(target.Yaw - Yaw, kFullTurn) * fraction, (target.Pitch - Pitch) * fraction);
    return camera;
}

bool CVxCamera::operator==(const CVxCamera& other) const
{
    return Position == other.Position && Yaw == other.Yaw && Pitch == other.Pitch && FieldOfView == other.FieldOfView;
}
