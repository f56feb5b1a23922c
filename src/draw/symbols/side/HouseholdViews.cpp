#include "draw/symbols/Themes.h"

namespace {

constexpr uint32_t kTrunkColor = 0x000080;

// Lamps and tableware

void DrawPole(const CVxSketch& s, double top)
{
    s.Rect(15. / 32, 17. / 32, top, 1);
}

void DrawFoot(const CVxSketch& s)
{
    s.Rect(0, 1, 19. / 20, 1);
}

void DrawShade(const CVxSketch& s, double top)
{
    s.Polygon({{1. / 3, top}, {2. / 3, top}, {4. / 5, 1. / 2}, {1. / 5, 1. / 2}});
}

void DrawParasol(const CVxSketch& s)
{
    DrawPole(s, 1. / 6);
    s.Polygon({{1. / 2, 0}, {1, 1. / 6}, {0, 1. / 6}});
}

void DrawTableLamp(const CVxSketch& s)
{
    DrawPole(s, 1. / 6);
    DrawShade(s, 0);
    DrawFoot(s);
}

void DrawDeskLampBack(const CVxSketch& s)
{
    DrawShade(s, 1. / 6);
    DrawPole(s, 0);
    DrawFoot(s);
}

void DrawDeskLampFront(const CVxSketch& s)
{
    DrawPole(s, 0);
    DrawShade(s, 1. / 6);
    DrawFoot(s);
}

void DrawDeskLampFlank(const CVxSketch& s)
{
    DrawPole(s, 2. / 3);
    s.Polygon({{15. / 32, 2. / 3},
               {17. / 32, 2. / 3},
               {0, 1. / 2},
               {0, 1. / 6},
               {17. / 32, 0},
               {15. / 32, 0},
               {2. / 32, 1. / 6},
               {2. / 32, 1. / 2}});
    DrawFoot(s.Inset(1. / 4, 0));
    s.Polygon({{1. / 4, 1. / 8}, {2. / 3, 0}, {1, 2. / 5}, {1. / 5, 1. / 2}});
}

void DrawFloorLamp(const CVxSketch& s)
{
    s.Rect(7. / 15, 8. / 15, 0, 1);
    s.Rect(0, 1, 31. / 32, 1);
    const CVxIntPoint topLeft = s.At(0, 0);
    const double bowl = s.PartHeight() / 10;
    s.DevicePie(topLeft.x, topLeft.y - bowl, s.At(1, 0).x, topLeft.y + bowl, 0, 180);
}

void DrawPendantLamp(const CVxSketch& s)
{
    s.Rect(7. / 15, 8. / 15, 0, 2. / 3);
    const CVxIntPoint topLeft = s.At(0, 0);
    const CVxIntPoint bottomRight = s.At(1, 1);
    const double drop = s.PartHeight() / 2;
    s.DevicePie(topLeft.x, topLeft.y + drop, bottomRight.x, bottomRight.y + drop, 180, 180);
}

/// The body begins at `left`; the handle is at the right.
void DrawJug(const CVxSketch& s, double left)
{
    s.Rect(4. / 5, 1, 1. / 8, 1. / 2);
    s.Rect(left, 4. / 5, 0, 1);
}

void DrawCoffeePot(const CVxSketch& s)
{
    s.Polygon({{0, 1. / 9}, {1. / 3, 1}, {3. / 12, 1}, {0, 1. / 8}});
    DrawJug(s, 1. / 5);
}

void DrawCoffeeMaker(const CVxSketch& s)
{
    DrawJug(s, 1. / 5);
    s.Rect(0, 1, 9. / 10, 1);
}

void DrawWineGlass(const CVxSketch& s)
{
    DrawPole(s, 1. / 6);
    s.Polygon({{0, 0}, {1, 0}, {7. / 8, 3. / 8}, {1. / 2, 1. / 2}, {1. / 8, 3. / 8}});
    DrawFoot(s);
}

void DrawVase(const CVxSketch& s)
{
    s.Polygon({{3. / 8, 0}, {5. / 8, 0}, {1, 3. / 4}, {1, 1}, {0, 1}, {0, 3. / 4}});
}

// Bathroom

void DrawWashbasinFront(const CVxSketch& s)
{
    s.Rect(7. / 16, 9. / 16, 0, 1. / 3);
    s.Rect(0, 1, 1. / 3, 1);
}

void DrawWashbasinFlank(const CVxSketch& s)
{
    s.Rect(1. / 16, 1. / 6, 1. / 10, 1. / 3);
    s.Rect(1. / 16, 1. / 2, 0, 1. / 10);
    s.Rect(0, 1, 1. / 3, 1);
}

/// Narrows towards the floor at the right, and by `leftTaper` at the left.
void DrawBowl(const CVxSketch& s, double top, double leftTaper)
{
    s.Polygon({{0, top}, {1, top}, {5. / 6, 1}, {leftTaper, 1}});
}

void DrawCistern(const CVxSketch& s)
{
    s.Rect(1. / 10, 9. / 10, 0, 2. / 3);
}

void DrawToiletBack(const CVxSketch& s)
{
    DrawBowl(s, 4. / 10, 1. / 6);
    DrawCistern(s);
}

void DrawToiletFront(const CVxSketch& s)
{
    DrawCistern(s);
    DrawBowl(s, 4. / 10, 1. / 6);
}

void DrawToiletFlank(const CVxSketch& s)
{
    DrawBowl(s, 4. / 10, 0);
    s.Rect(0, 1. / 5, 0, 2. / 3);
}

void DrawUrinalBack(const CVxSketch& s)
{
    s.Polygon({{1. / 3, 0}, {2. / 3, 0}, {1, 2. / 3}, {3. / 4, 1}, {1. / 4, 1}, {0, 2. / 3}});
}

void DrawUrinalFront(const CVxSketch& s)
{
    DrawUrinalBack(s);
    s.Polygon({{0.4, 0.1}, {0.6, 0.1}, {0.9, 2. / 3}, {0.75, 0.9}, {0.25, 0.9}, {0.1, 2. / 3}});
}

void DrawUrinalFlank(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1. / 6, 0}, {1. / 6, 1. / 4}, {1, 7. / 8}, {1, 1}, {0, 1}});
}

