#include "draw/symbols/Themes.h"
#include "draw/symbols/side/Knobs.h"

namespace {

/// A box with a black window, slot or opening.
void DrawFrontWithHole(const CVxSketch& s, double u0, double u1, double v0, double v1)
{
    s.Outline();
    s.Black().Rect(u0, u1, v0, v1);
}

// Kitchen and laundry

void DrawCookerBody(const CVxSketch& s)
{
    s.Rect(0, 1, 1. / 32, 1);
    s.LineAtV(0);
}

void DrawCookerFront(const CVxSketch& s)
{
    DrawCookerBody(s);
    s.Black().Rect(1. / 5, 4. / 5, 3. / 10, 7. / 10);
    for (int i = 1; i <= 5; ++i)
        DrawKnob(s, i / 6., 1. / 8, 16);
}

void DrawHob(const CVxSketch& s)
{
    s.Rect(0, 1, 2. / 3, 1);
    for (const CVxSketch& side : s.LeftAndRight())
        side.Black().Rect(1. / 12, 5. / 12, 0, 1. / 3);
}

void DrawDishwasher(const CVxSketch& s)
{
    s.Outline();
    DrawProgramKnobs(s);
}

void DrawWashingMachine(const CVxSketch& s)
{
    s.Outline();
    DrawKnob(s.Black(), 1. / 2, 1. / 2, 3);
    DrawProgramKnobs(s);
}

void DrawMicrowave(const CVxSketch& s)
{
    s.Outline();
    DrawMicrowaveControls(s);
}

/// The chimney stands from `u0` to `u1`.
void DrawChimneyHood(const CVxSketch& s, double u0, double u1)
{
    s.Rect(u0, u1, 0, 1);
    s.Polygon({{u0, 2. / 3}, {u1, 2. / 3}, {1, 1}, {0, 1}});
}

void DrawFlatHood(const CVxSketch& s, double u0, double u1)
{
    s.Rect(u0, u1, 0, 1);
    s.Rect(0, 1, 9. / 10, 1);
}

// Office

void DrawTubeMonitorFlank(const CVxSketch& s)
{
    s.Polygon({{1. / 2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1. / 4}});
}

void DrawTubeMonitorFront(const CVxSketch& s)
{
    s.Outline();
    s.Front().Rect(1. / 10, 9. / 10, 1. / 5, 3. / 4);
}

void DrawComputerTower(const CVxSketch& s)
{
    s.Outline();
    s.Rect(1. / 10, 9. / 10, 1. / 12, 2. / 12);
    s.Rect(1. / 10, 9. / 10, 2. / 12, 3. / 12);
    DrawKnob(s, 3. / 4, 2. / 3, 8);
}

void DrawLaptopFlank(const CVxSketch& s)
{
    s.Polygon({{1. / 6, 9. / 10}, {1, 9. / 10}, {1, 1}, {1. / 6, 1}, {0, 0}, {1. / 32, 1. / 32}});
}

void DrawLaptopFront(const CVxSketch& s)
{
    DrawFrontWithHole(s, 1. / 10, 9. / 10, 1. / 10, 2. / 3);
    s.LineAtV(9. / 10);
}

void DrawPrinterFlank(const CVxSketch& s)
{
    s.Rect(2. / 3, 1, 1. / 2, 1);
    s.Rect(0, 2. / 3, 0, 1);
}

void DrawPrinterFront(const CVxSketch& s)
{
    s.Outline();
    s.Rect(1. / 6, 7. / 30, 1. / 2, 1);
    s.Rect(22. / 30, 4. / 5, 1. / 2, 1);
    s.Rect(1. / 6, 4. / 5, 7. / 8, 1);
}

void DrawTelephone(const CVxSketch& s)
{
    s.Rect(0, 1, 1. / 2, 1);
    s.Rect(1. / 8, 4. / 9, 0, 3. / 5);
}

void DrawPhotocopierFront(const CVxSketch& s)
{
    s.Rect(0, 1, 1. / 2, 3. / 5);
    s.Rect(1. / 8, 13. / 16, 0, 1);
}

void DrawPhotocopierFlank(const CVxSketch& s)
{
    s.Outline();
    s.Rect(1. / 8, 7. / 8, 1. / 2, 3. / 5);
}

void DrawCashRegisterFlank(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1. / 6, 0}, {1. / 6, 1. / 4}, {7. / 8, 2. / 3}, {1, 2. / 3}, {1, 1}, {0, 1}});
}

void DrawCashRegisterFront(const CVxSketch& s)
{
    DrawFrontWithHole(s, 3. / 5, 9. / 10, 1. / 10, 1. / 5);
    s.Rect(0, 1, 1. / 4, 2. / 3);
    s.Rect(1. / 4, 7. / 8, 1. / 3, 3. / 5);
}

// Sound and vision

void DrawHifiBack(const CVxSketch& s)
{
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(0, 25. / 80, 0, 1);
    s.Rect(27. / 80, 53. / 80, 0, 1);
}

void DrawHifiFront(const CVxSketch& s)
{
    DrawHifiBack(s);
    s.Black().Rect(0.36, 0.54, 0.2, 0.4);
    s.Black().Rect(0.38, 0.61, 0, 0.1);
}

void DrawScreenFlank(const CVxSketch& s)
{
    s.Rect(0, 1, 0.95, 1);
    s.Rect(0.12, 0.4, 0.35, 0.95);
    s.Rect(0.4, 1, 0, 0.85);
}

void DrawScreenStand(const CVxSketch& s)
{
    s.Rect(1. / 4, 3. / 4, 0.95, 1);
    s.Rect(5. / 12, 7. / 12, 0.35, 0.95);
}

