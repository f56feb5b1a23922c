#include "draw/RoomDrawings.h"

#include "draw/PaneLayouts.h"
#include "model/rooms/RoomModel.h"
#include "support/HouseBuilder.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace {

class RoomDrawings : public testing::Test {
protected:
    RoomDrawings() { rooms.Rebuild(project.GetCurrentFloor(), project.Unit); }

    int LivingRoom() const { return rooms.FindRoomAt({350, 150}); }

    CVxProject project = MakeFurnishedHouse();
    CVxRoomModel rooms;
    CVxTestCanvas canvas{1300, 400};
    CVxPolygonList pieces;
};

} // namespace

TEST_F(RoomDrawings, ElevationUnrollsTheWallsWithTheirWindow)
{
    DrawRoomElevation(canvas.DC(), project, rooms, LivingRoom(), -1, 1300, 400, pieces);
    ASSERT_EQ(pieces.size(), 4U);
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i].GetBounds(), CVxRect(70 + 290 * i, 68, 360 + 290 * i, 333));
    EXPECT_NEAR(canvas.Count(kGlassColor), 120 * 120, 500);
    EXPECT_EQ(canvas.Count(kRoomHighlightColor), 0);

    DrawRoomElevation(canvas.DC(), project, rooms, LivingRoom(), rooms.Rooms[LivingRoom()].RunNumbers[1], 1300, 400,
                      pieces);
    EXPECT_EQ(canvas.At(500, 68), kRoomHighlightColor);
    EXPECT_NE(canvas.At(200, 68), kRoomHighlightColor);
}

TEST_F(RoomDrawings, ElevationOfNothingOrWithoutSpaceIsEmpty)
{
    for (const auto& [record, size] : {std::pair(-1, 400), {3, 400}, {0, 15}}) {
        pieces.resize(1);
        DrawRoomElevation(canvas.DC(), project, rooms, record, 0, size, size, pieces);
        EXPECT_TRUE(pieces.empty());
    }
    EXPECT_TRUE(canvas.IsBlank());
}

TEST_F(RoomDrawings, ArrowLiesInsideTheRoomAndNeedsASideThatExists)
{
    const QRect inside(212, 12, 276, 276);
    DrawRoomsPlan(canvas.DC(), project, rooms, LivingRoom(), 99, EVxUnit::Metre, 0, 0, 1, LivingRoom(), 99);
    EXPECT_EQ(canvas.Count(kRoomHighlightColor, inside), 0);
    EXPECT_EQ(canvas.At(350, 5), kRoomHighlightColor);

    DrawRoomsPlan(canvas.DC(), project, rooms, LivingRoom(), rooms.Rooms[LivingRoom()].RunNumbers[0], EVxUnit::Metre, 0,
                  0, 1);
    EXPECT_GT(canvas.Count(kRoomHighlightColor, inside), 30);
}
