#include "support/GeometryPrinting.h"
#include "support/WallPlans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

CVxFloor MakeFloorOf(std::initializer_list<std::vector<CVxPoint>> chains)
{
    CVxFloor floor;
    floor.Walls.Walls.clear();
    for (const std::vector<CVxPoint>& chain : chains) {
        for (size_t i = 1; i < chain.size(); ++i)
            AddCentredWall(floor.Walls, chain[i - 1], chain[i]);
    }
    return floor;
}

const std::vector<CVxPoint> kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};

} // namespace

TEST(RoomTracing, FindsRoomsAndOutlines)
{
    const struct {
        const char* plan;
        CVxFloor floor;
        size_t rooms, outlines;
    } cases[] = {
        {"no walls", MakeFloorOf({}), 0, 0},
        {"one wall", MakeFloorOf({{{0, 0}, {100, 0}}}), 0, 0},
        {"doubled wall", MakeFloorOf({kSquare, {{100, 0}, {0, 0}}}), 1, 1},
        {"crossing diagonals", MakeFloorOf({kSquare, {{0, 0}, {100, 100}}, {{100, 0}, {0, 100}}}), 4, 1},
        {"island", MakeFloorOf({kSquare, {{30, 30}, {70, 30}, {50, 70}, {30, 30}}}), 2, 2},
        {"partition ending between hundredths", MakeFloorOf({kSquare, {{33.333, 0}, {33.333, 100}}}), 2, 1},
        {"free wall on the first corner", MakeFloorOf({kSquare, {{0, 0}, {-80, 0}}}), 1, 1},
        {"free wall walked first", MakeFloorOf({{{0, 0}, {90, 0}}, {{0, 0}, {50, 99}, {-50, 99}, {0, 0}}}), 1, 1},
        {"two loops on the first corner",
         MakeFloorOf({{{0, 0}, {200, 50}, {200, 150}, {0, 0}, {-200, 50}, {-200, 150}, {0, 0}}}), 2, 1},
        {"walls less than a degree apart",
         MakeFloorOf({{{0, 0}, {9000, 120}, {9000, 30}, {0, 0}, {0, 500}, {9000, 500}, {9000, 120}}}), 2, 1},
    };
    for (auto [plan, floor, rooms, outlines] : cases) {
        const CVxRoomModel model = TraceFloor(floor);
        EXPECT_EQ(model.Rooms.size(), rooms) << plan;
        EXPECT_EQ(model.Outlines.size(), outlines) << plan;
        for (const auto& edge : model.Edges)
            EXPECT_TRUE(edge->IsSideUsed(nullptr, EVxWalk::Room)) << plan;
    }
}

TEST(RoomTracing, MeasuresAlongTheFaces)
{
    CVxFloor floor = MakeTwoRoomFloor();
    const CVxRoomModel model = TraceFloor(floor);
    ASSERT_EQ(model.Rooms.size(), 2u);
    EXPECT_NEAR(model.Rooms[0].GetFloorArea(), 58500, 1e-6);
    EXPECT_NEAR(model.Rooms[1].GetFloorArea(), 88500, 1e-6);
    EXPECT_NEAR(model.GetTotalOuterArea(), 520 * 320, 1e-6);
    EXPECT_EQ(model.Rooms[1].Corners[0]->Point, CVxPoint(200, 0));
    EXPECT_EQ(model.Rooms[1].Corners[1]->Point, CVxPoint(500, 0));
    EXPECT_EQ(model.Rooms[1].BaseMold.Height, 5);
    EXPECT_EQ(model.FindRoomAt({300, 100}), 1);
    EXPECT_EQ(model.FindRoomAt({200, 100}), -1);

    CVxPoint first;
    CVxPoint second;
    ASSERT_TRUE(model.GetWallInnerSegment(2, {0, 300}, first, second));
    EXPECT_EQ(first, CVxPoint(0, 300));
    EXPECT_EQ(second, CVxPoint(195, 300));
}

TEST(RoomTracing, StepsWhereAWallOnTheSameLineHasItsFaceElsewhere)
{
    // A square room inside centred walls 10 thick, the right half of its top wall changed.
    const struct {
        const char* change;
        std::function<void(CVxWall&)> apply;
        size_t corners;
        double area;
    } cases[] = {
        {"none", [](CVxWall&) {}, 5, 90 * 90},
        {"twice as thick", [](CVxWall& wall) { wall.Thickness = 20; }, 6, 90 * 90 - 45 * 5},
        {"standing inside the room", [](CVxWall& wall) { wall.Alignment = EVxWallAlignment::Right; }, 6,
         90 * 90 - 45 * 5},
        {"standing outside the room", [](CVxWall& wall) { wall.Alignment = EVxWallAlignment::Left; }, 6,
         90 * 90 + 45 * 5},
    };
    for (const auto& [change, apply, corners, area] : cases) {
        SCOPED_TRACE(change);
        CVxFloor floor = MakeFloorOf({{{0, 0}, {50, 0}}, {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}});
        apply(floor.Walls.Walls[1]);
        floor.Walls.Walls[1].Normalize();
        const CVxRoomModel model = TraceFloor(floor);
        ASSERT_EQ(model.Rooms.size(), 1u);
        const CVxRoom& room = model.Rooms.front();
        EXPECT_EQ(room.Outline.vertices.size(), 5u) << "one corner per edge";
        ASSERT_EQ(room.FloorPolygons.size(), 1u);
        const std::vector<CVxPoint>& floorCorners = room.FloorPolygons.front().vertices;
        EXPECT_EQ(floorCorners.size(), corners);
        EXPECT_NEAR(room.GetFloorArea(), area, 1e-6);
        for (size_t i = 0; i < floorCorners.size(); ++i) {
            const CVxPoint& next = floorCorners[(i + 1) % floorCorners.size()];
            EXPECT_TRUE(floorCorners[i].x == next.x || floorCorners[i].y == next.y)
                << testing::PrintToString(floorCorners[i]) << " to " << testing::PrintToString(next);
        }
    }
}

