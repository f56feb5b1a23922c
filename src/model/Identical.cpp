#include "model/Identical.h"

#include "model/floor/FloorPlanDef.h"
#include "model/walls/RoomWalls.h"

#include <algorithm>

// Each guard below stands before the comparison that must take in a member added to its type.

namespace {

template <typename Value>
[[nodiscard]] bool AreIdenticalEach(const std::vector<Value>& a, const std::vector<Value>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const Value& x, const Value& y) { return AreIdentical(x, y); });
}

} // namespace

static_assert(kComparedWhole<CVxWall, 472>, "compare the new member of CVxWall here");
bool AreIdentical(const CVxWall& a, const CVxWall& b)
{
    const auto same = [&](const auto member) { return AreBitwiseEqual(a.*member, b.*member); };
    return same(&CVxWall::From) && same(&CVxWall::To) && same(&CVxWall::Alignment) && same(&CVxWall::Thickness) &&
           same(&CVxWall::AlignOffset) && same(&CVxWall::HeightFrom) && same(&CVxWall::HeightTo) &&
           same(&CVxWall::AppearIndex1) && same(&CVxWall::AppearIndex2) && same(&CVxWall::LineStyle) &&
           same(&CVxWall::FillStyle) && same(&CVxWall::Visible) && same(&CVxWall::Curved) &&
           same(&CVxWall::CurveFromScale) && same(&CVxWall::CurveToScale) && same(&CVxWall::CurveFromAngle) &&
           same(&CVxWall::CurveToAngle) && same(&CVxWall::Corners) && same(&CVxWall::Angle) && same(&CVxWall::Dir) &&
           same(&CVxWall::DirOverLengthSq) && same(&CVxWall::Length) && same(&CVxWall::RoomNumber) &&
           same(&CVxWall::Outline) && same(&CVxWall::JoinParams) && same(&CVxWall::JoinAngles) &&
           a.PieceReversed == b.PieceReversed && AreIdenticalEach(a.Pieces, b.Pieces);
}

static_assert(kComparedWhole<CVxWallHole, 176>, "compare the new member of CVxWallHole here");
bool AreIdentical(const CVxWallHole& a, const CVxWallHole& b)
{
    return a.Kind == b.Kind && AreBitwiseEqual(a.Position, b.Position) && AreBitwiseEqual(a.Width, b.Width) &&
           AreBitwiseEqual(a.Length, b.Length) && AreBitwiseEqual(a.Rotation, b.Rotation) &&
           AreIdentical(a.Polygon, b.Polygon);
}

static_assert(kComparedWhole<CVxRoomWalls, 96>, "compare the new member of CVxRoomWalls here");
bool AreIdentical(const CVxRoomWalls& a, const CVxRoomWalls& b)
{
    return AreIdenticalEach(a.Walls, b.Walls) && AreIdenticalEach(a.Holes, b.Holes) &&
           AreIdenticalEach(a.Appearances, b.Appearances) && a.IsDefaultRectangle == b.IsDefaultRectangle &&
           a.DefaultHeight == b.DefaultHeight && AreBitwiseEqual(a.DefaultThickness, b.DefaultThickness);
}

static_assert(kComparedWhole<CVxMoldingDef, 144>, "compare the new member of CVxMoldingDef here");
bool AreIdentical(const CVxMoldingDef& a, const CVxMoldingDef& b)
{
    return a.On == b.On && AreBitwiseEqual(a.Height, b.Height) && AreBitwiseEqual(a.Thickness, b.Thickness) &&
           AreIdentical(a.Appear, b.Appear);
}

static_assert(kComparedWhole<CVxRoomDef, 704>, "compare the new member of CVxRoomDef here");
bool AreIdentical(const CVxRoomDef& a, const CVxRoomDef& b)
{
    return AreBitwiseEqual(a.EdgeStart, b.EdgeStart) && AreBitwiseEqual(a.EdgeEnd, b.EdgeEnd) &&
           a.IsOuter == b.IsOuter && AreIdentical(a.Name, b.Name) && AreIdentical(a.FloorAppear, b.FloorAppear) &&
           AreIdentical(a.CeilingAppear, b.CeilingAppear) && AreIdentical(a.WallsAppear, b.WallsAppear) &&
           a.ExtraValue == b.ExtraValue && AreIdentical(a.BaseMold, b.BaseMold) &&
           AreIdentical(a.CrownMold, b.CrownMold);
}

static_assert(kComparedWhole<CVxFloorPlanDef, 32>, "compare the new member of CVxFloorPlanDef here");
bool AreIdentical(const CVxFloorPlanDef& a, const CVxFloorPlanDef& b)
{
    return AreIdenticalEach(a.Rooms, b.Rooms);
}
