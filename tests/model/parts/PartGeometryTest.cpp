#include "foundation/geometry/Lines.h"
#include "support/PartText.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using T = EVxPartType;

CVxPart Tilted(CVxPart part, double degrees)
{
    part.Rotation3D = degrees;
    return part;
}

CVxPart WithPoints(T type, std::vector<CVxPoint> points)
{
    CVxPart part = MakeTestPart(type, 200, 100);
    part.Polygon = CVxPolygon(std::move(points));
    return part;
}

/// 200 by 100, with one member that covers x from 20 to 100 and y from 20 to 60.
CVxPart MakeGroup()
{
    CVxPart group = MakeTestPart(T::ComplexObject, 200, 100);
    CVxPart& member = group.SubParts.emplace_back(MakeTestPart(T::Rectangle, 400, 200));
    member.PosX = member.PosY = 100;
    return group;
}

} // namespace

TEST(PartGeometry, CornersFollowTypeRotationAndTilt)
{
    const CVxPart box = MakeTestPart(T::Rectangle, 80, 50);
    CVxPart turned = box;
    turned.Rotation = 90;
    const std::pair<CVxPart, CVxCorners> cases[] = {
        {turned, {{{0, 0}, {0, 80}, {-50, 80}, {-50, 0}}}},
        {MakeTestPart(T::Line, 80, 50), CVxRect(0, 0, 0, 50).GetCorners()},
        {MakeTestPart(T::Door, 90, 3), CVxRect(0, 0, 90, 90).GetCorners()},
        {Tilted(box, 90), CVxRect(0, 0, 80, 100).GetCorners()},
        {Tilted(box, 180), CVxRect(0, -50, 80, 0).GetCorners()},
        {Tilted(box, 270), CVxRect(0, -100, 80, 0).GetCorners()},
        {Tilted(box, kAngleMarkerDiffers), CVxRect(0, 0, 80, 50).GetCorners()},
        {Tilted(MakeTestPart(T::Hexagon, 80, 50), 90), CVxRect(0, 0, 80, 50).GetCorners()},
    };
    for (const auto& [part, corners] : cases)
        EXPECT_TRUE(part.ComputeCorners() == corners) << WritePartText(part);
}

TEST(PartGeometry, ScreenRectanglesAreCachedNeverEmptyAndClamped)
{
    CVxPart part = MakeTestPart(T::Line, 10, 50);
    EXPECT_EQ(part.GetScreenRect(5, 5, 2), CVxIntRect(5, 5, 6, 105));
    part.Height = 1e11;
    EXPECT_EQ(part.GetScreenRect(5, 5, 2).bottom, 105);
    part.InvalidateCorners();
    EXPECT_EQ(part.GetScreenRect(5, 5, 2).bottom, INT_MAX);
    part.SetPlanRect({20, 30, 25, 80});
    EXPECT_EQ(part.GetScreenRect(5, 5, 2), CVxIntRect(45, 65, 46, 165)) << "a new place is drawn at once";
    EXPECT_EQ(MakeTestPart(T::Door, 90, 3).GetRedrawRect(0, 0, 1), CVxIntRect(-45, -45, 135, 135));
}

TEST(PartGeometry, HitTestsGoByTheTrueShape)
{
    const std::vector<CVxPoint> hook{{0, 0}, {1000, 0}, {1000, 1000}};
    CVxPart leaningMember = MakeGroup();
    leaningMember.SubParts[0].ZHeight = 700; // 70 of the group's 100, so it reaches y = 90 when it lies flat.
    leaningMember.SubParts[0].Rotation3D = 90;
    const struct {
        CVxPart part;
        CVxPoint hit;
        CVxPoint miss;
    } cases[] = {
        {MakeTestPart(T::Circle, 100, 50), {98, 25}, {98, 5}},
        {MakeTestPart(T::LibraryObject, 100, 50, 50), {98, 25}, {98, 5}},
        {MakeTestPart(T::Ellipse, 0, 50), {0, 25}, {9, 25}},
        {MakeTestPart(T::Triangle), {40, 40}, {60, 60}},
        {Tilted(MakeTestPart(T::Triangle), 180), {90, -10}, {10, 10}},
        {MakeTestPart(T::Line), {-3, 50}, {5, 50}},
        {MakeTestPart(T::Door, 90, 3), {80, 80}, {95, 80}},
        {MakeTestPart(T::Angle), {50, 98}, {50, 50}},
        {WithPoints(T::Polygon, hook), {150, 60}, {100, 60}},
        {WithPoints(T::Polyline, hook), {198, 50}, {100, 50}},
        {MakeGroup(), {102, 40}, {110, 40}},
        {leaningMember, {50, 88}, {50, 98}},
    };
    for (const auto& [part, hit, miss] : cases) {
        EXPECT_TRUE(part.HitTest(hit.x * 2, hit.y * 2, 2, false, 4)) << WritePartText(part);
        EXPECT_FALSE(part.HitTest(miss.x * 2, miss.y * 2, 2, false, 4)) << WritePartText(part);
    }
    EXPECT_TRUE(MakeTestPart(T::Circle).HitTest(102, 5, 1, true));
    EXPECT_FALSE(MakeTestPart(T::ComplexObject).HitTest(50, 50, 1));
}