TEST(RoomTracing, WalksRoundAStubAndNumbersRuns)
{
    CVxFloor floor =
        MakeFloorOf({{{0, 0}, {50, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}, {0, 0}}, {{50, 0}, {50, 40}}});
    CVxRoomModel model = TraceFloor(floor);
    ASSERT_EQ(model.Rooms.size(), 1u);
    const CVxRoom& room = model.Rooms[0];
    EXPECT_EQ(room.WallIndices, (std::vector{0, 6, 6, 1, 2, 3, 4, 5}));
    EXPECT_EQ(room.RunNumbers, (std::vector{0, 1, 2, 3, 4, 5, 5, 6}));
    EXPECT_NEAR(room.GetFloorArea(), 90 * 90 - 35 * 10, 1e-6);
    EXPECT_NEAR(room.BuildCentreLinePolygon(floor.Walls).GetArea(), 100 * 100, 1e-6);

    floor.Walls.AssignRoomNumbers(model.Rooms);
    EXPECT_EQ(floor.Walls.Walls[3].RoomNumber, floor.Walls.Walls[4].RoomNumber);
    EXPECT_NE(floor.Walls.Walls[0].RoomNumber, floor.Walls.Walls[1].RoomNumber);

    floor.Walls.RemoveWall(6);
    model.UpdateGeometry(floor);
    EXPECT_EQ(room.GetFloorArea(), 0) << "a stale record must not read beyond the walls";
}

TEST(RoomTracing, FollowsACurvedWallWhosePiecesRunAgainstIt)
{
    CVxFloor floor = MakeOneRoomFloor();
    BendWall(floor.Walls.Walls[1], {-100, 75}, {-100, 225});
    const CVxRoomModel model = TraceFloor(floor);
    ASSERT_EQ(model.Rooms.size(), 1u);
    const CVxRoom& room = model.Rooms[0];
    EXPECT_EQ(room.Outline.curvedFlags, (std::vector{false, false, false, true}));
    EXPECT_EQ(room.FloorPolygons[0].GetVertexCount(), 3 + 16);
    EXPECT_NEAR(room.GetFloorArea(), room.Outline.GetArea(), 1e-3);

    const CVxPolygon centre = room.BuildCentreLinePolygon(floor.Walls);
    ASSERT_EQ(centre.GetVertexCount(), 4 + 16);
    for (int step = 1; step <= 16; ++step)
        EXPECT_EQ(centre.vertices[3 + step], floor.Walls.Walls[1].PointAt(1 - step / 16.0)) << step;
}

TEST(RoomTracing, CutsOpeningsOutOfTheFloor)
{
    CVxFloor floor = MakeTwoRoomFloor();
    floor.Walls.Holes.emplace_back().FromText("Rectangle|300|-20|50|340|0|");
    floor.Walls.Holes.emplace_back().FromText("Polygon|3|0|20;20;0;|120;20;0;|20;120;0;|");
    const CVxRoomModel model = TraceFloor(floor);
    EXPECT_NEAR(model.Rooms[0].GetFloorArea(), 58500 - 5000, 1e-6);
    EXPECT_EQ(model.Rooms[1].FloorPolygons.size(), 2u);
    EXPECT_NEAR(model.Rooms[1].GetFloorArea(), 88500 - 15000, 1e-6);
    EXPECT_EQ(model.Rooms[1].GetCentroid(), CVxPoint(352.5, 150));
}

TEST(RoomDefinitions, SurviveTransformations)
{
    const std::function<void(CVxFloor&)> transformations[] = {
        [](CVxFloor&) {},
        [](CVxFloor& floor) { floor.Shift(10.004, -3, 0); },
        [](CVxFloor& floor) { floor.Scale(1.0 / 3, 0.7, 1, false, true); },
        [](CVxFloor& floor) { floor.Rotate(90); },
        [](CVxFloor& floor) { floor.Rotate(200); },
        [](CVxFloor& floor) { floor.Mirror(true); },
        [](CVxFloor& floor) { floor.Mirror(false); },
    };
    for (const auto& transform : transformations) {
        SCOPED_TRACE(&transform - transformations);
        CVxFloor floor = MakeTwoRoomFloor();
        CVxRoomModel model = TraceFloor(floor);
        model.Rooms[0].Name = "Small";
        model.Rooms[1].Name = "Large";
        model.Outlines[0].Name = "Outside";
        floor.FloorPlanDef = CVxFloorPlanDef(model);

        transform(floor);
        model = TraceFloor(floor);
        ASSERT_EQ(model.Rooms.size(), 2u);
        const size_t large = model.Rooms[1].GetFloorArea() > model.Rooms[0].GetFloorArea();
        EXPECT_EQ(model.Rooms[large].Name, "Large");
        EXPECT_EQ(model.Rooms[1 - large].Name, "Small");
        EXPECT_EQ(model.Outlines[0].Name, "Outside");
    }
}

