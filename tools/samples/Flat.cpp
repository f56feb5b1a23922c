#include "SampleBuilder.h"
#include "Samples.h"

namespace {

constexpr double kOuter = 24; ///< Outer walls; their faces lie 12 inside and outside the lines below.
constexpr double kInner = 12;

// The wall lines.
constexpr double kRight = 960;
constexpr double kBottom = 690;
constexpr double kRowLine = 440;      ///< Between the rooms at the top and those at the bottom.
constexpr double kBedroomLine = 560;  ///< Between the living room and the bedroom.
constexpr double kBathroomLine = 300; ///< Between the bathroom and the hall.

// The faces of the rooms.
constexpr double kTopFace = kOuter / 2;
constexpr double kLeftFace = kOuter / 2;
constexpr double kRightFace = kRight - kOuter / 2;
constexpr double kBottomFace = kBottom - kOuter / 2;
constexpr double kRowTop = kRowLine - kInner / 2;
constexpr double kRowBottom = kRowLine + kInner / 2;

void FurnishKitchenCorner(CVxSampleBuilder& b)
{
    // Along the left wall, from the top: fridge, drawers, sink, oven with the hob, dishwasher, a cupboard. The hood
    // keeps clear of the lamp over the table, seen from the kitchen corner.
    const double x = kLeftFace;
    b.PlaceAgainst("Built-in fridge-freezer", EVxBackWall::Left, x, kTopFace + 30);
    b.PlaceAgainst("Base unit with four drawers", EVxBackWall::Left, x, kTopFace + 90);
    b.PlaceAgainst("Sink unit", EVxBackWall::Left, x, kTopFace + 170);
    b.PlaceAgainst("Built-in oven", EVxBackWall::Left, x, kTopFace + 250);
    b.PlaceAgainst("Electric hob", EVxBackWall::Left, x, kTopFace + 250);
    b.PlaceAgainst("Built-in dishwasher", EVxBackWall::Left, x, kTopFace + 310);
    b.PlaceAgainst("Base unit with two doors", EVxBackWall::Left, x, kTopFace + 380);
    b.PlaceAgainst("Wall unit with two doors", EVxBackWall::Left, x, kTopFace + 100);
    b.PlaceAgainst("Wall unit with two doors", EVxBackWall::Left, x, kTopFace + 180);
    b.PlaceAgainst("Chimney hood", EVxBackWall::Left, x, kTopFace + 250);
    b.PlaceAgainst("Wall unit with two doors", EVxBackWall::Left, x, kTopFace + 380);
    b.Place("Coffee maker", {x + 30, kTopFace + 80});

    // The dining table in front of it, under the window.
    const CVxPoint table(205, 240);
    b.Place("Dining table", table);
    for (const double dx : {-40.0, 40.0}) {
        b.Place("Chair", {table.x + dx, table.y - 62});
        b.Place("Chair", {table.x + dx, table.y + 62}, 180);
    }
    b.Place("Vase", table, 0);
    b.Place("Pendant lamp", table);
}

void FurnishLivingRoom(CVxSampleBuilder& b)
{
    const double right = kBedroomLine - kInner / 2;
    b.PlaceAgainst("Three-seat sofa", EVxBackWall::Left, 300, 220);
    b.Place("Rug", {440, 220}, 90);
    b.Place("Coffee table", {440, 220}, 90);
    const int bench = b.PlaceAgainst("Open cabinet", EVxBackWall::Right, right, 220);
    b.Resize(bench, 150, 38, 45);
    b.PlaceAgainst("Television", EVxBackWall::Right, right - 6, 220);
    b.PlaceAgainst("Bookcase", EVxBackWall::Right, right, 60);
    b.Place("Armchair", {440, 70}, 180);
    b.Place("Floor lamp", {330, 70});
    b.Place("Side table", {345, 370});
    b.Place("Table lamp", {345, 370});
    b.Place("Potted plant", {400, 395});
    b.PlaceAgainst("Radiator", EVxBackWall::Top, kTopFace, 205);
    b.PlaceAgainst("Framed picture", EVxBackWall::Top, kTopFace, 328);
}

void FurnishBedroom(CVxSampleBuilder& b)
{
    const double left = kBedroomLine + kInner / 2;
    b.PlaceAgainst("Double bed", EVxBackWall::Right, kRightFace, 210);
    b.PlaceAgainst("Bedside cabinet", EVxBackWall::Right, kRightFace, 210 - 93 - 25);
    b.PlaceAgainst("Bedside cabinet", EVxBackWall::Right, kRightFace, 210 + 93 + 25);
    b.Place("Table lamp", {kRightFace - 20, 210 - 93 - 25});
    b.Place("Table lamp", {kRightFace - 20, 210 + 93 + 25});
    b.PlaceAgainst("Sliding-door wardrobe", EVxBackWall::Left, left, 125);
    b.PlaceAgainst("Chest of drawers", EVxBackWall::Bottom, kRowTop, 810);
    b.PlaceAgainst("Mirror", EVxBackWall::Bottom, kRowTop, 810, 110);
    b.Place("Potted plant", {kRightFace - 40, kRowTop - 40});
    b.PlaceAgainst("Radiator", EVxBackWall::Top, kTopFace, 760);
}

void FurnishBathroom(CVxSampleBuilder& b)
{
    const double right = kBathroomLine - kInner / 2;
    b.PlaceAgainst("Bathtub", EVxBackWall::Bottom, kBottomFace, kLeftFace + 90);
    b.PlaceAgainst("Washbasin", EVxBackWall::Top, kRowBottom, 90);
    b.PlaceAgainst("Mirror cabinet", EVxBackWall::Top, kRowBottom, 90);
    b.PlaceAgainst("Toilet", EVxBackWall::Top, kRowBottom, 190);
    b.PlaceAgainst("Toilet roll holder", EVxBackWall::Right, right, 470);
    b.PlaceAgainst("Towel radiator", EVxBackWall::Right, right, 630);
    b.Place("Dome lamp", {230, 560}, 0, 250);
}

void FurnishHall(CVxSampleBuilder& b)
{
    b.PlaceAgainst("Sliding-door wardrobe", EVxBackWall::Bottom, kBottomFace, 450);
    b.PlaceAgainst("Cabinet with two doors", EVxBackWall::Bottom, kBottomFace, 680);
    b.PlaceAgainst("Mirror", EVxBackWall::Bottom, kBottomFace, 680, 125);
    b.Place("Coat stand", {kRightFace - 35, kRowBottom + 35});
    b.Place("Potted plant", {kBathroomLine + 45, kRowBottom + 40});
    b.PlaceAgainst("Wall lamp", EVxBackWall::Top, kRowBottom, 570);
    b.PlaceAgainst("Wall lamp", EVxBackWall::Top, kRowBottom, 760);
}

} // namespace

