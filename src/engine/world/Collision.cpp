#include "engine/world/Collision.h"

namespace {

struct CVxRay {
    QVector3D Origin;
    QVector3D Direction;
};

bool Crosses(const CVxRay& ray, const CVxBox& box, float reach)
{
    constexpr float kMargin = 1e-4f;
    float entry = 0;
    for (int axis = 0; axis < 3 && entry <= reach; ++axis) {
        const float low = box.Min[axis] - kMargin - ray.Origin[axis];
        const float high = box.Max[axis] + kMargin - ray.Origin[axis];
        const float step = ray.Direction[axis];
        if (step == 0) {
            if (low > 0 || high < 0)
                return false;
            continue;
        }
        entry = std::max(entry, (step > 0 ? low : high) / step);
        reach = std::min(reach, (step > 0 ? high : low) / step);
    }
    return entry <= reach;
}

/// `kFarAway` for a miss. The triangle counts as a little larger, so that no ray slips between two neighbours.
float DistanceTo(const CVxWorld::Triangle& triangle, const CVxRay& ray, bool frontOnly)
{
    constexpr float kMargin = 1e-5f;
    const QVector3D first = triangle[1] - triangle[0];
    const QVector3D second = triangle[2] - triangle[0];
    const QVector3D across = Cross(ray.Direction, second);
    const float determinant = Dot(first, across);
    if (determinant == 0 || (frontOnly && determinant < 0))
        return kFarAway;

    const QVector3D offset = ray.Origin - triangle[0];
    const QVector3D lifted = Cross(offset, first);
    const float u = Dot(offset, across) / determinant;
    const float v = Dot(ray.Direction, lifted) / determinant;
    const float distance = Dot(second, lifted) / determinant;
    return u >= -kMargin && v >= -kMargin && u + v <= 1 + kMargin && distance >= 0 ? distance : kFarAway;
}

/// Makes `nearest` the hit on `patch`, if there is a nearer one.
void Intersect(const CVxWorld& world, const CVxPatch& patch, const CVxRay& ray, bool frontOnly, CVxHit& nearest)
{
    if (!Crosses(ray, patch.Bounds, nearest.Distance))
        return;
    for (uint32_t index = patch.FirstIndex; index < patch.FirstIndex + patch.IndexCount; index += 3) {
        const float distance = DistanceTo(world.TriangleAt(index), ray, frontOnly);
        if (distance < nearest.Distance)
            nearest = {distance, &patch};
    }
}

QVector3D NearestOnSegment(const QVector3D& from, const QVector3D& to, const QVector3D& point)
{
    const QVector3D along = to - from;
    return from + along * qBound(0.0f, Dot(point - from, along) / Dot(along, along), 1.0f);
}

QVector3D NearestOnTriangle(const CVxWorld::Triangle& triangle, const QVector3D& point)
{
    const QVector3D normal = NormalOf(triangle);
    bool isOverFace = Dot(normal, normal) > 0;
    QVector3D nearest = triangle[0];
    for (int i = 0; i < 3; ++i) {
        const QVector3D& from = triangle[i];
        const QVector3D& to = triangle[(i + 1) % 3];
        isOverFace = isOverFace && Dot(Cross(to - from, point - from), normal) >= 0;
        const QVector3D candidate = NearestOnSegment(from, to, point);
        if (Dot(candidate - point, candidate - point) < Dot(nearest - point, nearest - point))
            nearest = candidate;
    }
    return isOverFace ? point - normal * (Dot(point - triangle[0], normal) / Dot(normal, normal)) : nearest;
}

} // namespace

std::optional<CVxHit> Pick(const CVxWorld& world, const QVector3D& eye, const QVector3D& direction)
{
    CVxHit nearest{kFarAway};
    for (const CVxPatch& patch : world.Patches) {
        if (!patch.IsVisible)
            continue;
        CVxRay ray{eye, direction};
        if (patch.Billboard != kNoIndex) {
            const QMatrix4x4 unturn = world.Billboards[patch.Billboard].Facing(eye).inverted();
            ray = {unturn.map(eye), unturn.mapVector(direction)};
        }
        Intersect(world, patch, ray, true, nearest);
    }
    return nearest.Patch ? std::optional(nearest) : std::nullopt;
}

std::optional<float> DistanceToObstacle(const CVxWorld& world, const QVector3D& origin, const QVector3D& direction,
                                        float reach)
{
    CVxHit nearest{reach};
    for (const CVxPatch& patch : world.Patches) {
        if (patch.Collides)
            Intersect(world, patch, {origin, direction}, false, nearest);
    }
    return nearest.Patch ? std::optional(nearest.Distance) : std::nullopt;
}

QVector3D PushOutOfObstacles(const CVxWorld& world, const QVector3D& centre, float radius, bool levelOnly)
{
    const QVector3D margin = QVector3D(2, 2, 2) * radius;
    const CVxBox surroundings{centre - margin, centre + margin};
    QVector3D position = centre;
    for (const CVxPatch& patch : world.Patches) {
        if (!patch.Collides || !patch.Bounds.Touches(surroundings))
            continue;
        for (uint32_t index = patch.FirstIndex; index < patch.FirstIndex + patch.IndexCount; index += 3) {
            const QVector3D away = position - NearestOnTriangle(world.TriangleAt(index), position);
            const float distance = std::sqrt(Dot(away, away));
            if (distance > 0 && distance < radius)
                position += away * QVector3D(1, levelOnly ? 0 : 1, 1) * (radius / distance - 1);
        }
    }
    return position - centre;
}
