#include "model/walls/RoomWalls.h"

#include "model/rooms/Room.h"
#include "model/walls/WallSearch.h"

#include <algorithm>

namespace {

/// The value that both members have in all walls, not counting walls at the start where the first is 0.
double CommonValue(const std::vector<CVxWall>& walls, double CVxWall::*first, double CVxWall::*second)
{
    double common = 0;
    for (const CVxWall& wall : walls) {
        if (common == 0)
            common = wall.*first;
        if (common != 0 && (wall.*first != common || wall.*second != common))
            return CVxRoomWalls::kDiffering;
    }
    return common;
}

template <typename Element>
[[nodiscard]] int FindFirstAt(const std::vector<Element>& elements, double x, double y, double scale)
{
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [=](const Element& element) { return element.ContainsPoint(x, y, scale); });
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

/// `winsTie(wall, chosen)` decides whether a later wall replaces an equally near one. Of the walls, only those that
/// `search` gives are looked at, when it is given.
template <typename WinsTie>
int FindNearest(const std::vector<CVxWall>& walls, double x, double y, double& t, WinsTie winsTie,
                const CVxWallSearch* search = nullptr)
{
    std::vector<int> candidates;
    if (search)
        candidates = search->FindNearestCandidates({x, y});
    const size_t count = search ? candidates.size() : walls.size();
    int chosen = -1;
    double nearest = 0;
    for (size_t n = 0; n < count; ++n) {
        const size_t i = search ? static_cast<size_t>(candidates[n]) : n;
        double wallT = 0;
        const double distance = walls[i].DistanceToFaces(x, y, wallT);
        if (chosen < 0 || distance < nearest || (distance == nearest && winsTie(walls[i], walls[chosen]))) {
            chosen = static_cast<int>(i);
            nearest = distance;
            t = wallT;
        }
    }
    return chosen;
}

} // namespace

double CVxRoomWalls::GetCommonThickness() const
{
    return CommonValue(Walls, &CVxWall::Thickness, &CVxWall::Thickness);
}

double CVxRoomWalls::GetCommonHeight() const
{
    return CommonValue(Walls, &CVxWall::HeightFrom, &CVxWall::HeightTo);
}

EVxWallFillStyle CVxRoomWalls::GetMostCommonFillStyle() const
{
    constexpr size_t kCountedCodes = 20;

    std::array<int, kCountedCodes> counts{};
    for (const CVxWall& wall : Walls) {
        if (const auto code = static_cast<size_t>(wall.FillStyle); code < kCountedCodes)
            ++counts[code];
    }
    return static_cast<EVxWallFillStyle>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

double CVxRoomWalls::GetMaxHeight() const
{
    double height = -1;
    for (const CVxWall& wall : Walls)
        height = std::max({height, wall.HeightFrom, wall.HeightTo});
    return height;
}

bool CVxRoomWalls::GetBounds(CVxRect& bounds) const
{
    if (Walls.empty())
        return false;
    bounds = Walls.front().GetBounds();
    for (const CVxWall& wall : Walls)
        bounds.Union(bounds, wall.GetBounds());
    return true;
}

int CVxRoomWalls::FindWallAt(double x, double y, double scale) const
{
    return FindFirstAt(Walls, x, y, scale);
}

int CVxRoomWalls::FindHoleAt(double x, double y, double scale) const
{
    return FindFirstAt(Holes, x, y, scale);
}

int CVxRoomWalls::FindNearestWall(double x, double y, double& t, double angle) const
{
    constexpr double kAngleTolerance = 0.001;
    return FindNearest(Walls, x, y, t, [angle](const CVxWall& wall, const CVxWall&) {
        return std::abs(wall.Angle - angle) < kAngleTolerance;
    });
}

int CVxRoomWalls::FindWallForPart(double x1, double y1, double& t, double angle, double x2, double y2,
                                  const CVxWallSearch* search) const
{
    return FindNearest(
        Walls, x1, y1, t,
        [=](const CVxWall& wall, const CVxWall& chosen) {
            double unused = 0;
            if (IsNearZero(wall.Angle - chosen.Angle) &&
                wall.DistanceToFaces(x2, y2, unused) > chosen.DistanceToFaces(x2, y2, unused))
                return false;
            return IsNearZero(wall.Angle - angle);
        },
        search);
}

CVxPolygonList CVxRoomWalls::GetHoleOutlines() const
{
    CVxPolygonList outlines;
    outlines.reserve(Holes.size());
    for (const CVxWallHole& hole : Holes)
        outlines.push_back(hole.GetOutline());
    return outlines;
}

void CVxRoomWalls::AssignRoomNumbers(const std::vector<CVxRoom>& rooms)
{
    for (CVxWall& wall : Walls)
        wall.RoomNumber = 0;

    // Numbers below the wall count are left for the walls that bound no room.
    const uint64_t wallCount = Walls.size();
    const uint64_t stride = wallCount + 1;
    for (size_t index = 0; index < rooms.size(); ++index) {
        const CVxRoom& room = rooms[index];
        for (int edge = 0; edge < room.EdgeCount(); ++edge) {
            if (!HasWall(room.WallIndices[edge]))
                continue;
            const uint64_t run = index * stride + room.RunNumbers[edge] + wallCount;
            uint64_t& number = Walls[room.WallIndices[edge]].RoomNumber;
            number += number == 0 ? run : run * rooms.size() * stride;
        }
    }

    for (size_t index = 0; index < Walls.size(); ++index) {
        if (Walls[index].RoomNumber == 0)
            Walls[index].RoomNumber = index;
    }
}
