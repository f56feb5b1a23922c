#include "draw/symbols/Themes.h"

namespace {

// Units and worktops

void DrawCabinet(const CVxSketch& s, double frontV, int doors)
{
    s.Outline();
    const CVxSketch front = s.Within(0, 1, frontV, 1);
    front.Front().Outline();
    front.Grid(doors, 1);
}

template <int doors>
void DrawBaseUnit(const CVxSketch& s)
{
    DrawCabinet(s, 15. / 16, doors);
}

template <int doors>
void DrawWallUnit(const CVxSketch& s)
{
    DrawCabinet(s, 7. / 8, doors);
}

void DrawDrawerUnit(const CVxSketch& s)
{
    DrawBaseUnit<1>(s);
    s.Filled(kAppliancePanelColor).Rect(3. / 8, 5. / 8, 1, 33. / 32);
}

void DrawCornerBaseUnit(const CVxSketch& s)
{
    s.Outline();
    s.Polygon({{1, 1}, {2. / 3, 1}, {2. / 3, 2. / 3}, {1, 2. / 3}});
    s.Line(1, 1, 2. / 3, 2. / 3);
}

void DrawCornerWallUnit(const CVxSketch& s)
{
    constexpr double cut = 43. / 76;
    constexpr double door = 0.07;
    s.Polygon({{0, 0}, {1, 0}, {1, cut}, {cut, 1}, {0, 1}});
    s.Front().Polygon({{1, cut - door}, {1, cut}, {cut, 1}, {cut - door, 1}});
}

/// The inner corner is cut off between `bevel` and the front edges.
void DrawCornerWorktop(const CVxSketch& s, double bevel)
{
    constexpr double depth = 9. / 16;
    s.Polygon({{0, 0}, {1, 0}, {1, depth}, {bevel, depth}, {depth, bevel}, {depth, 1}, {0, 1}});
}

// Appliances

void DrawHob(const CVxSketch& s)
{
    s.Outline();
    s.Black().Circle(1. / 4, 1. / 4, s.PartWidth() / 7);
    s.Black().Circle(3. / 4, 3. / 4, s.PartWidth() / 7);
    s.Black().Circle(3. / 4, 1. / 4, s.PartWidth() / 6);
    s.Black().Circle(1. / 4, 3. / 4, s.PartWidth() / 6);
}

void DrawGasHob(const CVxSketch& s)
{
    DrawHob(s);
    for (const CVxSketch& row : s.WithPen(kColorBlack, 2).BackAndFront()) {
        for (const CVxSketch& burner : row.LeftAndRight())
            burner.Within(1. / 12, 5. / 12, 1. / 12, 5. / 12).Diagonals();
    }
}

void DrawRefrigerator(const CVxSketch& s)
{
    s.Outline();
    s.Line(1, 1, 0, 0);
}

void DrawFreezer(const CVxSketch& s)
{
    s.Outline();
    s.Polyline({{0, 1}, {0.3, 0.35}, {0.7, 0.65}, {1, 0}});
}

void DrawDrum(const CVxSketch& s)
{
    s.Circle(0.5, 0.5, s.PartHeight() / 4);
    s.Circle(0.5, 0.5, s.PartHeight() / 8);
}

void DrawDishwasher(const CVxSketch& s)
{
    s.Outline();
    s.Diagonals();
    DrawDrum(s);
}

void DrawWashingMachine(const CVxSketch& s)
{
    s.Outline();
    DrawDrum(s);
}

template <CVxSymbolTable::Drawing drawAppliance>
void DrawBuiltIn(const CVxSketch& s)
{
    drawAppliance(s);
    s.Front().Rect(0, 1, 15. / 16, 1);
}

void DrawMicrowave(const CVxSketch& s)
{
    s.Outline();
    s.LineAtV(7. / 8);
    s.Rect(3. / 4, 6. / 7, 1, 17. / 16);
}

void DrawFlatHood(const CVxSketch& s)
{
    s.Outline();
    s.Rect(3. / 8, 5. / 8, 0, 1. / 3);
}

void DrawChimneyHood(const CVxSketch& s)
{
    DrawFlatHood(s);
    for (const CVxSketch& side : s.LeftAndRight())
        side.Line(3. / 8, 1. / 3, 0, 1);
}

// Sinks

void DrawSinkBasin(const CVxSketch& s)
{
    s.Rounded();
    s.Circle(0.5, 0.5, s.ShorterSide() / 20);
}

void DrawDrainer(const CVxSketch& s)
{
    s.Hollow().Rounded();
    s.Inset(0.12, 0).Grid(1, 6);
}

/// The basins lie at the left, and the drainer takes the place of one more.
template <int basins>
void DrawSink(const CVxSketch& s)
{
    s.Outline();
    const CVxSketch bay = s.Inset(0.02, 1. / 8).Within(0, 1. / (basins + 1), 0, 1);
    for (int i = 0; i < basins; ++i)
        DrawSinkBasin(bay.Within(i + 0.05, i + 0.95, 0, 1));
    DrawDrainer(bay.Within(basins + 0.05, basins + 0.95, 0, 1));
}

void DrawCornerSink(const CVxSketch& s)
{
    DrawCornerWorktop(s, 9. / 16);
    DrawSinkBasin(s.Within(0.58, 0.95, 0.08, 0.49));
    DrawSinkBasin(s.Within(0.08, 0.49, 0.58, 0.95));
    DrawDrainer(s.Within(0.08, 0.49, 0.08, 0.49));
}

void DrawHexagonalSink(const CVxSketch& s)
{
    s.Polygon({{0.28, 0}, {0.72, 0}, {1, 0.55}, {0.78, 1}, {0.22, 1}, {0, 0.55}});
    DrawSinkBasin(s.Within(0.33, 0.67, 0.28, 0.9));
    s.Oval(0.72, 0.88, 0.42, 0.72);
    DrawDrainer(s.Within(0.12, 0.29, 0.38, 0.76));
}

// Tableware, and the lamps that look the same from above

/// A round thing of the part's width, with a second circle `inner` times as wide.
void DrawRoundWare(const CVxSketch& s, double inner)
{
    s.Circle(0.5, 0.5, s.PartWidth() / 2);
    s.Circle(0.5, 0.5, s.PartWidth() / 2 * inner);
}

void DrawCoffeeMaker(const CVxSketch& s)
{
    DrawRoundWare(s, 1. / 2);
    s.Rect(1. / 2, 7. / 8, 7. / 15, 8. / 15);
}

void DrawMug(const CVxSketch& s)
{
    s.Rect(0.95, 1.2, 7. / 16, 9. / 16);
    DrawRoundWare(s, 3. / 4);
}

void DrawPot(const CVxSketch& s)
{
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(0, 0.4, 7. / 16, 9. / 16);
    s.Circle(0.5, 0.5, s.PartHeight() / 2);
}

} // namespace

