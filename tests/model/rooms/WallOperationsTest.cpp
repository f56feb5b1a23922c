#include "foundation/geometry/Lines.h"
#include "model/rooms/WallCleanup.h"
#include "model/rooms/WallDimensions.h"
#include "model/rooms/WallSideAppearances.h"
#include "support/GeometryPrinting.h"
#include "support/WallPlans.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;

std::vector<uint32_t> SideColors(const CVxFloor& floor, const CVxRoom& room)
{
    std::vector<uint32_t> colors;
    for (int edge = 0; edge < room.EdgeCount(); ++edge) {
        const CVxAppearance* side = GetRoomWallSideAppearance(floor.Walls, room, edge);
        colors.push_back(side ? side->Main.Color : kColorUnset);
    }
    return colors;
}

} // namespace

TEST(WallCleanup, SplitsAtACrossingAndMergesAgain)
{
    CVxFloor floor;
    floor.Walls.Walls.clear();
    floor.Walls.AddWall().Set(0, 0, 400, 0, EVxWallAlignment::Centre, 10, 200, 300);
    AddCentredWall(floor.Walls, {200, -50}, {200, 50});
    AddCentredWall(floor.Walls, {7, 7}, {7, 7});
    CVxRoomModel rooms = TraceFloor(floor);

    ASSERT_TRUE(SplitWallsAtJunctions(floor, rooms, true));
    ASSERT_EQ(floor.Walls.WallCount(), 4);
    EXPECT_EQ(floor.Walls.Walls[0].HeightTo, 250);
    EXPECT_EQ(floor.Walls.Walls[2].From, CVxPoint(200, 0));
    EXPECT_FALSE(SplitWallsAtJunctions(floor, rooms, true));

    const std::vector<CVxPoint> elsewhere{{0, 0}};
    EXPECT_FALSE(MergeCollinearWalls(floor, rooms, true, 2));
    EXPECT_FALSE(MergeCollinearWalls(floor, rooms, true, 0, &elsewhere));
    ASSERT_TRUE(MergeCollinearWalls(floor, rooms, true));
    ASSERT_EQ(floor.Walls.WallCount(), 2);
    EXPECT_EQ(floor.Walls.Walls[0].From, CVxPoint(200, -50)) << "sorted from the top";
    EXPECT_EQ(floor.Walls.Walls[1].Length, 400);
    EXPECT_EQ(floor.Walls.Walls[1].HeightTo, 300);
}

TEST(WallCleanup, MergesOnlyWhatIsOneWall)
{
    const struct {
        const char* difference;
        std::function<void(CVxWall&)> change;
        bool merges;
    } cases[] = {
        {"slight bend", [](CVxWall& wall) { wall.To.y = 0.9; }, true},
        {"bend", [](CVxWall& wall) { wall.To.y = 3; }, false},
        {"thickness", [](CVxWall& wall) { wall.Thickness = 12; }, false},
        {"alignment", [](CVxWall& wall) { wall.Alignment = EVxWallAlignment::Left; }, false},
        {"appearance", [](CVxWall& wall) { wall.AppearIndex2 = 0; }, false},
        {"slope", [](CVxWall& wall) { wall.HeightTo = 300; }, false},
        {"curved", [](CVxWall& wall) { wall.Curved = true; }, false},
        {"invisible", [](CVxWall& wall) { wall.Visible = false; }, false},
        {"folded back",
         [](CVxWall& wall) {
             wall.To = {40, 0};
         },
         false},
    };
    for (const auto& [difference, change, merges] : cases) {
        CVxFloor floor;
        floor.Walls.Walls.clear();
        AddCentredWall(floor.Walls, {0, 0}, {100, 0});
        change(AddCentredWall(floor.Walls, {100, 0}, {200, 0}));
        floor.Walls.Walls[1].Normalize();
        CVxRoomModel rooms = TraceFloor(floor);
        EXPECT_EQ(MergeCollinearWalls(floor, rooms, false), merges) << difference;
        EXPECT_EQ(floor.Walls.WallCount(), merges ? 1 : 2) << difference;
    }
}

