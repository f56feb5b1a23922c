#include "SampleBuilder.h"
#include "Samples.h"

namespace {

constexpr double kOuter = 30;
constexpr double kInner = 12;
constexpr double kWidth = 1200;
constexpr double kDepth = 800;
constexpr double kSideLine = 800; ///< Between the open office and the rooms beside it.
constexpr double kRoomLine = 450; ///< Between the meeting room and the tea kitchen.

constexpr double kTop = kOuter / 2;
constexpr double kLeft = kOuter / 2;
constexpr double kRight = kWidth - kOuter / 2;
constexpr double kBottom = kDepth - kOuter / 2;
constexpr double kSideLeft = kSideLine - kInner / 2;
constexpr double kSideRight = kSideLine + kInner / 2;
constexpr double kRoomTop = kRoomLine - kInner / 2;
constexpr double kRoomBottom = kRoomLine + kInner / 2;

/// Four desks in two facing pairs, each with a chair, a monitor and a keyboard.
void AddDeskGroup(CVxSampleBuilder& b, const CVxPoint& centre)
{
    for (const double dx : {-75.0, 75.0}) {
        const double x = centre.x + dx;
        for (const double side : {-1.0, 1.0}) {
            // The far row is turned round, so that its people sit on the far side.
            const double rotation = side < 0 ? 180 : 0;
            b.Place("Desk", {x, centre.y + side * 37.5}, rotation);
            b.Place("Monitor", {x, centre.y + side * 12}, rotation);
            b.Place("Keyboard", {x, centre.y + side * 50}, rotation);
            b.Place("Office chair with arms", {x, centre.y + side * 110}, side < 0 ? 0 : 180);
        }
    }
    b.Place("Computer", {centre.x - 130, centre.y + 50});
    b.Place("Desk lamp", {centre.x + 130, centre.y - 20});
}

void FurnishOpenOffice(CVxSampleBuilder& b)
{
    AddDeskGroup(b, {230, 260});
    AddDeskGroup(b, {560, 260});
    AddDeskGroup(b, {230, 570});
    b.PlaceAgainst("Photocopier", EVxBackWall::Top, kTop, 275);
    b.PlaceAgainst("Bookcase", EVxBackWall::Left, kLeft, 390);
    b.PlaceAgainst("Two-seat sofa", EVxBackWall::Bottom, kBottom, 520);
    b.Place("Coffee table", {520, 640});
    b.Place("Potted plant", {kSideLeft - 40, kTop + 40});
    b.Place("Potted plant", {640, kBottom - 40});
    b.Place("Potted plant", {kLeft + 40, kBottom - 40});
    b.Place("Waste bin", {kSideLeft - 30, 470});
    b.PlaceAgainst("Wall clock", EVxBackWall::Right, kSideLeft, 200);
}

void FurnishMeetingRoom(CVxSampleBuilder& b)
{
    const CVxPoint table(995, 230);
    b.Place("Oval table", table, 90);
    for (const double dy : {-50.0, 50.0}) {
        b.Place("Upholstered chair", {table.x - 82, table.y + dy}, 270);
        b.Place("Upholstered chair", {table.x + 82, table.y + dy}, 90);
    }
    b.Place("Upholstered chair", {table.x, table.y - 125});
    b.Place("Upholstered chair", {table.x, table.y + 125}, 180);
    b.Place("Laptop", {table.x, table.y + 60}, 180);
    // The screen stands on a sideboard of two low cabinets, centred on their depth.
    for (const double dy : {-40.0, 40.0})
        b.PlaceAgainst("Wide glass cabinet", EVxBackWall::Right, kRight, table.y + dy);
    b.PlaceAgainst("Television", EVxBackWall::Right, kRight - 7, table.y, 64);
    b.Place("Potted plant", {kRight - 40, kRoomTop - 40});
}

void FurnishTeaKitchen(CVxSampleBuilder& b)
{
    b.PlaceAgainst("Built-in fridge-freezer", EVxBackWall::Right, kRight, kRoomBottom + 30);
    b.PlaceAgainst("Sink unit", EVxBackWall::Right, kRight, kRoomBottom + 110);
    b.PlaceAgainst("Base unit, hinged right", EVxBackWall::Right, kRight, kRoomBottom + 190);
    b.PlaceAgainst("Built-in dishwasher", EVxBackWall::Right, kRight, kRoomBottom + 250);
    b.PlaceAgainst("Wall unit with two doors", EVxBackWall::Right, kRight, kRoomBottom + 240);
    b.Place("Coffee maker", {kRight - 25, kRoomBottom + 190});
    const CVxPoint table(950, 650);
    b.Place("Round table", table);
    b.Place("Chair", {table.x, table.y - 75});
    b.Place("Chair", {table.x, table.y + 75}, 180);
    b.Place("Chair", {table.x + 75, table.y}, 90);
}

} // namespace

void BuildOffice(CVxSampleBuilder& b)
{
    b.AddOutline({{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}}, kOuter);
    b.AddWall({kSideLine, 0}, {kSideLine, kDepth}, kInner);
    b.AddWall({kSideLine, kRoomLine}, {kWidth, kRoomLine}, kInner);
    b.FinishWalls();

    const CVxAppearance white = b.Paint(MakeColor(246, 246, 242));
    b.DefineRoom({400, 400}, "Open office", b.Texture("fabric/grey-carpet.jpg"), white);
    b.DefineRoom({1000, 225}, "Meeting room", b.Texture("floor/pale-ash-planks.jpg"),
                 b.Paint(MakeColor(226, 234, 238)));
    b.DefineRoom({1000, 625}, "Tea kitchen", b.Texture("tiles/white-tiles.jpg"), white);
    b.SetExteriorWalls(b.Texture("stone/concrete.jpg"));

    b.PlaceInWall("Door", {720, kDepth}, false, 100);
    b.PlaceInWall("Door", {kSideLine, 360}, true, 80);
    b.PlaceInWall("Door", {kSideLine, 560}, true, 80);
    for (const double x : {150.0, 400.0, 650.0, 1000.0})
        b.PlaceInWall("Window", {x, 0}, false, 140);
    for (const double y : {250.0, 560.0})
        b.PlaceInWall("Window", {0, y}, true, 140);
    b.PlaceInWall("Window", {kWidth, 620}, true);

    FurnishOpenOffice(b);
    FurnishMeetingRoom(b);
    FurnishTeaKitchen(b);

    b.LabelRooms();
    b.MoveRoomLabel("Meeting room", {1000, kRoomTop - 35});
    b.MoveRoomLabel("Tea kitchen", {1050, kRoomBottom + 55});
    b.DimensionOutside({0, kSideLine, kWidth}, {0, kRoomLine, kDepth});
    b.AddViewpoint("Entrance", {765, 655}, 310);
    b.AddViewpoint("Meeting room", {840, 60}, 135);
    b.AddViewpoint("Tea kitchen", {840, 760}, 60);
}