TEST(RoomDefinitions, FallBackOnTheFirstCorner)
{
    CVxFloor floor = MakeOneRoomFloor();
    CVxRoomModel model = TraceFloor(floor);
    model.Rooms[0].Name = "Hall";
    floor.FloorPlanDef = CVxFloorPlanDef(model);
    floor.Walls.SetRectangle(600, 300, 10, 265);
    EXPECT_EQ(TraceFloor(floor).Rooms[0].Name, "Hall");
}

TEST(RoomTracing, SplitsEveryCrossingOfALatticeAndKeepsEachRoomsDefinition)
{
    // Long walls that cross each other, each split at every crossing; the rooms come row by row from the top left.
    constexpr int kColumns = 9;
    constexpr int kRows = 7;
    constexpr int kCells = kColumns * kRows;
    constexpr double kCell = 200;
    CVxFloor floor;
    floor.Walls.Walls.clear();
    for (int row = 0; row <= kRows; ++row)
        AddCentredWall(floor.Walls, {-30, row * kCell}, {kColumns * kCell + 30, row * kCell});
    for (int column = 0; column <= kColumns; ++column)
        AddCentredWall(floor.Walls, {column * kCell, -30}, {column * kCell, kRows * kCell + 30});
    const auto findCell = [&](const CVxRoomModel& model, int cell) {
        const CVxPoint topLeft((cell % kColumns) * kCell, (cell / kColumns) * kCell);
        const auto hasCorner = [](const CVxRoom& room, const CVxPoint& point) {
            return std::any_of(room.Corners.begin(), room.Corners.end(),
                               [&](const CVxWallVertex* corner) { return corner->Point == point; });
        };
        for (size_t i = 0; i < model.Rooms.size(); ++i) {
            if (model.Rooms[i].EdgeCount() == 4 && hasCorner(model.Rooms[i], topLeft) &&
                hasCorner(model.Rooms[i], topLeft + CVxPoint(kCell, kCell)))
                return static_cast<int>(i);
        }
        return -1;
    };

    CVxRoomModel model = TraceFloor(floor);
    ASSERT_EQ(model.Rooms.size(), size_t(kCells));
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_EQ(findCell(model, cell), cell);
        model.Rooms[cell].Name = CVxString("Room ") + CVxString(cell);
    }
    floor.FloorPlanDef = CVxFloorPlanDef(model);
    // Rooms take their definitions whichever way round the walls were drawn.
    std::reverse(floor.Walls.Walls.begin(), floor.Walls.Walls.end());
    const CVxRoomModel again = TraceFloor(floor);
    ASSERT_EQ(again.Rooms.size(), size_t(kCells));
    for (int cell = 0; cell < kCells; ++cell) {
        const int room = findCell(again, cell);
        ASSERT_GE(room, 0) << cell;
        EXPECT_EQ(again.Rooms[room].Name, CVxString("Room ") + CVxString(cell));
    }
}

TEST(RoomTracing, EndsOnWallsThatCrossFarFromTheOrigin)
{
    // Long walls out to 44,444 km: their crossings, rounded to the hundredth, fall beside both walls, and the pieces
    // crossed again without end. Each pair of walls is split once at most, so no more than n * n edges come of them.
    const CVxPoint walls[][2] = {
        {{0, 0}, {500, 0}},
        {{0, 0}, {0, 10}},
        {{0, 300}, {500, 300}},
        {{500, 0}, {500, 10}},
        {{0, 10}, {500, 10}},
        {{0, 10}, {500, 0}},
        {{0, 10}, {500, 10}},
        {{0, 0}, {0, 10}},
        {{0, 10}, {44444444, 0}},
        {{0, 0}, {0, 300}},
        {{0, 4}, {0, 300}},
        {{0, 10}, {0, 300}},
        {{500, 10}, {500, 300}},
        {{500, 10}, {22222221, 0}},
        {{500, 10}, {44444444, 0}},
        {{0, 10}, {0, 44}},
        {{0, 300}, {444444, 44444444444}},
        {{0, 300}, {0, 500}},
    };
    CVxFloor floor;
    floor.Walls.Walls.clear();
    for (const auto& [from, to] : walls)
        AddCentredWall(floor.Walls, from, to);
    const CVxRoomModel model = TraceFloor(floor);
    const size_t count = std::size(walls);
    EXPECT_LE(model.Edges.size(), count * count + count);
    EXPECT_FALSE(model.Rooms.empty());
}
