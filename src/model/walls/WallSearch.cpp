#include "model/walls/WallSearch.h"

#include "model/walls/RoomWalls.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxCellsAcross = 2048;

void Include(CVxRect& reach, bool& empty, const CVxPoint& point)
{
    if (empty)
        reach = CVxRect(point, point);
    else
        reach.UnionPoint(reach, point);
    empty = false;
}

/// Everything DistanceToFaces measures to lies in this rectangle: each face from its start along the wall's
/// direction for the wall's length, its end, and for a curve its control points; for a curved wall its pieces.
void IncludeFaces(CVxRect& reach, bool& empty, const CVxWall& wall)
{
    if (!wall.Pieces.empty()) {
        for (const CVxWall& piece : wall.Pieces)
            IncludeFaces(reach, empty, piece);
        return;
    }
    const double stepsSq = wall.DirOverLengthSq.SquaredLength();
    const CVxPoint along = wall.Dir / std::sqrt(stepsSq);
    const auto includeFace = [&](const CVxPoint& start, const CVxPoint& end) {
        Include(reach, empty, start);
        Include(reach, empty, end);
        if (wall.Curved) {
            const CVxBezier curve = wall.GetBezier();
            Include(reach, empty, curve.control1);
            Include(reach, empty, curve.control2);
        } else {
            Include(reach, empty, start + along);
        }
    };
    includeFace(wall.Corners[CVxWall::kCornerLeftFrom], wall.Corners[CVxWall::kCornerLeftTo]);
    includeFace(wall.Corners[CVxWall::kCornerRightFrom], wall.Corners[CVxWall::kCornerRightTo]);
}

[[nodiscard]] bool IsFinite(const CVxRect& rect)
{
    return std::isfinite(rect.left) && std::isfinite(rect.top) && std::isfinite(rect.right) &&
           std::isfinite(rect.bottom);
}

[[nodiscard]] double DistanceToRect(const CVxRect& rect, const CVxPoint& point)
{
    const double dx = std::max({rect.left - point.x, 0.0, point.x - rect.right});
    const double dy = std::max({rect.top - point.y, 0.0, point.y - rect.bottom});
    return std::hypot(dx, dy);
}

/// Rounding in the distances and in the reaches is well within this, relative to the size of the coordinates.
[[nodiscard]] double SlackAt(const CVxRect& bounds)
{
    const double size =
        std::max({std::abs(bounds.left), std::abs(bounds.top), std::abs(bounds.right), std::abs(bounds.bottom), 1.0});
    return size * 1e-9 + 1.0 / CVxWall::kDistanceSteps;
}

} // namespace

CVxWallSearch::CVxWallSearch(const CVxRoomWalls& walls) : m_walls(walls)
{
    const size_t count = walls.Walls.size();
    m_reaches.resize(count);
    m_visited.assign(count, 0);
    bool anyBounded = false;
    for (size_t i = 0; i < count; ++i) {
        bool empty = true;
        IncludeFaces(m_reaches[i], empty, walls.Walls[i]);
        if (empty || !IsFinite(m_reaches[i])) {
            m_unbounded.push_back(static_cast<int>(i));
            continue;
        }
        m_bounds = anyBounded ? m_bounds : m_reaches[i];
        m_bounds.Union(m_bounds, m_reaches[i]);
        anyBounded = true;
    }
    if (!anyBounded)
        return;

    const double width = m_bounds.Width();
    const double height = m_bounds.Height();
    const double cellArea = width * height / static_cast<double>(count);
    m_cellSize = std::max({std::sqrt(cellArea), width / kMaxCellsAcross, height / kMaxCellsAcross, 1e-6});
    m_columns = std::clamp(static_cast<int>(width / m_cellSize) + 1, 1, kMaxCellsAcross);
    m_rows = std::clamp(static_cast<int>(height / m_cellSize) + 1, 1, kMaxCellsAcross);
    m_cells.resize(static_cast<size_t>(m_columns) * m_rows);
    std::vector<bool> unbounded(count);
    for (const int wall : m_unbounded)
        unbounded[wall] = true;
    for (size_t i = 0; i < count; ++i) {
        const CVxRect& reach = m_reaches[i];
        if (unbounded[i])
            continue;
        for (int row = RowOf(reach.top); row <= RowOf(reach.bottom); ++row) {
            for (int column = ColumnOf(reach.left); column <= ColumnOf(reach.right); ++column)
                m_cells[static_cast<size_t>(row) * m_columns + column].push_back(static_cast<int>(i));
        }
    }
}

int CVxWallSearch::ColumnOf(double x) const
{
    return static_cast<int>(std::clamp(std::floor((x - m_bounds.left) / m_cellSize), 0.0, m_columns - 1.0));
}

int CVxWallSearch::RowOf(double y) const
{
    return static_cast<int>(std::clamp(std::floor((y - m_bounds.top) / m_cellSize), 0.0, m_rows - 1.0));
}

std::vector<int> CVxWallSearch::FindNearestCandidates(const CVxPoint& point) const
{
    std::vector<int> candidates;
    const int count = static_cast<int>(m_walls.Walls.size());
    if (count == 0)
        return candidates;
    if (m_cells.empty() || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        candidates.resize(count);
        for (int i = 0; i < count; ++i)
            candidates[i] = i;
        return candidates;
    }

    if (++m_visit == 0) {
        std::fill(m_visited.begin(), m_visited.end(), 0);
        m_visit = 1;
    }
    const double slack = SlackAt(m_bounds) + SlackAt(CVxRect(point, point));
    double nearest = std::numeric_limits<double>::infinity(); // In steps, as DistanceToFaces counts.
    const auto reachLimit = [&] { return (nearest + 1) / CVxWall::kDistanceSteps + slack; };
    const auto visit = [&](int wall) {
        if (m_visited[wall] == m_visit)
            return;
        m_visited[wall] = m_visit;
        if (!(DistanceToRect(m_reaches[wall], point) <= reachLimit()))
            return;
        candidates.push_back(wall);
        double unused = 0;
        nearest = std::min(nearest, m_walls.Walls[wall].DistanceToFaces(point.x, point.y, unused));
    };

    // Rings of cells around the point's cell, until the next ring lies farther than the nearest wall found.
    const int column = ColumnOf(point.x);
    const int row = RowOf(point.y);
    const int lastRing = std::max({column, m_columns - 1 - column, row, m_rows - 1 - row});
    for (int ring = 0; ring <= lastRing; ++ring) {
        if (ring > 1 && (ring - 1) * m_cellSize > reachLimit())
            break;
        for (int r = std::max(row - ring, 0); r <= std::min(row + ring, m_rows - 1); ++r) {
            const bool edgeRow = r == row - ring || r == row + ring;
            const int step = edgeRow ? 1 : 2 * ring;
            for (int c = column - ring; c <= column + ring; c += std::max(step, 1)) {
                if (c < 0 || c >= m_columns)
                    continue;
                for (const int wall : m_cells[static_cast<size_t>(r) * m_columns + c])
                    visit(wall);
            }
        }
    }
    candidates.insert(candidates.end(), m_unbounded.begin(), m_unbounded.end());
    candidates.push_back(0);
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}
