#include "SampleBuilder.h"
#include "Samples.h"

namespace {

constexpr double kOuter = 30;
constexpr double kInner = 12;
constexpr double kWallHeight = 265;

// Wall lines, the same on both floors but for the one between the upper rooms at the front.
constexpr double kWidth = 1000;
constexpr double kDepth = 800;
constexpr double kRowLine = 450;
constexpr double kFrontLine = 600;  ///< Between living room and kitchen.
constexpr double kUpperFront = 500; ///< Between the two bedrooms.
constexpr double kBackLine = 650;   ///< Between hall or landing and study or bathroom.

constexpr double kTop = kOuter / 2;
constexpr double kLeft = kOuter / 2;
constexpr double kRight = kWidth - kOuter / 2;
constexpr double kBottom = kDepth - kOuter / 2;
constexpr double kRowTop = kRowLine - kInner / 2;
constexpr double kRowBottom = kRowLine + kInner / 2;

/// The flight rises from left to right against the back wall of the hall.
const CVxRect kStairs(120, kBottom - 100, 420, kBottom);

void AddOutline(CVxSampleBuilder& b)
{
    b.AddOutline({{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}}, kOuter);
    b.AddWall({0, kRowLine}, {kWidth, kRowLine}, kInner);
    b.AddWall({kBackLine, kRowLine}, {kBackLine, kDepth}, kInner);
}

void FurnishLivingRoom(CVxSampleBuilder& b)
{
    b.PlaceAgainst("Fireplace", EVxBackWall::Left, kLeft, 330);
    b.Place("Rug", {150, 320}, 90);
    b.Place("Coffee table", {150, 320}, 90);
    b.PlaceAgainst("Three-seat sofa", EVxBackWall::Right, 305, 330);
    b.Place("Armchair", {140, 200}, 180);
    b.Place("Floor lamp", {285, 195});
    b.PlaceAgainst("Bookcase", EVxBackWall::Right, kFrontLine - kInner / 2, 80);

    const CVxPoint table(450, 200);
    b.Place("Dining table", table, 90);
    for (const double dy : {-40.0, 40.0}) {
        b.Place("Chair", {table.x - 70, table.y + dy}, 90);
        b.Place("Chair", {table.x + 70, table.y + dy}, 270);
    }
    b.Place("Flower", table);
    b.Place("Pendant lamp", table);
    for (const double x : {120.0, 480.0})
        b.PlaceAgainst("Radiator", EVxBackWall::Top, kTop, x);
}

void FurnishKitchen(CVxSampleBuilder& b)
{
    b.PlaceAgainst("Built-in fridge-freezer", EVxBackWall::Top, kTop, 636);
    b.PlaceAgainst("Base unit with four drawers", EVxBackWall::Top, kTop, 696);
    b.PlaceAgainst("Built-in dishwasher", EVxBackWall::Top, kTop, 765);
    b.PlaceAgainst("Sink unit", EVxBackWall::Top, kTop, 845);
    b.Place("Corner base unit", {kRight - 45, kTop + 45});
    b.PlaceAgainst("Built-in oven", EVxBackWall::Right, kRight, 135);
    b.PlaceAgainst("Gas hob", EVxBackWall::Right, kRight, 135);
    b.PlaceAgainst("Chimney hood", EVxBackWall::Right, kRight, 135);
    b.PlaceAgainst("Base unit with two doors", EVxBackWall::Right, kRight, 205);
    // A row of wall units from the fridge-freezer to the window, another from the window round the corner to the hood,
    // and one beyond the hood that stops short of the window in the right wall.
    const int besideFridge = b.PlaceAgainst("Wall unit with two doors", EVxBackWall::Top, kTop, 703);
    b.Resize(besideFridge, 74, 35);
    b.PlaceAgainst("Wall unit, hinged right", EVxBackWall::Top, kTop, 905);
    b.Place("Corner wall unit", {kRight - 30, kTop + 30});
    b.PlaceAgainst("Wall unit, hinged left", EVxBackWall::Right, kRight, 85);
    const int besideHood = b.PlaceAgainst("Wall unit with two doors", EVxBackWall::Right, kRight, 202);
    b.Resize(besideHood, 74, 35);
    b.Place("Microwave oven", {kRight - 30, 215}, 90);

    const CVxPoint table(790, 330);
    b.Place("Round table", table);
    b.Place("Chair", {table.x, table.y - 75});
    b.Place("Chair", {table.x, table.y + 75}, 180);
    b.Place("Chair", {table.x - 75, table.y}, 270);
    b.Place("Vase", table);
}

void FurnishHall(CVxSampleBuilder& b)
{
    const int stairs = b.Place("Staircase", kStairs.Center());
    b.Resize(stairs, kStairs.Width(), kStairs.Height(), kWallHeight + b.Floor().FloorThickness);
    b.Place("Coat stand", {kLeft + 35, kRowBottom + 35});
    b.PlaceAgainst("Cabinet with two doors", EVxBackWall::Left, kLeft, 560);
    b.Place("Potted plant", {kLeft + 40, kBottom - 45});
}

void FurnishStudy(CVxSampleBuilder& b)
{
    b.PlaceAgainst("Desk", EVxBackWall::Bottom, kBottom, 825);
    b.PlaceAgainst("Monitor", EVxBackWall::Bottom, kBottom - 5, 825);
    b.PlaceAgainst("Keyboard", EVxBackWall::Bottom, kBottom - 35, 825);
    b.Place("Desk lamp", {890, kBottom - 25});
    b.Place("Office chair", {825, kBottom - 100});
    b.PlaceAgainst("Bookcase", EVxBackWall::Top, kRowBottom, 730);
    b.PlaceAgainst("Bookcase", EVxBackWall::Top, kRowBottom, 810);
    b.Place("Potted plant", {kRight - 40, kRowBottom + 40});
}

void BuildGroundFloor(CVxSampleBuilder& b)
{
    AddOutline(b);
    b.AddWall({kFrontLine, 0}, {kFrontLine, kRowLine}, kInner);
    b.FinishWalls();

    const CVxAppearance plaster = b.Paint(MakeColor(244, 240, 232));
    b.DefineRoom({300, 225}, "Living room", b.Texture("floor/oak-herringbone.jpg"), plaster);
    b.DefineRoom({800, 225}, "Kitchen", b.Texture("tiles/terracotta.jpg"), b.Paint(MakeColor(250, 244, 222)));
    b.DefineRoom({300, 620}, "Hall", b.Texture("stone/slate.jpg"), plaster);
    b.DefineRoom({825, 620}, "Study", b.Texture("floor/oak-planks.jpg"), b.Paint(MakeColor(222, 232, 226)));
    b.SetExteriorWalls(b.Texture("brick/red-brick.jpg"));

    b.PlaceInWall("Door", {540, kDepth}, false, 100);
    b.PlaceInWall("Door", {520, kRowLine}, false, 80);
    b.PlaceInWall("Door", {kBackLine, 560}, true, 80);
    b.PlaceInWall("Wall opening", {kFrontLine, 330}, true, 120);
    b.PlaceInWall("Double door", {300, 0}, false);
    for (const double x : {120.0, 480.0, 800.0})
        b.PlaceInWall("Window", {x, 0}, false);
    b.PlaceInWall("Window", {0, 110}, true);
    b.PlaceInWall("Window", {kWidth, 300}, true);
    b.PlaceInWall("Window", {kWidth, 620}, true);
    b.PlaceInWall("Window", {825, kDepth}, false);
    b.PlaceInWall("Small window", {0, 620}, true);

    FurnishLivingRoom(b);
    FurnishKitchen(b);
    FurnishHall(b);
    FurnishStudy(b);
    b.LabelRooms();
    b.MoveRoomLabel("Living room", {400, 400});
    b.MoveRoomLabel("Kitchen", {680, 410});
}

void BuildUpperFloor(CVxSampleBuilder& b)
{
    b.AddFloorAbove(kWallHeight);
    AddOutline(b);
    b.AddWall({kUpperFront, 0}, {kUpperFront, kRowLine}, kInner);
    CVxWallHole well;
    well.Position = kStairs.TopLeft();
    well.Width = kStairs.Width();
    well.Length = kStairs.Height();
    b.Floor().Walls.Holes.push_back(well);
    b.FinishWalls();

    const CVxAppearance plaster = b.Paint(MakeColor(244, 240, 232));
    b.DefineRoom({250, 225}, "Bedroom", b.Texture("floor/walnut-planks.jpg"), b.Paint(MakeColor(226, 232, 240)));
    b.DefineRoom({750, 225}, "Children's room", b.Texture("floor/cork.jpg"), b.Paint(MakeColor(250, 238, 214)));
    b.DefineRoom({550, 620}, "Landing", b.Texture("floor/oak-planks.jpg"), plaster);
    b.DefineRoom({825, 620}, "Bathroom", b.Texture("tiles/white-tiles.jpg"), b.Texture("tiles/blue-mosaic.jpg"));
    b.SetExteriorWalls(b.Texture("brick/red-brick.jpg"));

    b.PlaceInWall("Door", {300, kRowLine}, false, 80);
    b.PlaceInWall("Door", {580, kRowLine}, false, 80);
    b.PlaceInWall("Door", {kBackLine, 560}, true, 80);
    for (const double x : {250.0, 620.0, 860.0})
        b.PlaceInWall("Window", {x, 0}, false);
    b.PlaceInWall("Small window", {820, kDepth}, false);
    b.PlaceInWall("Window", {0, 620}, true);

    // Bedroom
    b.PlaceAgainst("Double bed", EVxBackWall::Left, kLeft, 225);
    b.PlaceAgainst("Bedside cabinet", EVxBackWall::Left, kLeft, 225 - 93 - 25);
    b.PlaceAgainst("Bedside cabinet", EVxBackWall::Left, kLeft, 225 + 93 + 25);
    b.PlaceAgainst("Wardrobe with hanging rail", EVxBackWall::Right, kUpperFront - kInner / 2, 120);
    b.PlaceAgainst("Chest of drawers", EVxBackWall::Top, kTop, 380);
    // Children's room
    b.PlaceAgainst("Single bed", EVxBackWall::Right, kRight, 100);
    b.PlaceAgainst("Desk", EVxBackWall::Top, kTop, 620);
    b.Place("Office chair", {620, kTop + 95}, 180);
    b.PlaceAgainst("Laptop", EVxBackWall::Top, kTop + 20, 620);
    b.PlaceAgainst("Chest of three drawers", EVxBackWall::Left, kUpperFront + kInner / 2, 320);
    b.Place("Rug", {780, 300});
    // Landing, round the stair well
    const int rail = b.Place("Balustrade", {kStairs.Center().x, kStairs.top - 3});
    b.Resize(rail, kStairs.Width(), 6);
    const int end = b.Place("Balustrade", {kStairs.left - 3, kStairs.Center().y}, 90);
    b.Resize(end, kStairs.Height(), 6);
    b.PlaceAgainst("Shelf unit", EVxBackWall::Left, kLeft, 560);
    b.Place("Potted plant", {kBackLine - 50, kBottom - 45});
    // Bathroom
    b.PlaceAgainst("Bathtub", EVxBackWall::Right, kRight, 640);
    b.PlaceAgainst("Washbasin", EVxBackWall::Bottom, kBottom, 720);
    b.PlaceAgainst("Mirror", EVxBackWall::Bottom, kBottom, 720, 110);
    b.PlaceAgainst("Toilet", EVxBackWall::Bottom, kBottom, 820);
    b.PlaceAgainst("Towel radiator", EVxBackWall::Top, kRowBottom, 900);

    b.LabelRooms();
    b.MoveRoomLabel("Bedroom", {330, 300});

    // On a layer of its own, hidden on the plan, so that the rooms below it can be furnished.
    CVxViewLayers& layers = b.Floor().Layers;
    layers.AddLayer("Roof");
    layers.SetVisible(layers.GetCount() - 1, false);
    const int roof = b.Place("Gable roof with gables", {kWidth / 2, kDepth / 2});
    b.Resize(roof, kWidth + 80, kDepth + 80, 300);
    b.PartAt(roof).AppearFill = b.Texture("roof/red-roof-tiles.jpg");
    b.PartAt(roof).Layer = layers.GetCount() - 1;
}

void LayOutGarden(CVxSampleBuilder& b)
{
    CVxProject& project = b.Project();
    project.GroundAppear = b.Texture("garden/lawn.jpg");
    // The garden is level round the house, rises behind it and falls towards the street.
    for (double y = -1200; y <= 1600; y += 400) {
        for (double x = -800; x <= 1800; x += 400) {
            const bool underHouse = x > -100 && x < kWidth + 100 && y > -100 && y < kDepth + 100;
            if (underHouse)
                continue;
            const double z = y < -500 ? (-500 - y) / 6 : y > kDepth + 300 ? -(y - kDepth - 300) / 20 : 0;
            project.Terrain.Points.emplace_back(x, y, z);
        }
    }
    project.SpaceAround = CVxSpaceAround::Uniform(500);

    b.Place("Decking", {300, -150});
    b.Place("Garden bench", {300, -220}, 180);
    b.Place("Parasol", {620, -190});
    b.Place("Tree", {-300, -250});
    b.Place("Tree", {kWidth + 250, 250});
    b.Place("Leafy plant", {-150, 500});
    b.Place("Hatchback car", {kWidth + 250, 650}, 180);
    b.Place("Barbecue", {850, -90});
}

void SetAfternoonSun(CVxProject& project)
{
    CVxGlobalShadow& sun = project.GlobalShadow;
    sun.Enabled = true;
    sun.Day = 171; // The longest day.
    sun.Time = 16 * 60 + 30;
    sun.TimeZone = 1;
    sun.DaylightSaving = true;
    sun.Latitude = 50;
    sun.Longitude = 10;
}

/// The decking and the garden lie behind the house, so the chain of room widths runs along the street side, with the
/// whole width beyond it.
void DimensionFromTheStreet(CVxSampleBuilder& b)
{
    constexpr double kChain = 55;
    constexpr double kTotal = 2 * kChain;
    b.AddDimension({0, kDepth + kChain}, {kBackLine, kDepth + kChain});
    b.AddDimension({kBackLine, kDepth + kChain}, {kWidth, kDepth + kChain});
    b.AddDimension({0, kDepth + kTotal}, {kWidth, kDepth + kTotal});
    b.AddDimension({-kChain, 0}, {-kChain, kRowLine});
    b.AddDimension({-kChain, kRowLine}, {-kChain, kDepth});
    b.AddDimension({kWidth + kChain, 0}, {kWidth + kChain, kDepth});
}

} // namespace

void BuildHouse(CVxSampleBuilder& b)
{
    BuildGroundFloor(b);
    LayOutGarden(b);
    DimensionFromTheStreet(b);
    BuildUpperFloor(b);
    SetAfternoonSun(b.Project());

    b.AddViewpoint("Garden", {1300, -900}, 225);
    b.AddViewpoint("Street", {1450, 1450}, 315);
    b.AddViewpoint("Living room", {400, 420}, 285);
    b.AddViewpoint("Kitchen", {680, 400}, 50);
    b.AddViewpoint("Bedroom", {440, 330}, 300, 1);
}
