#pragma once

#include <QVector3D>

/// A rotation in space. Angles are in radians.
struct CVxQuaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};

/// A rotation as VRML writes it.
struct CVxAxisAngle {
    QVector3D Axis{0, 1, 0};
    float Angle = 0;
};

/// The axis is taken as it is, not normalised.
[[nodiscard]] CVxQuaternion QuatFromAxisAngle(const QVector3D& axis, float angle);
/// No rotation gives the y axis and the angle 0.
[[nodiscard]] CVxAxisAngle QuatToAxisAngle(const CVxQuaternion& rotation);
/// The rotation by `first` and then by `second`.
[[nodiscard]] CVxQuaternion QuatMultiply(const CVxQuaternion& first, const CVxQuaternion& second);
/// Two rotations about the coordinate axes 'x', 'y' or 'z', one after the other, as one.
[[nodiscard]] CVxAxisAngle CombineAxisRotations(char firstAxis, float firstAngle, char secondAxis, float secondAngle);