TEST(WallCleanup, SplitsWallsThatLieAlongEachOtherWhereEitherEnds)
{
    // The rooms' graph crosses no two walls that lie on one line, so their ends have to be junctions of both.
    const struct {
        const char* placement;
        CVxPoint from;
        CVxPoint to;
        int expectedWalls;
    } cases[] = {
        {"on the whole wall, with a wall ending on both", {0, 0}, {300, 0}, 5},
        {"inside it", {100, 0}, {200, 0}, 4},
        {"past one end", {200, 0}, {400, 0}, 4},
        {"past both ends", {-100, 0}, {400, 0}, 4},
        {"touching its end", {300, 0}, {400, 0}, 2},
        {"past one end, askew", {200, 200}, {400, 400}, 4},
    };
    for (const auto& [placement, from, to, expectedWalls] : cases) {
        SCOPED_TRACE(placement);
        CVxFloor floor;
        floor.Walls.Walls.clear();
        const bool askew = to.y != 0;
        AddCentredWall(floor.Walls, {0, 0}, askew ? CVxPoint(300, 300) : CVxPoint(300, 0));
        AddCentredWall(floor.Walls, from, to);
        if (from == CVxPoint(0, 0) && to == CVxPoint(300, 0))
            AddCentredWall(floor.Walls, {150, 0}, {150, 100});
        double length = 0;
        for (const CVxWall& wall : floor.Walls.Walls)
            length += wall.Length;
        CVxRoomModel rooms = TraceFloor(floor);

        SplitWallsAtJunctions(floor, rooms, true);
        EXPECT_EQ(floor.Walls.WallCount(), expectedWalls);
        double lengthAfter = 0;
        for (const CVxWall& wall : floor.Walls.Walls) {
            lengthAfter += wall.Length;
            for (const auto& vertex : rooms.Vertices) {
                double t = 0;
                EXPECT_FALSE(vertex->Point != wall.From && vertex->Point != wall.To &&
                             DistanceToSegment(wall.From, wall.To, vertex->Point, t) < 1e-6)
                    << testing::PrintToString(vertex->Point) << " inside " << testing::PrintToString(wall.From)
                    << " to " << testing::PrintToString(wall.To);
            }
        }
        EXPECT_NEAR(lengthAfter, length, 1e-9);
        EXPECT_FALSE(SplitWallsAtJunctions(floor, rooms, true));
    }
}

TEST(WallSideAppearances, AreConvertedReplacedAndFilled)
{
    CVxFloor floor = MakeOneRoomFloor();
    AddCentredWall(floor.Walls, {200, 0}, {200, 300});
    floor.WallExtAppear = CVxAppearance(kBlue);
    CVxRoomModel rooms = TraceFloor(floor);
    rooms.Rooms[0].WallsAppear = CVxAppearance(kRed);
    rooms.Rooms[1].WallsAppear = CVxAppearance(kGreen);
    floor.FloorPlanDef = CVxFloorPlanDef(rooms);

    ASSERT_TRUE(FillMissingWallSideAppearances(floor, rooms));
    EXPECT_EQ(SideColors(floor, rooms.Rooms[0]), std::vector(4, kRed));
    EXPECT_EQ(SideColors(floor, rooms.Rooms[1]), std::vector(4, kGreen));
    EXPECT_EQ(SideColors(floor, rooms.Outlines[0]), std::vector(6, kBlue));
    EXPECT_NEAR(rooms.Rooms[0].GetFloorArea(), 58500, 1e-6);

    CVxAppearance common;
    EXPECT_FALSE(rooms.GetCommonAppearance(common, EVxRoomSurface::Walls));
    SetRoomWallSideAppearanceIndex(floor.Walls, rooms.Rooms[0], 1, floor.Walls.AddAppearance(CVxAppearance(kBlue)));
    rooms.ReplaceAppearance(floor, CVxAppearance(kGreen), CVxAppearance(kRed), EVxRoomSurface::Walls);
    EXPECT_TRUE(rooms.GetCommonAppearance(common, EVxRoomSurface::Walls));
    EXPECT_EQ(SideColors(floor, rooms.Rooms[0]), (std::vector{kGreen, kBlue, kGreen, kGreen}));

    SetRoomWallSideAppearanceIndex(floor.Walls, rooms.Rooms[0], 0, CVxWall::kNoAppearance);
    EXPECT_FALSE(FillMissingWallSideAppearances(floor, rooms));
    EXPECT_EQ(SideColors(floor, rooms.Rooms[0]), (std::vector{kBlue, kBlue, kGreen, kGreen}));
    EXPECT_EQ(floor.Walls.Appearances.size(), 2u) << "red is no longer used";
}

