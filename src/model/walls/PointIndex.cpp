#include "model/walls/PointIndex.h"

#include <algorithm>

void CVxPointIndex::Add(const CVxPoint& point, int id)
{
    if (point.IsFinite())
        m_columns[point.x].emplace(point.y, id);
}

std::vector<int> CVxPointIndex::Find(const CVxPoint& point) const
{
    constexpr double kReach = 2 * kGeometryTolerance;

    std::vector<int> ids;
    for (auto column = m_columns.lower_bound(point.x - kReach);
         column != m_columns.end() && column->first <= point.x + kReach; ++column) {
        const auto& [x, rows] = *column;
        for (auto row = rows.lower_bound(point.y - kReach); row != rows.end() && row->first <= point.y + kReach;
             ++row) {
            if (CVxPoint(x, row->first) == point)
                ids.push_back(row->second);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}
