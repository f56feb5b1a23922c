#pragma once

#include "engine/world/World.h"

struct CVxHit {
    float Distance = 0;
    const CVxPatch* Patch = nullptr;
};

/// The nearest thing that can be seen along a ray; `direction` has length 1.
std::optional<CVxHit> Pick(const CVxWorld& world, const QVector3D& eye, const QVector3D& direction);

/// The distance to the nearest obstacle along a ray, when that is at most `reach`.
std::optional<float> DistanceToObstacle(const CVxWorld& world, const QVector3D& origin, const QVector3D& direction,
                                        float reach);

/// The shift that frees a ball from the obstacles it overlaps; with `levelOnly`, a horizontal one.
QVector3D PushOutOfObstacles(const CVxWorld& world, const QVector3D& centre, float radius, bool levelOnly);
