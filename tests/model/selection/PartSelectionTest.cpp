#include "model/selection/PartSelection.h"

#include "model/selection/WallSelection.h"
#include "support/GeometryPrinting.h"
#include "support/HouseBuilder.h"
#include "support/WallPlans.h"

#include <gtest/gtest.h>

namespace {

using Kind = EVxHandleKind;

std::vector<Kind> KindsOf(const CVxSelectionHolder& selection)
{
    std::vector<Kind> kinds;
    for (const CVxHandle& handle : selection.Handles)
        kinds.push_back(handle.Kind);
    return kinds;
}

class PartSelectionTest : public testing::Test {
protected:
    CVxPart& Select(CVxPart part)
    {
        part.Selected = true;
        floor.Parts.clear();
        CVxPart& added = floor.Parts[floor.AddPart(std::move(part))];
        selection.Clear();
        selection.UpdateHandles(floor, 1);
        return added;
    }

    CVxPoint PositionOf(Kind kind, int subIndex = -1) const
    {
        for (const CVxHandle& handle : selection.Handles) {
            if (handle.Kind == kind && handle.SubIndex == subIndex)
                return CVxPoint(handle.Position);
        }
        ADD_FAILURE() << "no such handle";
        return {};
    }

    bool Drag(const CVxPoint& from, const CVxPoint& to, EVxModifiers modifiers = {})
    {
        selection.HitTestHandles(from.x, from.y);
        selection.BeginDrag(from.x, from.y);
        const bool changed = selection.DragActiveHandle(floor, to.x, to.y, 1, modifiers);
        selection.EndDrag();
        return changed;
    }

