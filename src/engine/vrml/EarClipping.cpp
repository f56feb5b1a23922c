#include "engine/vrml/EarClipping.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// Twice the area of the triangle; positive when it turns anticlockwise.
double Turn(const QPointF& a, const QPointF& b, const QPointF& c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

/// Drops the coordinate along which the outline faces, so that the result runs anticlockwise.
std::vector<QPointF> Flatten(const std::vector<QVector3D>& outline)
{
    QVector3D normal;
    for (size_t i = 2; i < outline.size(); ++i)
        normal += QVector3D::crossProduct(outline[i - 1] - outline[0], outline[i] - outline[0]);
    const int axis = std::max({0, 1, 2}, [&](int a, int b) { return std::abs(normal[a]) < std::abs(normal[b]); });

    std::vector<QPointF> points;
    for (const QVector3D& corner : outline)
        points.emplace_back(corner[(axis + 1) % 3], corner[(axis + 2) % 3] * (normal[axis] < 0 ? -1 : 1));
    return points;
}

} // namespace

bool TouchesItself(const std::vector<QVector3D>& outline)
{
    // Sorted, twins lie side by side: a face of thousands of corners is judged in a moment, not in a second.
    std::vector<std::array<float, 3>> corners;
    corners.reserve(outline.size());
    for (const QVector3D& corner : outline) {
        // A coordinate that is not a number equals none; a zero of either sign equals the other, as they compare.
        if (!std::isnan(corner.x()) && !std::isnan(corner.y()) && !std::isnan(corner.z()))
            corners.push_back({corner.x() + 0.0f, corner.y() + 0.0f, corner.z() + 0.0f});
    }
    std::sort(corners.begin(), corners.end());
    return std::adjacent_find(corners.begin(), corners.end()) != corners.end();
}

std::vector<std::array<size_t, 3>> ClipEars(const std::vector<QVector3D>& outline)
{
    const std::vector<QPointF> points = Flatten(outline);
    std::vector<size_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    // The twins of the ear's own corners, at the ends of bridges, are not in its way.
    const auto isClear = [&](const QPointF& a, const QPointF& b, const QPointF& c) {
        return std::none_of(ring.begin(), ring.end(), [&](size_t index) {
            const QPointF& p = points[index];
            return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0 && p != a && p != b && p != c;
        });
    };

    std::vector<std::array<size_t, 3>> triangles;
    size_t tip = 0;
    for (size_t misses = 0; ring.size() >= 3 && misses < 2 * ring.size();) {
        tip %= ring.size();
        const std::array ear{ring[(tip + ring.size() - 1) % ring.size()], ring[tip], ring[(tip + 1) % ring.size()]};
        const QPointF &a = points[ear[0]], &b = points[ear[1]], &c = points[ear[2]];
        const double turn = Turn(a, b, c);
        const bool isSpike = turn == 0 && QPointF::dotProduct(b - a, c - b) <= 0;
        // After a round without an ear the outline is faulty, and any convex corner has to do.
        const bool isEar = turn > 0 && (misses >= ring.size() || isClear(a, b, c));
        if (!isEar && !isSpike) {
            ++tip;
            ++misses;
            continue;
        }
        if (isEar)
            triangles.push_back(ear);
        ring.erase(ring.begin() + tip);
        tip += ring.size() - 1; // The corner before may have become a spike.
        misses = 0;
    }
    return triangles;
}
