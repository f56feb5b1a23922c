#pragma once

#include "foundation/geometry/Point.h"

#include <map>
#include <vector>

/// Finds the points that coincide with a given one without comparing it with all of them.
class CVxPointIndex {
public:
    void Add(const CVxPoint& point, int id);
    /// The ids of the points equal to this one within the tolerance of the plan, ascending.
    [[nodiscard]] std::vector<int> Find(const CVxPoint& point) const;

private:
    /// Ordered by x, then y. A hash would not do: points within the tolerance need not share a cell.
    std::map<double, std::multimap<double, int>> m_columns;
};
