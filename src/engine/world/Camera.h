#pragma once

#include <QMatrix4x4>

/// A camera whose horizon is always level. Angles are in radians.
struct CVxCamera {
    QVector3D Position{0, 0, 10};
    float Yaw = 0;                 ///< 0 looks along -z; positive turns left.
    float Pitch = 0;               ///< Positive looks up.
    float FieldOfView = 0.785398f; ///< Across the shorter side of the picture.

    QVector3D Direction() const;
    QVector3D Heading() const; ///< The direction, brought to the horizontal.
    QVector3D Right() const;
    QVector3D Up() const;
    QMatrix4x4 ViewMatrix() const;

    /// Half the picture's width and height at distance 1.
    QSizeF Aperture(const QSize& viewport) const;
    QVector3D RayThrough(const QPoint& pixel, const QSize& viewport) const;

    /// `up` matters only when looking straight up or down.
    void Look(const QVector3D& direction, const QVector3D& up);
    void Turn(float yaw, float pitch);

    /// The camera at `fraction` of the way to `target`, turning the shorter way round.
    CVxCamera Towards(const CVxCamera& target, float fraction) const;

    bool operator==(const CVxCamera& other) const;
};
