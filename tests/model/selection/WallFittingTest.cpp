#include "model/rooms/RoomTexts.h"
#include "support/GeometryPrinting.h"
#include "support/HouseBuilder.h"
#include "support/WallPlans.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// A room of 400 x 300 between the faces, whose top and bottom walls are split at x = 200.
class WallFittingTest : public testing::Test {
protected:
    WallFittingTest()
    {
        LocalizeUnitNames();
        SetWallOutline(floor, {{-5, -5}, {200, -5}, {405, -5}, {405, 305}, {200, 305}, {-5, 305}});
        floor.Walls.SetAllHeights(250);
        rooms = TraceFloor(floor);
        floor.UpdateWallSnapping(&rooms);
    }

    /// 80 wide and 200 high.
    CVxPart& Snap(EVxPartType type, const CVxPoint& at, double rotation = 0, int libObjId = LibObj::kNone)
    {
        CVxPart& part = floor.Parts[floor.AddPart(MakePart(type, {at, at + CVxPoint(80, 30)}))];
        part.LibObjID = libObjId;
        part.Rotation = rotation;
        part.ZHeight = 200;
        part.SnapsToWall = true;
        part.SnapToWall(floor.Walls, at.x, at.y);
        return part;
    }

    CVxFloor floor;
    CVxRoomModel rooms;
};

TEST_F(WallFittingTest, AWindowSlidesAlongTheWholeRunAndStopsAtItsEnd)
{
    const struct {
        CVxPoint at;
        double rotation;
        CVxPoint expected;
        int sideCode;
    } cases[] = {
        {{160, 8}, 20, {160, -10}, 0},
        {{380, -8}, 0, {325, -10}, 0},
        {{150, 8}, 170, {150, 0}, 180},
        {{40, 2}, 170, {75, 0}, 180},
    };
    for (const auto& [at, rotation, expected, sideCode] : cases) {
        const CVxPart& window = Snap(EVxPartType::Window, at, rotation);
        EXPECT_EQ(CVxPoint(window.PosX, window.PosY), expected);
        EXPECT_EQ(window.GetWallSideCode(), sideCode);
        EXPECT_EQ(window.Height, 10);
    }
}

TEST_F(WallFittingTest, ADoorCutsTheSameDoorwayInEveryQuarterTurn)
{
    CVxPart& door = Snap(EVxPartType::Door, {60, -85});
    for (const int sideCode : {0, 90, 180, 270}) {
        door.Rotation = sideCode + 10;
        door.SnapToWall(floor.Walls, door.PosX, door.PosY, true);
        EXPECT_EQ(door.GetWallSideCode(), sideCode);
        const CVxRect doorway = door.GetWallOpening(floor.Walls, door.GetWallPosition(), true);
        EXPECT_NEAR(doorway.left - 5, door.GetBoundingRect().left, 1e-4) << sideCode;
        EXPECT_NEAR(doorway.Width(), 80, 1e-4);
        EXPECT_EQ(door.GetWallOpening(floor.Walls, 2, false), CVxRect());
    }
}

TEST_F(WallFittingTest, TurningALibraryDoorVisitsItsFourVariants)
{
    CVxPart& door = Snap(EVxPartType::LibraryObject, {100, 0}, 0, LibObj::kSlidingDoorBack);
    std::set<std::pair<int, int>> variants;
    for (int turn = 0; turn < 4; ++turn) {
        door.SetRotation(door.Rotation + 90);
        door.SnapToWall(floor.Walls, door.PosX, door.PosY, true, true);
        variants.emplace(door.LibObjID, door.GetWallSideCode());
    }
    EXPECT_EQ(variants.size(), 4u);
    EXPECT_EQ(door.LibObjID, LibObj::kSlidingDoorBack);
}

TEST_F(WallFittingTest, TheListingSubtractsEachOpeningOnce)
{
    Snap(EVxPartType::Window, {200, -10});
    Snap(EVxPartType::LibraryObject, {170, 300}, 0, LibObj::kWallOpening);
    const QStringList rows =
        FormatRoomListing(floor, rooms, EVxUnit::Centimetre, EVxUnit::Metre).ToQString().split("\r\n");

    ASSERT_EQ(rows.size(), 9);
    EXPECT_TRUE(rows[0].startsWith("Room\tID\tWidth [m]\tLength [m]\tHeight [m]\tArea [m²]\t"));
    EXPECT_EQ(rows[1], "Room 1\tDimensions\t4\t3\t\t12\t\t0\t12");
    EXPECT_TRUE(rows.contains("\tWall\t\t4\t2.5\t10\t1.6\t0\t8.4"));
    EXPECT_EQ(rows[6], "\tTotals\t4\t3\t2.5\t47\t1.6\t1.6\t43.8");
}

TEST_F(WallFittingTest, ARoomNameIsNoFormulaAndKeepsToItsCell)
{
    const struct {
        const char* name;
        const char* cell;
    } cases[] = {
        {"=1+1", "'=1+1"}, {"@SUM(1)", "'@SUM(1)"}, {"Kitchen\tand hall", "\"Kitchen\tand hall\""}, {"-5", "-5"}};
    for (const auto& [name, cell] : cases) {
        rooms.Rooms.at(0).Name = name;
        const QStringList rows =
            FormatRoomListing(floor, rooms, EVxUnit::Centimetre, EVxUnit::Metre).ToQString().split("\r\n");
        ASSERT_GT(rows.size(), 1);
        EXPECT_EQ(rows[1], QString(cell) + "\tDimensions\t4\t3\t\t12\t\t0\t12") << name;
    }
}

TEST_F(WallFittingTest, TheRoomsDialogTextsNameTheirUnits)
{
    const CVxRoom& room = rooms.Rooms.at(0);
    EXPECT_EQ(FormatRoomAreaText(&room, EVxUnit::Centimetre, EVxUnit::Metre, EVxUnit::Metre, 1e5, 134400),
              "Total useful area: 10 m²\nBuilt-up area: 13.44 m²\nSelected Room:\n"
              "  Dimensions: 4 x 3 m\n  Perimeter: 14 m\n  Area: 12 m²\n");

    const int edge = std::find(room.WallIndices.begin(), room.WallIndices.end(), 0) - room.WallIndices.begin();
    Snap(EVxPartType::Window, {50, -10});
    EXPECT_EQ(FormatRoomReport(floor, room, EVxRoomReportForm::LabelledBlock, EVxUnit::Centimetre, EVxUnit::Metre,
                               room.RunNumbers.at(edge)),
              "Length: 4 m\r\nHeight: 2.5 m\r\nArea: 10 m²\r\nDoors and Windows: 1.6 m²\r\nTotal useful area: 8.4 m²");
}

} // namespace
