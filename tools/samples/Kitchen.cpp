#include "SampleBuilder.h"
#include "Samples.h"

namespace {

constexpr double kOuter = 24;
constexpr double kWidth = 640;
constexpr double kDepth = 460;
constexpr double kTop = kOuter / 2;
constexpr double kLeft = kOuter / 2;
constexpr double kRight = kWidth - kOuter / 2;
constexpr double kBottom = kDepth - kOuter / 2;

/// An object as a shop would list it: its article number and its price in hundredths.
struct PricedObject {
    const char* Caption;
    EVxBackWall Wall;
    double Along; ///< The centre along that wall; the face is the wall's.
    const char* Article;
    int Price;
};

// clang-format off
const PricedObject kUnits[] = {
    // Along the back wall, under the window.
    {"Built-in fridge-freezer",     EVxBackWall::Top,  kLeft + 30,  "KF-600",  89900},
    {"Base unit, hinged left",      EVxBackWall::Top,  kLeft + 90,  "KB-60L",  18900},
    {"Built-in dishwasher",         EVxBackWall::Top,  kLeft + 150, "KD-60",   54900},
    {"Double sink unit",            EVxBackWall::Top,  kLeft + 250, "KS-140",  42900},
    {"Base unit with three drawers",EVxBackWall::Top,  kLeft + 350, "KB-60D3", 24900},
    {"Base unit with four drawers", EVxBackWall::Top,  kLeft + 410, "KB-60D4", 26900},
    {"Base unit with two doors",    EVxBackWall::Top,  kLeft + 480, "KB-80",   21900},
    // Along the right wall.
    {"Built-in oven",               EVxBackWall::Right, kTop + 135, "KO-60",   64900},
    {"Gas hob",                     EVxBackWall::Right, kTop + 135, "KH-4G",   32900},
    {"Chimney hood",                EVxBackWall::Right, kTop + 135, "KA-60",   27900},
    {"Base unit with two doors",    EVxBackWall::Right, kTop + 205, "KB-80",   21900},
    {"Base unit, hinged right",     EVxBackWall::Right, kTop + 275, "KB-60R",  18900},
    // Wall units.
    {"Wall unit with two doors",    EVxBackWall::Top,  kLeft + 100, "KW-80",   15900},
    {"Glazed wall unit with two doors", EVxBackWall::Top, kLeft + 380, "KW-80G", 19900},
    {"Wall unit, hinged left",      EVxBackWall::Right, kTop + 80,  "KW-40L",   9900},
    {"Wall unit with two doors",    EVxBackWall::Right, kTop + 220, "KW-80",   15900},
};
// clang-format on

constexpr int kCornerPrice = 29900;
constexpr int kIslandPrice = 21900;
constexpr int kTablePrice = 39900;
constexpr int kChairPrice = 8900;

void SetPrice(CVxPart& part, const char* article, int price)
{
    part.CustomID = article;
    part.Price = price;
}

} // namespace

void BuildKitchen(CVxSampleBuilder& b)
{
    b.AddOutline({{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}}, kOuter);
    b.FinishWalls();
    // Products of the texture library's shop, so that the shopping cart lists them.
    b.DefineRoom({kWidth / 2, kDepth / 2}, "Kitchen", b.Texture("shop/porcelain-tile-sand.jpg"),
                 b.Texture("shop/lime-plaster.jpg"));
    b.SetExteriorWalls(b.Texture("shop/facade-render.jpg"));

    b.PlaceInWall("Window", {kLeft + 250, 0}, false, 140);
    b.PlaceInWall("Window", {0, 230}, true);
    b.PlaceInWall("Door", {kWidth - 140, kDepth}, false);

    for (const PricedObject& unit : kUnits) {
        const double face = unit.Wall == EVxBackWall::Top ? kTop : kRight;
        SetPrice(b.PartAt(b.PlaceAgainst(unit.Caption, unit.Wall, face, unit.Along)), unit.Article, unit.Price);
    }
    SetPrice(b.PartAt(b.Place("Corner base unit", {kRight - 45, kTop + 45})), "KB-90C", kCornerPrice);

    // The island, with cupboards on both sides.
    for (const double y : {210.0, 290.0}) {
        SetPrice(b.PartAt(b.Place("Base unit with two doors", {400, y}, 90)), "KB-80", kIslandPrice);
        SetPrice(b.PartAt(b.Place("Base unit with two doors", {460, y}, 270)), "KB-80", kIslandPrice);
    }

    // The dining corner by the side window.
    const CVxPoint table(150, 300);
    SetPrice(b.PartAt(b.Place("Dining table", table, 90)), "DT-160", kTablePrice);
    for (const double dy : {-40.0, 40.0}) {
        SetPrice(b.PartAt(b.Place("Chair", {table.x - 70, table.y + dy}, 90)), "DC-1", kChairPrice);
        SetPrice(b.PartAt(b.Place("Chair", {table.x + 70, table.y + dy}, 270)), "DC-1", kChairPrice);
    }
    b.Place("Pendant lamp", table);
    b.Place("Vase", table);
    b.Place("Coffee maker", {kLeft + 380, kTop + 25});
    b.Place("Potted plant", {kLeft + 40, kBottom - 40});

    b.LabelRooms();
    b.DimensionOutside({0, kWidth}, {0, kDepth});
    b.AddViewpoint("By the cooker", {kRight - 35, 330}, 300);
    b.AddViewpoint("Dining corner", {260, 420}, 20);
}