void AddKitchenSymbols(CVxSymbolTable& table)
{
    table.Add({21, 202, 203, 205, 206, 217}, DrawBaseUnit<1>);
    table.Add({22, 204}, DrawBaseUnit<2>);
    table.Add({207, 208}, DrawDrawerUnit);
    table.Add({209, 210, 211, 212, 215, 216, 231, 232, 234}, DrawWallUnit<1>);
    table.Add({213, 214, 233}, DrawWallUnit<2>);
    table.Add({227, 245}, DrawCornerBaseUnit);
    table.Add({228, 229, 230}, DrawCornerWallUnit);
    table.Add(41, [](const CVxSketch& s) { DrawCornerWorktop(s, 9. / 16); });
    table.Add(42, [](const CVxSketch& s) { DrawCornerWorktop(s, 13. / 16); });

    table.Add(53, DrawRefrigerator);
    table.Add({54, 224}, DrawHob);
    table.Add(225, DrawGasHob);
    table.Add(55, DrawFreezer);
    table.Add(218, DrawBuiltIn<DrawFreezer>);
    table.Add(56, DrawDishwasher);
    table.Add(219, DrawBuiltIn<DrawDishwasher>);
    table.Add(57, DrawWashingMachine);
    table.Add({82, 220}, DrawMicrowave);
    table.Add(222, DrawChimneyHood);
    table.Add(223, DrawFlatHood);

    table.Add(58, DrawSink<1>);
    table.Add(59, DrawSink<2>);
    table.Add(284, DrawCornerSink);
    table.Add(285, DrawHexagonalSink);

    table.Add({26, 99}, [](const CVxSketch& s) { DrawRoundWare(s, 1. / 2); });
    table.Add({27, 97, 98}, [](const CVxSketch& s) { DrawRoundWare(s, 3. / 4); });
    table.Add(104, [](const CVxSketch& s) { DrawRoundWare(s, 1. / 8); });
    table.Add(94, DrawPot);
    table.Add(95, DrawCoffeeMaker);
    table.Add(96, DrawMug);
}
