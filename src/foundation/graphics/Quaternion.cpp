#include "foundation/graphics/Quaternion.h"

#include <cmath>

namespace {

[[nodiscard]] QVector3D UnitVector(char axis)
{
    return QVector3D(axis == 'x', axis == 'y', axis == 'z');
}

} // namespace

CVxQuaternion QuatFromAxisAngle(const QVector3D& axis, float angle)
{
    const QVector3D vector = axis * std::sin(angle / 2);
    return {vector.x(), vector.y(), vector.z(), std::cos(angle / 2)};
}

CVxAxisAngle QuatToAxisAngle(const CVxQuaternion& rotation)
{
    if (!(std::abs(rotation.w) < 1))
        return {};
    const float halfAngle = std::acos(rotation.w);
    return {QVector3D(rotation.x, rotation.y, rotation.z) / std::sin(halfAngle), 2 * halfAngle};
}

CVxQuaternion QuatMultiply(const CVxQuaternion& first, const CVxQuaternion& second)
{
    const CVxQuaternion& f = first;
    const CVxQuaternion& s = second;
    return {s.w * f.x + s.x * f.w + s.y * f.z - s.z * f.y, s.w * f.y + f.w * s.y + f.x * s.z - s.x * f.z,
            s.w * f.z + f.w * s.z + s.x * f.y - f.x * s.y, s.w * f.w - f.x * s.x - s.y * f.y - f.z * s.z};
}

CVxAxisAngle CombineAxisRotations(char firstAxis, float firstAngle, char secondAxis, float secondAngle)
{
    return QuatToAxisAngle(QuatMultiply(QuatFromAxisAngle(UnitVector(firstAxis), firstAngle),
                                        QuatFromAxisAngle(UnitVector(secondAxis), secondAngle)));
}
