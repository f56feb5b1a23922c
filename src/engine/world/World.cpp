#include "engine/world/World.h"

#include <QtMath>

QMatrix4x4 CVxBillboard::Facing(const QVector3D& eye) const
{
    const QVector3D viewer = ToLocal.map(eye);
    QMatrix4x4 turn;
    if (Axis.isNull()) {
        turn.rotate(QQuaternion::fromDirection(viewer.normalized(), kWorldUp));
    } else {
        const QVector3D front = QVector3D(0, 0, 1) - Axis * Axis.z();
        turn.rotate(qRadiansToDegrees(std::atan2(Dot(Cross(front, viewer), Axis), Dot(front, viewer))), Axis);
    }
    return ToWorld * turn * ToLocal;
}

QVector3D CVxSky::CGradient::At(float angle) const
{
    if (Colors.empty())
        return {};
    const size_t count = std::min(Angles.size(), Colors.size() - 1);
    float start = 0;
    for (size_t i = 0; i < count; start = Angles[i++]) {
        if (angle < Angles[i])
            return Colors[i] + (Colors[i + 1] - Colors[i]) * ((angle - start) / (Angles[i] - start));
    }
    return Colors[count];
}

QVector3D CVxSky::ColorAt(float angleFromZenith) const
{
    const float angleFromNadir = float(M_PI) - angleFromZenith;
    const bool isGround = !Below.Colors.empty() && !Below.Angles.empty() && angleFromNadir <= Below.Angles.back();
    return isGround ? Below.At(angleFromNadir) : Above.At(angleFromZenith);
}

CVxLight* CVxWorld::FindLight(const QString& name)
{
    if (Sun && Sun->Light.Name == name)
        return &Sun->Light;
    const auto found =
        std::find_if(Lights.begin(), Lights.end(), [&name](const CVxLight& light) { return light.Name == name; });
    return found == Lights.end() ? nullptr : &*found;
}