void BuildFlat(CVxSampleBuilder& b)
{
    b.AddOutline({{0, 0}, {kRight, 0}, {kRight, kBottom}, {0, kBottom}}, kOuter);
    b.AddWall({0, kRowLine}, {kRight, kRowLine}, kInner);
    b.AddWall({kBedroomLine, 0}, {kBedroomLine, kRowLine}, kInner);
    b.AddWall({kBathroomLine, kRowLine}, {kBathroomLine, kBottom}, kInner);
    b.FinishWalls();

    const CVxAppearance paint = b.Paint(MakeColor(243, 238, 228));
    b.DefineRoom({200, 200}, "Living room", b.Texture("floor/oak-planks.jpg"), paint);
    CVxAppearance wallpaper = b.Texture("wall/dotted-wallpaper.jpg", MakeColor(246, 242, 233));
    wallpaper.Second.Color = MakeColor(112, 142, 128); // The colour of the print.
    b.DefineRoom({760, 200}, "Bedroom", b.Texture("fabric/beige-carpet.jpg"), wallpaper);
    b.DefineRoom({150, 560}, "Bathroom", b.Texture("tiles/grey-stoneware.jpg"), b.Texture("tiles/metro-tiles.jpg"));
    b.DefineRoom({600, 560}, "Hall", b.Texture("stone/terrazzo.jpg"), b.Paint(MakeColor(232, 226, 214)));
    b.SetExteriorWalls(b.Texture("wall/rough-plaster.jpg"));

    b.PlaceInWall("Door", {kRight - 95, kBottom}, false);
    b.PlaceInWall("Door", {500, kRowLine}, false, 80);
    b.PlaceInWall("Door", {640, kRowLine}, false, 80);
    b.PlaceInWall("Door", {kBathroomLine, 530}, true, 80);
    b.PlaceInWall("Window", {205, 0}, false);
    b.PlaceInWall("Full-height window", {440, 0}, false);
    b.PlaceInWall("Window", {760, 0}, false);
    b.PlaceInWall("Small window", {0, 540}, true);

    FurnishKitchenCorner(b);
    FurnishLivingRoom(b);
    FurnishBedroom(b);
    FurnishBathroom(b);
    FurnishHall(b);

    b.LabelRooms();
    b.MoveRoomLabel("Living room", {225, 395});
    b.MoveRoomLabel("Bathroom", {130, 560});
    b.DimensionOutside({0, kBedroomLine, kRight}, {0, kRowLine, kBottom});
    b.AddViewpoint("Living room", {495, 340}, 285);
    b.AddViewpoint("Kitchen corner", {400, 120}, 250);
    b.AddViewpoint("Bedroom", {620, 380}, 60);
    b.AddViewpoint("Hall", {860, 525}, 260);
}
