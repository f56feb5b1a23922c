#pragma once

#include "engine/world/World.h"

/// The body behind the camera: it slides along what is in its way and, on foot, follows the ground.
class CVxAvatar {
public:
    CVxAvatar(const CVxWorld& world, const CVxNavigationInfo& info) : m_world(world), m_info(info) {}

    /// Where the eye gets to when it tries to go `way`.
    QVector3D Move(QVector3D eye, const QVector3D& way) const;

    /// The eye's height when standing on what is below it; empty above nothing.
    std::optional<float> StandingHeight(const QVector3D& eye) const;

private:
    bool IsOnFoot() const { return m_info.Type == kEngineNavigationWalk; }
    float Radius() const;
    QVector3D FreeBody(QVector3D eye) const;

    const CVxWorld& m_world;
    const CVxNavigationInfo& m_info;
};