void DrawScreenFront(const CVxSketch& s)
{
    DrawScreenStand(s);
    s.Rect(0, 1, 0, 0.85);
    s.Front().Rect(0.05, 0.95, 0.1, 0.75);
}

void DrawScreenBack(const CVxSketch& s)
{
    s.Rect(0, 1, 0, 0.85);
    s.Rect(1. / 6, 5. / 6, 0.1, 0.6);
    DrawScreenStand(s);
}

// Fans

/// The guard is a circle of the part's width at the top, less `inset` widths all round.
void DrawFanGuard(const CVxSketch& s, double inset = 0)
{
    const CVxIntPoint topLeft = s.At(0, 0);
    const double d = inset * s.PartWidth();
    s.DeviceEllipse(topLeft.x + d, topLeft.y + d, s.At(1, 0).x - d, topLeft.y + s.PartWidth() - d);
}

void DrawFanPedestal(const CVxSketch& s)
{
    s.Rect(0, 1, 19. / 20, 1);
    s.Rect(4. / 9, 5. / 9, 1. / 5, 1);
}

void DrawFanLegs(const CVxSketch& s)
{
    s.Polygon({{2. / 5, 1. / 5}, {3. / 5, 1. / 5}, {1. / 4, 1}, {3. / 4, 1}});
}

template <CVxSymbolTable::Drawing drawStand>
void DrawFanBack(const CVxSketch& s)
{
    DrawFanGuard(s);
    drawStand(s);
}

template <CVxSymbolTable::Drawing drawStand>
void DrawFanFront(const CVxSketch& s)
{
    drawStand(s);
    DrawFanGuard(s);
    DrawFanGuard(s, 2. / 5);
}

void DrawPedestalFanFlank(const CVxSketch& s)
{
    DrawFanPedestal(s);
    s.Rect(2. / 5, 5. / 9, 1. / 6, 1. / 2);
    s.Rect(5. / 9, 3. / 4, 0, 1. / 3);
}

void DrawTableFanFlank(const CVxSketch& s)
{
    s.Rect(0, 5. / 16, 1. / 5, 1);
    s.Rect(0, 1, 19. / 20, 1);
    s.Rect(5. / 16, 3. / 4, 0, 5. / 7);
}

// On the wall

void DrawPowerSocket(const CVxSketch& s)
{
    s.Outline();
    for (const double u : {2. / 5, 3. / 5})
        s.Black().Circle(u, 1. / 2, s.PartWidth() / 14);
}

void DrawClock(const CVxSketch& s)
{
    s.Oval();
    s.Polyline({{3. / 4, 1. / 2}, {1. / 2, 1. / 2}, {1. / 4, 1. / 4}});
}

} // namespace

void AddDeviceViews(CVxSymbolTable& table)
{
    table.Add(40, DrawCookerBody);
    table.Add(41, DrawCookerFront);
    table.Add(42, DrawDishwasher);
    table.Add(43, DrawWashingMachine);
    table.Add(59, DrawMicrowave);
    table.AddPair(153, 154, [](const CVxSketch& s) { DrawChimneyHood(s, 0, 1. / 3); });
    table.Add(155, [](const CVxSketch& s) { DrawChimneyHood(s, 3. / 8, 5. / 8); });
    table.AddPair(156, 157, [](const CVxSketch& s) { DrawFlatHood(s, 0, 1. / 3); });
    table.Add(158, [](const CVxSketch& s) { DrawFlatHood(s, 3. / 8, 5. / 8); });
    table.Add({159, 160}, DrawHob);

    table.AddPair(44, 45, DrawTubeMonitorFlank);
    table.Add(46, DrawTubeMonitorFront);
    table.Add(48, DrawComputerTower);
    table.AddPair(49, 50, DrawPrinterFlank);
    table.Add(51, DrawPrinterFront);
    table.Add(52, DrawTelephone);
    table.Add(53, DrawPhotocopierFront);
    table.Add(54, DrawPhotocopierFlank);
    table.AddPair(64, 65, DrawLaptopFlank);
    table.Add(66, DrawLaptopFront);
    table.Add(130, [](const CVxSketch& s) { DrawFrontWithHole(s, 1. / 10, 2. / 5, 1. / 10, 1. / 5); });
    table.AddPair(131, 132, DrawCashRegisterFlank);
    table.Add(133, DrawCashRegisterFront);

    table.Add(61, DrawHifiBack);
    table.Add(62, DrawHifiFront);
    table.Add(63, [](const CVxSketch& s) { DrawFrontWithHole(s, 1. / 2, 3. / 4, 1. / 4, 3. / 4); });
    table.Add(68, [](const CVxSketch& s) { s.Rect(0, 2. / 5, 0, 1); });
    table.AddPair(194, 195, DrawScreenFlank);
    table.Add(196, DrawScreenFront);
    table.Add(197, DrawScreenBack);

    table.Add(102, DrawFanBack<DrawFanPedestal>);
    table.AddPair(103, 104, DrawPedestalFanFlank);
    table.Add(105, DrawFanFront<DrawFanPedestal>);
    table.Add(106, DrawFanBack<DrawFanLegs>);
    table.AddPair(107, 108, DrawTableFanFlank);
    table.Add(109, DrawFanFront<DrawFanLegs>);

    table.Add(99, DrawPowerSocket);
    table.Add(100, [](const CVxSketch& s) { DrawFrontWithHole(s, 2. / 5, 3. / 5, 2. / 5, 3. / 5); });
    table.Add(101, [](const CVxSketch& s) { DrawFrontWithHole(s, 1. / 16, 15. / 16, 1. / 4, 3. / 4); });
    table.Add(116, [](const CVxSketch& s) { DrawFrontWithHole(s, 1. / 5, 4. / 5, 1. / 5, 1); });
    table.Add(119, DrawClock);
}
