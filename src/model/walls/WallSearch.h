#pragma once

#include "foundation/geometry/Rect.h"

#include <vector>

class CVxRoomWalls;

/// Finds the walls that may lie nearest to a point without measuring the distance to all of them, for a pass over
/// many points while the walls stay as they are. Not to be shared between threads.
class CVxWallSearch {
public:
    /// The walls must outlive the search and stay unchanged.
    explicit CVxWallSearch(const CVxRoomWalls& walls);

    /// Ascending indexes of walls among which are all those whose CVxWall::DistanceToFaces from the point is the
    /// least, and the first wall, so that a search through them in order chooses as one through all walls does.
    [[nodiscard]] std::vector<int> FindNearestCandidates(const CVxPoint& point) const;

private:
    [[nodiscard]] int ColumnOf(double x) const;
    [[nodiscard]] int RowOf(double y) const;

    const CVxRoomWalls& m_walls;
    std::vector<CVxRect> m_reaches; ///< For each wall, what DistanceToFaces measures to, or an empty rectangle.
    std::vector<int> m_unbounded;   ///< Walls whose reach is not finite, which are always candidates.
    CVxRect m_bounds;               ///< Of the finite reaches.
    double m_cellSize = 1;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::vector<int>> m_cells; ///< Row by row: the walls whose reach overlaps each cell.
    mutable std::vector<unsigned> m_visited;
    mutable unsigned m_visit = 0;
};