    CVxFloor floor;
    CVxPartSelection selection;
};

TEST_F(PartSelectionTest, SmallPartsGetFewerHandles)
{
    Select(MakePart(EVxPartType::Rectangle, {100, 100, 103, 200}));
    EXPECT_EQ(KindsOf(selection), (std::vector{Kind::RotateTopRight, Kind::Right, Kind::Bottom}));
    EXPECT_EQ(PositionOf(Kind::RotateTopRight), CVxPoint(103, 96));

    Select(MakePart(EVxPartType::Rectangle, {100, 100, 103, 103}));
    EXPECT_EQ(KindsOf(selection), std::vector{Kind::Move});
}

TEST_F(PartSelectionTest, CursorsFollowRotationAndLocks)
{
    CVxPart turned = MakePart(EVxPartType::Rectangle, {100, 100, 200, 150});
    turned.Rotation = 90;
    const auto cursorAt = [&](Kind kind) { return selection.HitTestHandles(PositionOf(kind).x, PositionOf(kind).y); };
    Select(turned);
    EXPECT_EQ(cursorAt(Kind::Top), EVxCursor::ResizeHorizontal);

    turned.Locked = EVxPartLock::Size;
    Select(turned);
    EXPECT_EQ(cursorAt(Kind::Top), CVxSelectionHolder::kNoHit);
    EXPECT_EQ(cursorAt(Kind::RotateTopRight), EVxCursor::Rotate);
}

TEST_F(PartSelectionTest, ResizingKeepsTheOppositeEdges)
{
    const struct {
        Kind kind;
        EVxModifiers modifiers;
        CVxRect expected;
    } cases[] = {
        {Kind::Top, {}, {100, 110, 200, 150}},
        {Kind::Right, {}, {100, 100, 240, 150}},
        {Kind::BottomLeft, {}, {140, 100, 200, 160}},
        {Kind::TopLeft, {}, {140, 110, 200, 150}},
        {Kind::TopLeft, EVxModifier::Shift, {140, 120, 200, 150}},
        {Kind::BottomLeft, EVxModifier::Shift, {80, 100, 200, 160}},
        {Kind::Right, EVxModifier::Shift, {100, 100, 240, 170}},
    };
    for (const auto& [kind, modifiers, expected] : cases) {
        const CVxPart& part = Select(MakePart(EVxPartType::Rectangle, {100, 100, 200, 150}));
        EXPECT_TRUE(Drag(PositionOf(kind), PositionOf(kind) + CVxPoint(40, 10), modifiers));
        EXPECT_EQ(part.GetBoundingRect(), expected) << static_cast<int>(kind);
    }
}

TEST_F(PartSelectionTest, RotationSnapsNearEighthTurnsAndKeepsTheCentre)
{
    for (const auto& [dragged, expected] : {std::pair{43.5, 45.0}, {41.9, 41.9}, {358.0, 0.0}}) {
        const CVxPart& part = Select(MakePart(EVxPartType::Rectangle, {100, 100, 200, 150}));
        Drag(PositionOf(Kind::RotateTopRight), CVxPoint(150, 125) + CVxPoint(50, -25).Rotated(dragged));
        EXPECT_DOUBLE_EQ(part.Rotation, expected);
        EXPECT_LT(part.GetBoundingRect().Center().DistanceTo({150, 125}), 1);
    }
}

TEST_F(PartSelectionTest, LinesTurnAboutTheirOtherEnd)
{
    const CVxPart& line = Select(MakePart(EVxPartType::Line, {100, 100, 101, 200}));
    Drag({100, 100}, {20, 197});
    EXPECT_EQ(PositionOf(HandleKind::kLineStart), CVxPoint(20, 200));
    EXPECT_EQ(PositionOf(HandleKind::kLineEnd), CVxPoint(100, 200));
    Drag({100, 200}, {150, 220}, EVxModifier::Shift);
    EXPECT_NEAR(line.Height, 130, 1e-9);
    EXPECT_EQ(line.Rotation, 270);

    const CVxPart& measure = Select(MakePart(EVxPartType::MeasLine, {100, 100, 120, 200}));
    Drag(PositionOf(Kind::LineEndTopLeft), {160, 200});
    EXPECT_EQ(measure.Height, 60);
    EXPECT_EQ(PositionOf(Kind::LineEndBottomLeft), CVxPoint(100, 200));
}

TEST_F(PartSelectionTest, APolylineSurvivesBeingDraggedFlat)
{
    CVxPart polyline = MakePart(EVxPartType::Polyline, {100, 100, 200, 150});
    polyline.Polygon = CVxPolygon({{0, 0}, {500, 1000}, {1000, 0}});
    Select(polyline);
    Drag({150, 150}, {160, 103});
    EXPECT_EQ(PositionOf(Kind::Point, 1), CVxPoint(160, 100));
    Drag({160, 100}, {160, 40});
    EXPECT_EQ(PositionOf(Kind::Point, 1), CVxPoint(160, 40));
    EXPECT_EQ(PositionOf(Kind::Point, 2), CVxPoint(200, 100));
}

TEST_F(PartSelectionTest, ShiftSnapsTheDraggedArmOfAnAngle)
{
    CVxPart angle = MakePart(EVxPartType::Angle, {0, 0, 100, 100});
    angle.SetAngleFromPoints({200, 200}, {300, 200}, {200, 100}, EVxAngleArm::None, false);
    const CVxPart& part = Select(angle);
    Drag(PositionOf(HandleKind::kAngleFirstArm), {270, 280}, EVxModifier::Shift);
    EXPECT_NEAR(part.Angle, 135, 0.1);
    EXPECT_LE(PositionOf(HandleKind::kAngleVertex).DistanceTo({200, 200}), 1);
}

TEST_F(PartSelectionTest, TheHandleOfADeletedPartDoesNothing)
{
    Select(MakePart(EVxPartType::Rectangle, {100, 100, 200, 150})).Used = false;
    EXPECT_FALSE(Drag(PositionOf(Kind::Right), {300, 125}));
}

TEST(WallSelectionTest, HasHandlesForVerticesOpeningsAndCurves)
{
    CVxFloor floor = MakeOneRoomFloor();
    BendWall(floor.Walls.Walls[0], {100, -50}, {400, -50});
    CVxWallHole& hole = floor.Walls.Holes.emplace_back();
    hole.Position = {100, 100};
    hole.Width = 50;
    hole.Length = 20;
    CVxWallSelection selection;
    selection.UpdateHandles(floor, TraceFloor(floor), 2);

    ASSERT_EQ(selection.Handles.size(), 4u + 9 + 2);
    EXPECT_EQ(selection.HitTestHandles(301, 241), EVxCursor::ResizeFalling);
    EXPECT_EQ(selection.GetActiveHandlePos(), CVxPoint(301, 241));
    EXPECT_EQ(selection.HitTestHandles(270, 220), EVxCursor::Rotate);
    EXPECT_EQ(selection.HitTestHandles(800, -100), EVxCursor::Move);
    EXPECT_EQ(selection.GetActiveHandle()->SubIndex, 2);
}

} // namespace
