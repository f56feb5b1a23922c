#include "draw/symbols/Themes.h"
#include "foundation/graphics/DC.h"
#include "model/parts/Part.h"

namespace {

constexpr uint32_t kTrunkColor = 0x194696;
constexpr uint8_t kCrownAlpha = 128;
constexpr int kTreeSubType = 1;
constexpr uint32_t kLightWindowColor = 0xB0B0B0;
constexpr uint32_t kDarkWindowColor = 0x858585;

// Plants

void DrawLeafyPlant(const CVxSketch& s)
{
    s.Polygon({{1. / 2, 0}, {2. / 3, 1. / 3}, {1. / 2, 1. / 2}, {1. / 3, 1. / 3}});
    for (const CVxSketch& side : s.LeftAndRight()) {
        side.Polygon({{1. / 2, 1. / 2}, {1. / 4, 2. / 3}, {1. / 4, 1}, {1. / 2, 3. / 4}});
        side.Polygon({{1. / 2, 1. / 2}, {1. / 4, 2. / 3}, {0, 2. / 5}, {1. / 3, 1. / 3}});
    }
}

void DrawPottedPlant(const CVxSketch& s)
{
    const bool plain = s.Subject().Flags.testFlag(EVxDrawFlag::BlackAndWhite);
    const double r = std::trunc((s.PartWidth() + s.PartHeight()) / 4);
    const CVxIntPoint c = s.At(0.5, 0.5);
    s.Filled(plain ? s.Subject().DC.GetBrushColor() : kPlantPotColor)
        .DeviceEllipse(c.x - r + 1, c.y - r + 2, c.x + r - 1, c.y + r);
    DrawLeafyPlant(s);
}

void DrawTree(const CVxSketch& s)
{
    if (s.Part().SubType == kTreeSubType) {
        s.Filled(kTrunkColor).Inset(7. / 15).Oval();
        s.Filled(s.Part().AppearFill.Main.Color, kCrownAlpha).Oval();
        return;
    }
    // In 64ths of the part.
    constexpr CVxPoint foliage[] = {{33, 64}, {32, 48}, {30, 64}, {18, 61}, {20, 54}, {15, 60}, {7, 53},
                                    {18, 42}, {4, 48},  {0, 33},  {6, 16},  {19, 24}, {9, 12},  {19, 4},
                                    {31, 0},  {34, 10}, {37, 1},  {48, 4},  {44, 11}, {51, 8},  {59, 16},
                                    {43, 27}, {61, 18}, {64, 31}, {62, 46}, {51, 43}, {59, 52}, {51, 60}};
    s.Within(0, 1. / 64, 0, 1. / 64).Polygon(foliage, std::size(foliage));
}

void DrawFlower(const CVxSketch& s)
{
    constexpr int petals = 8;
    for (int i = 0; i < petals; ++i)
        s.Turned(360. * i / petals).Oval(0.39, 0.61, 0, 0.42);
    s.Front().Inset(0.35).Oval();
}

// Garden

void DrawFenceElement(const CVxSketch& s)
{
    s.Outline();
    s.Within(0, 1. / 8, 0, 1).Diagonals();
    s.LineAtU(1. / 8);
    s.Front().Rect(1. / 8, 1, 3. / 8, 5. / 8);
}

void DrawPicketFence(const CVxSketch& s)
{
    constexpr int pickets = 8;
    s.Rect(0, 1, 0, 0.5);
    for (int i = 0; i < pickets; ++i)
        s.Rect(2 * i / 15., (2 * i + 1) / 15., 0.5, 1);
}

void DrawDecking(const CVxSketch& s)
{
    s.Outline();
    s.Grid(32, 1);
}

void DrawBarbecue(const CVxSketch& s)
{
    for (const CVxSketch& side : s.BackAndFront()) {
        for (const double u : {0.3, 0.88})
            side.Rect(u, u + 0.07, 0, 0.12);
    }
    s.Rect(0.25, 1, 0.1, 0.9);
    s.Within(0.45, 0.94, 0.2, 0.8).Grid(8, 1);
    s.Circle(0.2, 0.5, std::min(s.PartWidth() / 5, s.PartHeight() / 2));
}

// Vehicles, all heading to the right

/// Windscreen, rear window, side windows and roof, in the frame of the cabin.
void DrawCabin(const CVxSketch& s, uint32_t windowColor)
{
    s.Filled(windowColor)
        .From(0.08, 0)
        .To(0.86, 0)
        .Curve({1.04, 0.2}, {1.04, 0.8}, {0.86, 1})
        .To(0.08, 1)
        .Curve({-0.03, 0.8}, {-0.03, 0.2}, {0.08, 0});
    for (const CVxSketch& side : s.BackAndFront()) {
        side.Line(0.08, 0, 0.2, 0.14);
        side.Line(0.86, 0, 0.7, 0.14);
        side.LineAtU(0.47, 0, 0.14);
    }
    s.From(0.2, 0.14)
        .To(0.7, 0.14)
        .Curve({0.76, 0.3}, {0.76, 0.7}, {0.7, 0.86})
        .To(0.2, 0.86)
        .Curve({0.16, 0.7}, {0.16, 0.3}, {0.2, 0.14});
}

void DrawWingMirrors(const CVxSketch& s, double u)
{
    for (const CVxSketch& side : s.BackAndFront())
        side.Polygon({{u, 0.1}, {u - 0.015, 0}, {u + 0.012, 0}, {u + 0.04, 0.1}});
}

void DrawCar(const CVxSketch& s)
{
    DrawWingMirrors(s, 0.6);
    s.Rounded(0, 1, 0.07, 0.93);
    s.Polygon({{7. / 10, 0.17}, {1, 0.24}, {1, 0.76}, {7. / 10, 0.83}});
    DrawCabin(s.Within(0.06, 0.73, 0.13, 0.87), kLightWindowColor);
}

void DrawSaloonCar(const CVxSketch& s)
{
    DrawWingMirrors(s, 0.6);
    s.From(0.14, 0.07)
        .To(0.8, 0.07)
        .Curve({0.97, 0.07}, {1, 0.2}, {1, 0.5})
        .Curve({1, 0.8}, {0.97, 0.93}, {0.8, 0.93})
        .To(0.14, 0.93)
        .Curve({0.01, 0.93}, {0, 0.8}, {0, 0.5})
        .Curve({0, 0.2}, {0.01, 0.07}, {0.14, 0.07});
    for (const CVxSketch& side : s.BackAndFront())
        side.Line(0.7, 0.21, 0.97, 0.32);
    DrawCabin(s.Within(0.16, 0.73, 0.14, 0.86), kDarkWindowColor);
}

void DrawTrailer(const CVxSketch& s)
{
    for (const CVxSketch& side : s.BackAndFront()) {
        for (const double u : {0.18, 0.66})
            side.Rounded(u, u + 0.18, 0, 0.12);
    }
    s.Rect(0, 0.08, 0.44, 0.56);
    s.Rect(0.95, 1, 0.22, 0.78);
    s.Rect(0.08, 0.95, 0.1, 0.9);
}

void DrawAeroplane(const CVxSketch& s)
{
    for (const CVxSketch& side : s.BackAndFront()) {
        side.Polygon({{0.7, 0.5}, {0.45, 0}, {0.37, 0}, {0.45, 0.5}});
        side.Polygon({{0.19, 0.5}, {0.06, 0.3}, {0, 0.3}, {0.05, 0.5}});
    }
    s.From(0.02, 0.5)
        .To(0.28, 0.44)
        .To(0.82, 0.44)
        .Arc(1, 0.44, 1, 0.5)
        .Arc(1, 0.56, 0.82, 0.56)
        .To(0.28, 0.56)
        .Close();
}

} // namespace

void AddOutdoorSymbols(CVxSymbolTable& table)
{
    table.Add(68, DrawLeafyPlant);
    table.Add(69, DrawTree);
    table.Add(70, DrawCar);
    table.Add(73, DrawAeroplane);
    table.Add(139, DrawFenceElement);
    table.Add(141, DrawPicketFence);
    table.Add(142, DrawDecking);
    table.Add(152, DrawPottedPlant);
    table.Add(165, DrawTrailer);
    table.Add(166, DrawBarbecue);
    table.Add(274, DrawFlower);
    table.Add(286, DrawSaloonCar);
}
