#include "model/rooms/WallGraph.h"

#include <algorithm>

namespace {

[[nodiscard]] bool UsesSide1(const CVxWallEdge& edge, const CVxWallVertex* start, EVxWalk walk)
{
    return (start == edge.VertexA) == (walk == EVxWalk::Room);
}

} // namespace

bool CVxWallEdge::IsSideUsed(const CVxWallVertex* vertex, EVxWalk walk) const
{
    if (!vertex)
        return !Side1Free && !Side2Free;
    return !(UsesSide1(*this, vertex, walk) ? Side1Free : Side2Free);
}

CVxWallVertex* CVxWallEdge::WalkFrom(const CVxWallVertex* vertex, EVxWalk walk)
{
    (UsesSide1(*this, vertex, walk) ? Side1Free : Side2Free) = false;
    return OtherEnd(vertex);
}

void CVxWallVertex::AddEdge(CVxWallEdge* edge, double angle)
{
    const double whole = NormalizeAngle(std::trunc(angle));
    const double fraction = angle - std::trunc(angle);

    size_t position = 0;
    while (position < Edges.size() &&
           std::pair(Angles[position], m_angleFractions[position]) <= std::pair(whole, fraction))
        ++position;
    Edges.insert(Edges.begin() + position, edge);
    Angles.insert(Angles.begin() + position, whole);
    m_angleFractions.insert(m_angleFractions.begin() + position, fraction);
}

CVxWallEdge* CVxWallVertex::FindNextEdge(const CVxWallEdge* edge, EVxWalk walk, bool skipUsed) const
{
    const size_t count = Edges.size();
    const size_t arrival = std::find(Edges.begin(), Edges.end(), edge) - Edges.begin();
    if (arrival == count)
        return nullptr;

    for (size_t steps = 1; steps <= count; ++steps) {
        CVxWallEdge* next = Edges[(arrival + (walk == EVxWalk::Outline ? steps : count - steps)) % count];
        if (!skipUsed || !next->IsSideUsed(this, walk))
            return next;
    }
    return nullptr;
}