void DrawRollHolderFlank(const CVxSketch& s)
{
    const CVxIntPoint front = s.At(1, 0);
    const double rear = front.x + (s.At(0, 0).x < front.x ? -s.PartHeight() : s.PartHeight());
    s.Filled(kColorWhite)
        .DeviceEllipse(std::min<double>(front.x, rear), front.y, std::max<double>(front.x, rear), s.At(1, 1).y);
    s.Rect(0, 1. / 20, 0, 1);
    s.Rect(1. / 20, 3. / 5, 6. / 13, 7. / 13);
}

void DrawTowelRadiator(const CVxSketch& s)
{
    constexpr int bars = 14;
    for (int i = 0; i < bars; ++i)
        s.Rect(0, 1, 3 * i / 40., (3 * i + 1) / 40.);
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(0, 1. / 20, 0, 1);
}

// Plants

void DrawLeafyPlant(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1. / 4, 1}, {1. / 2, 1}});
    s.Polygon({{1, 1. / 6}, {3. / 4, 1}, {1. / 3, 1}});
}

void DrawPottedPlant(const CVxSketch& s)
{
    constexpr double rim = 4. / 5;
    s.Polygon({{0, 0}, {1. / 3, rim}, {1. / 2, rim}});
    s.Polygon({{1, 1. / 6}, {2. / 3, rim}, {2. / 5, rim}});
    s.Filled(kPlantPotColor).Polygon({{0, rim}, {1, rim}, {4. / 5, 1}, {1. / 5, 1}});
}

void DrawTree(const CVxSketch& s)
{
    s.Filled(kTrunkColor).Rect(5. / 12, 7. / 12, 1. / 2, 1);
    s.Oval(0, 1, 0, 4. / 5);
}

} // namespace

void AddHouseholdViews(CVxSymbolTable& table)
{
    table.Add(9, DrawParasol);
    table.Add(10, DrawTableLamp);
    table.Add(69, DrawCoffeePot);
    table.Add(70, DrawCoffeeMaker);
    table.Add(71, [](const CVxSketch& s) { DrawJug(s, 0); });
    table.Add(72, DrawWineGlass);
    table.Add(73, DrawVase);
    table.Add(78, DrawDeskLampBack);
    table.AddPair(79, 80, DrawDeskLampFlank);
    table.Add(81, DrawDeskLampFront);
    table.Add(82, DrawFloorLamp);
    table.Add(83, DrawPendantLamp);

    table.Add(31, DrawWashbasinFront);
    table.AddPair(32, 33, DrawWashbasinFlank);
    table.Add(34, DrawToiletBack);
    table.AddPair(35, 36, DrawToiletFlank);
    table.Add(37, DrawToiletFront);
    table.AddPair(38, 39, [](const CVxSketch& s) { DrawBowl(s, 0, 0); });
    table.AddPair(122, 123, DrawRollHolderFlank);
    table.Add(124, [](const CVxSketch& s) { s.Filled(kColorWhite).Outline(); });
    table.Add(125, DrawUrinalBack);
    table.AddPair(126, 127, DrawUrinalFlank);
    table.Add(128, DrawUrinalFront);
    table.Add(129, DrawTowelRadiator);

    table.Add(55, DrawLeafyPlant);
    table.Add(56, DrawTree);
    table.Add(115, DrawPottedPlant);
}