TEST(WallDimensions, LieBesideTheirWallAndStayReadable)
{
    const struct {
        EVxWallAlignment alignment;
        bool nearSide;
        double y;
    } cases[] = {{EVxWallAlignment::Left, true, 25},   {EVxWallAlignment::Left, false, -15},
                 {EVxWallAlignment::Centre, true, 25}, {EVxWallAlignment::Right, true, -5},
                 {EVxWallAlignment::Right, false, 35}, {EVxWallAlignment::Custom, false, 0}};
    for (const auto& [alignment, nearSide, y] : cases) {
        CVxFloor floor = MakeOneRoomFloor();
        floor.FloorAppear = CVxAppearance(MakeGrey(50));
        const CVxRoomModel rooms = TraceFloor(floor);
        floor.Walls.Walls[0].Alignment = alignment;
        const int slot = CreateWallDimensionLine(floor, "A", 0, 0, 1.25);
        UpdateWallDimensionLines(floor, rooms, nearSide, false);

        const CVxPart& line = floor.Parts[slot];
        EXPECT_EQ(FindPartByCaption(floor, "A"), slot);
        EXPECT_EQ(CVxPoint(line.PosX, line.PosY), CVxPoint(0, y));
        EXPECT_EQ(line.Rotation, 270);
        EXPECT_EQ(line.Height, 500);
        EXPECT_EQ(line.TextColor, y > 0 ? kColorWhite : kColorBlack);
    }
}

TEST(WallDimensions, AngleShowsOnlyOnASlopingWall)
{
    CVxFloor floor = MakeOneRoomFloor();
    AddCentredWall(floor.Walls, {0, 0}, {200, 100});
    const CVxRoomModel rooms = TraceFloor(floor);
    for (const int wall : {0, 1, 4}) {
        const int slot = CreateWallAngle(floor, "~", wall, 0);
        PlaceWallAngle(floor.Parts[slot], floor, rooms);
        EXPECT_EQ(floor.Parts[slot].Used, wall == 4) << wall;
    }
}

TEST(WallDimensions, OverallLineMovesOutwardsForEveryAlignment)
{
    // The row beside a left-aligned wall lies at -16.25 before it is rounded to the project's whole centimetres.
    for (const auto& [alignment, rowY] : {std::pair(EVxWallAlignment::Left, -16.0), {EVxWallAlignment::Custom, 0.0}}) {
        CVxFloor floor = MakeOneRoomFloor();
        floor.Walls.Walls[0].Alignment = alignment;
        CreateWallDimension(floor, TraceFloor(floor), 0, 1, true);
        ASSERT_EQ(std::distance(floor.Parts.begin(), floor.Parts.end()), 2);
        EXPECT_DOUBLE_EQ(floor.Parts[1].PosY, rowY);
        EXPECT_DOUBLE_EQ(floor.Parts[0].PosY, rowY - 25);
    }
}

TEST(WallDimensions, ChainRunsBetweenTheOpenings)
{
    CVxFloor floor = MakeOneRoomFloor();
    for (const double x : {100, 180, 450}) {
        CVxPart door;
        door.Type = EVxPartType::Door;
        door.SnapsToWall = true;
        door.WallIndex = 0;
        door.PosX = x;
        door.PosY = 0;
        door.Width = 80;
        floor.AddPart(door);
    }
    CreateWallDimension(floor, TraceFloor(floor), 0, 1, true);

    std::vector<double> lengths;
    for (const CVxPart& part : floor.Parts) {
        if (part.Type == EVxPartType::MeasLine)
            lengths.push_back(part.Height);
    }
    EXPECT_EQ(lengths, (std::vector<double>{500, 100, 80, 80, 190, 50}));
}
