#pragma once

#include "foundation/geometry/Point.h"

#include <optional>
#include <vector>

/// The indexes of three points.
using CVxTriangle = std::array<int, 3>;

/// The constrained Delaunay triangulation of the convex hull of `points`, less whatever lies inside any of the `holes`.
///
/// A hole is a closed outline of indexes into `points`, in either direction; holes may touch and nest. Of equal points
/// only the first is used. The triangles run anticlockwise on the screen, and there are none when all points lie on one
/// line. Fails when outlines cross or a point is not finite.
[[nodiscard]] std::optional<std::vector<CVxTriangle>> Triangulate(const std::vector<CVxPoint>& points,
                                                                  const std::vector<std::vector<int>>& holes = {});