TEST(PartGeometry, AFittedAngleHasItsPointsWhereTheyWereGiven)
{
    const CVxPoint vertex(300, 200);
    for (const double opening : {30, 90, 135, 200, 300}) {
        const CVxPoint first = vertex + CVxPoint(100, 0).Rotated(25);
        const CVxPoint second = vertex + CVxPoint(100, 0).Rotated(25 - opening);
        CVxPart part = MakeTestPart(T::Angle);
        part.SetAngleFromPoints(vertex, first, second, EVxAngleArm::None, false);
        EXPECT_NEAR(part.Angle, opening, 0.01);

        CVxPoint points[3];
        part.GetAngleShapePoints(points[0], points[1], points[2]);
        const CVxPoint given[] = {vertex, first, second};
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(BilinearQuadPoint(part.ComputeCorners(), points[i].x, points[i].y).DistanceTo(given[i]), 0.05);
    }
}

TEST(PartGeometry, OnlyTheDraggedArmOfAnAngleSnaps)
{
    CVxPart part = MakeTestPart(T::Angle);
    part.SetAngleFromPoints({0, 0}, {100, -10}, {0, -50}, EVxAngleArm::First, true);
    EXPECT_EQ(part.Rotation, 0);
    EXPECT_EQ(part.Width, 100);
    part.SetAngleFromPoints({0, 0}, {100, 0}, {10, -50}, EVxAngleArm::Second, true);
    EXPECT_EQ(part.Angle, 90);
    EXPECT_EQ(part.Height, 50);
    part.SetAngleFromPoints({0, 0}, {100, -10}, {0, -50}, EVxAngleArm::None, true);
    EXPECT_NEAR(part.Rotation, 354.29, 0.01);
}

TEST(PartGeometry, MembersFollowResizingAndMirroring)
{
    CVxPart group = MakeGroup();
    const CVxPart& member = group.SubParts[0];
    group.SetSize(200, 200);
    EXPECT_EQ(member.GetBoundingRect(), CVxRect(100, 200, 500, 600));
    group.Mirror(true);
    EXPECT_EQ(member.PosX, 500);
    group.Mirror(false);
    const CVxRect mirrored = member.GetBoundingRect();
    EXPECT_TRUE(mirrored.TopLeft() == CVxPoint(500, 400) && mirrored.BottomRight() == CVxPoint(900, 800));

    group.Width = 0;
    group.Mirror(false);
    group.SetSize(0, 0);
    EXPECT_EQ(group.Width, 1);
    EXPECT_TRUE(std::isfinite(member.PosY) && std::isfinite(member.Height));
}

TEST(PartGeometry, MirroringAGroupMirrorsItsTurnedMembers)
{
    // A group 1000 by 1000 at the origin, whose frame is the plan's.
    CVxPart wedge = WithPoints(T::Polygon, {{0, 0}, {1000, 0}, {0, 1000}});
    wedge.PosX = 300;
    wedge.PosY = 200;
    wedge.Rotation = 30;
    const CVxPoint inside = CVxPoint(300, 200) + CVxPoint(20, 60).Rotated(30);
    const CVxPoint outside = CVxPoint(300, 200) + CVxPoint(180, 60).Rotated(30);
    for (const bool horizontal : {false, true}) {
        CVxPart group = MakeTestPart(T::ComplexObject, 1000, 1000);
        group.SubParts = {wedge};
        group.Mirror(horizontal);
        const auto mirrored = [&](const CVxPoint& point) {
            return horizontal ? CVxPoint(1000 - point.x, point.y) : CVxPoint(point.x, 1000 - point.y);
        };
        EXPECT_TRUE(group.HitTest(mirrored(inside).x, mirrored(inside).y, 1, false, 1)) << horizontal;
        EXPECT_FALSE(group.HitTest(mirrored(outside).x, mirrored(outside).y, 1, false, 1)) << horizontal;
    }
}

TEST(PartGeometry, RotatingKeepsTheCentreAndScalingReachesTheMembersFonts)
{
    CVxPart group = MakeGroup();
    group.SetRotation(-90);
    EXPECT_EQ(group.Rotation, 270);
    EXPECT_TRUE(group.GetBoundingRect().Center() == CVxPoint(100, 50));

    group.SubParts[0].Font.emplace().Size = 10;
    group.AppearFill.TileWidth = 30;
    group.Scale(1.0 / 3, 2, 3, true);
    EXPECT_EQ(group.Width, 66.67);
    EXPECT_EQ(group.ZHeight, 300);
    EXPECT_EQ(group.SubParts[0].Font->Size, 20);
    EXPECT_DOUBLE_EQ(group.AppearFill.TileWidth, 10);
}

TEST(Part, CanBeAssignedOneOfItsOwnMembers)
{
    CVxPart group = MakeGroup();
    group.SubParts[0].SubParts = {MakeGroup(), MakeGroup()};
    group = group.SubParts[0];
    EXPECT_EQ(group.Width, 400);
    EXPECT_EQ(group.SubParts.size(), 2u);
}
