#include "model/walls/RoomWalls.h"

#include "model/walls/PointIndex.h"

#include <algorithm>

namespace {

/// The points at which CVxWall::JoinWith can join the wall.
[[nodiscard]] std::vector<CVxPoint> JoinableEnds(const CVxWall& wall)
{
    if (wall.Pieces.empty())
        return {wall.From, wall.To};
    return {wall.Pieces.front().From, wall.Pieces.front().To, wall.Pieces.back().From, wall.Pieces.back().To};
}

/// Whether a straight wall lies end to end on one of the earlier straight ones, as where two plans are merged side by
/// side.
[[nodiscard]] bool LiesOnAnyOf(const CVxRoomWalls& walls, const CVxWall& wall, const std::vector<int>& earlier)
{
    return !wall.Curved && std::any_of(earlier.begin(), earlier.end(), [&](int index) {
        const CVxWall& other = walls.Walls[index];
        return other.Visible && !other.Curved && other.From == wall.From && other.To == wall.To;
    });
}

/// The pairs of walls that share an end, each with the lower index first, in ascending order. A wall that lies on an
/// earlier one meets none: the rooms are traced along the earlier one only, and the corners of the walls around have
/// to meet its faces, or a floor would cut across from the face of one to the face of the other.
[[nodiscard]] std::vector<std::pair<int, int>> FindMeetingWalls(const CVxRoomWalls& walls)
{
    std::vector<std::pair<int, int>> pairs;
    CVxPointIndex earlierEnds;
    std::vector<int> earlier;
    for (int index = 0; index < walls.WallCount(); ++index) {
        const CVxWall& wall = walls.Walls[index];
        const std::vector<CVxPoint> ends = JoinableEnds(wall);
        earlier.clear();
        for (const CVxPoint& end : ends) {
            const std::vector<int> found = earlierEnds.Find(end);
            earlier.insert(earlier.end(), found.begin(), found.end());
        }
        if (LiesOnAnyOf(walls, wall, earlier))
            continue;
        for (const int other : earlier)
            pairs.emplace_back(other, index);
        for (const CVxPoint& end : ends)
            earlierEnds.Add(end, index);
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

/// Normalizes one half of a split wall and, when it is curved, lays it along its half of the curve.
void FinishHalf(CVxWall& half, CVxBezier curve)
{
    if (half.Normalize())
        std::swap(curve.control1, curve.control2);
    if (half.Curved)
        half.SetCurveControlPoints(&curve.control1, &curve.control2);
}

} // namespace

int CVxRoomWalls::AddAppearance(const CVxAppearance& appearance)
{
    const auto found = std::find(Appearances.begin(), Appearances.end(), appearance);
    const int index = static_cast<int>(found - Appearances.begin());
    if (found == Appearances.end())
        Appearances.push_back(appearance);
    return index;
}

const CVxAppearance* CVxRoomWalls::GetAppearance(int index) const
{
    return index >= 0 && index < static_cast<int>(Appearances.size()) ? &Appearances[index] : nullptr;
}

void CVxRoomWalls::PruneAppearances()
{
    for (int entry = static_cast<int>(Appearances.size()) - 1; entry >= 0; --entry) {
        const auto usesEntry = [entry](const CVxWall& wall) {
            return wall.AppearIndex1 == entry || wall.AppearIndex2 == entry;
        };
        if (std::any_of(Walls.begin(), Walls.end(), usesEntry))
            continue;
        Appearances.erase(Appearances.begin() + entry);
        for (CVxWall& wall : Walls) {
            for (int* index : {&wall.AppearIndex1, &wall.AppearIndex2}) {
                if (*index > entry)
                    --*index;
            }
        }
    }
}

void CVxRoomWalls::SetRectangle(double width, double depth, double thickness, double height)
{
    Walls.clear();
    AddWall().Set(0, 0, width, 0, EVxWallAlignment::Left, thickness, height, height);
    AddWall().Set(0, 0, 0, depth, EVxWallAlignment::Right, thickness, height, height);
    AddWall().Set(0, depth, width, depth, EVxWallAlignment::Right, thickness, height, height);
    AddWall().Set(width, 0, width, depth, EVxWallAlignment::Left, thickness, height, height);
    UpdateCorners();
    IsDefaultRectangle = true;
    DefaultThickness = thickness;
}

CVxWall& CVxRoomWalls::AddWall(int* index)
{
    if (index)
        *index = WallCount();
    return Walls.emplace_back();
}

void CVxRoomWalls::SplitWall(int index, double t, const CVxPoint* cut)
{
    if (!HasWall(index))
        return;

    CVxWall& first = Walls[index];
    CVxWall second = first;
    const auto [firstCurve, secondCurve] = SplitBezier(first.GetBezier(), t);
    first.To = second.From = cut ? *cut : first.PointAt(t);
    first.HeightTo = second.HeightFrom = first.HeightFrom + (first.HeightTo - first.HeightFrom) * t;
    FinishHalf(first, firstCurve);
    FinishHalf(second, secondCurve);
    Walls.push_back(std::move(second));
}

void CVxRoomWalls::RemoveWall(int index)
{
    if (HasWall(index))
        Walls.erase(Walls.begin() + index);
}

void CVxRoomWalls::UpdateCorners()
{
    for (CVxWall& wall : Walls)
        wall.ResetJoins();
    for (const auto& [first, second] : FindMeetingWalls(*this))
        Walls[first].JoinWith(Walls[second], false);
    for (CVxWall& wall : Walls)
        wall.CompleteOutline();
}

void CVxRoomWalls::SetAllThickness(double thickness)
{
    for (CVxWall& wall : Walls) {
        wall.Thickness = thickness;
        wall.Normalize();
    }
}

// The next two change the pieces in place, or would lose their outlines until the next UpdateCorners.

void CVxRoomWalls::SetAllHeights(double height)
{
    for (CVxWall& wall : Walls) {
        wall.HeightFrom = wall.HeightTo = height;
        for (CVxWall& piece : wall.Pieces)
            piece.HeightFrom = piece.HeightTo = height;
    }
}

void CVxRoomWalls::ReplaceFillStyle(EVxWallFillStyle oldStyle, EVxWallFillStyle newStyle)
{
    for (CVxWall& wall : Walls) {
        if (wall.FillStyle != oldStyle)
            continue;
        wall.FillStyle = newStyle;
        for (CVxWall& piece : wall.Pieces)
            piece.FillStyle = newStyle;
    }
}
