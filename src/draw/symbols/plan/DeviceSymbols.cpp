#include "draw/symbols/Themes.h"

namespace {

void DrawKeypad(const CVxSketch& s, int columns, int rows)
{
    s.Outline();
    s.Grid(columns, rows);
}

void DrawTubeMonitor(const CVxSketch& s)
{
    s.Polygon({{1. / 4, 0}, {3. / 4, 0}, {1, 1. / 2}, {0, 1. / 2}});
    s.Rect(0, 1, 1. / 2, 1);
}

void DrawKeyboard(const CVxSketch& s)
{
    s.Rounded();
    const CVxSketch keys = s.Front();
    for (const double u : {0.04, 0.23, 0.42, 0.61, 0.8})
        keys.Rect(u, u + 0.16, 0.1, 0.25);
    DrawKeypad(keys.Within(0.04, 0.66, 0.35, 0.9), 10, 3);
    keys.Rect(0.69, 0.79, 0.35, 0.9);
    keys.Rect(0.82, 0.96, 0.35, 0.9);
}

void DrawLaptop(const CVxSketch& s)
{
    s.Outline();
    s.Black().Rect(0, 1, 0, 1. / 6);
    DrawKeypad(s.Within(0.08, 0.92, 0.27, 0.67), 10, 4);
    s.Rect(0.37, 0.63, 0.74, 0.93);
}

void DrawPrinter(const CVxSketch& s)
{
    s.Rect(0, 1, 0, 2. / 3);
    s.LineAtV(1. / 8);
    s.Rect(1. / 6, 4. / 5, 1. / 2, 1);
}

void DrawTelephone(const CVxSketch& s)
{
    s.Outline();
    s.Rounded(1. / 16, 1. / 3, 1. / 16, 15. / 16);
    DrawKeypad(s.Within(0.47, 0.89, 0.36, 0.9), 3, 4);
}

void DrawPhotocopier(const CVxSketch& s)
{
    s.Rect(0, 1. / 8, 1. / 8, 7. / 8);
    s.Rect(13. / 16, 1, 1. / 4, 3. / 4);
    s.Rect(1. / 8, 13. / 16, 0, 1);
    s.Rect(0.18, 0.76, 0.08, 0.78);
    s.Rect(0.23, 0.71, 0.15, 0.71);
}

void DrawCashRegister(const CVxSketch& s)
{
    s.Outline();
    s.Rect(0, 1, 0, 1. / 6);
    s.Rect(0, 1, 7. / 8, 1);
    DrawKeypad(s.Within(1. / 4, 7. / 8, 0.3, 0.78), 5, 4);
}

void DrawWaterHeater(const CVxSketch& s)
{
    s.Outline();
    s.Rect(11. / 16, 23. / 32, 0, 1);
    s.Rect(13. / 16, 7. / 8, 1. / 3, 2. / 3);
}

void DrawRecordPlayer(const CVxSketch& s)
{
    const double size = s.ShorterSide();
    s.Outline();
    s.Circle(0.4, 0.5, size * 0.42);
    s.Circle(0.4, 0.5, size * 0.08);
    s.Polyline({{0.86, 0.16}, {0.78, 0.52}, {0.62, 0.68}});
    s.Circle(0.86, 0.16, size * 0.07);
    for (const double v : {0.58, 0.73, 0.88})
        s.Circle(0.9, v, size * 0.045);
}

void DrawHifiSystem(const CVxSketch& s)
{
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(0, 25. / 80, 0, 7. / 8);
    s.Rect(27. / 80, 53. / 80, 0, 1);
}

void DrawVideoRecorder(const CVxSketch& s)
{
    s.Outline();
    s.Rect(3. / 4, 6. / 7, 1, 17. / 16);
}

void DrawCordBox(const CVxSketch& s)
{
    s.Rect(0, 1, 0, 2. / 5);
    for (const CVxSketch& side : s.LeftAndRight()) {
        side.LineAtU(0.3, 2. / 5, 0.8);
        side.Polygon({{0.22, 0.8}, {0.38, 0.8}, {0.3, 1}});
    }
}

void DrawTelevision(const CVxSketch& s)
{
    s.Rect(0, 1, 0, 4. / 5);
    s.Black().Polygon({{1. / 8, 4. / 5}, {7. / 8, 4. / 5}, {3. / 4, 1}, {1. / 4, 1}});
}

void DrawFlatScreen(const CVxSketch& s)
{
    s.Rect(1. / 3, 2. / 3, 0, 1);
    s.Rect(5. / 12, 7. / 12, 0.12, 2. / 5);
    s.Rect(0, 1, 2. / 5, 7. / 8);
}

void DrawFlatScreenOnRoundFoot(const CVxSketch& s)
{
    s.Oval(1. / 4, 3. / 4);
    s.Rect(5. / 12, 7. / 12, 0.15, 0.4);
    s.Rect(1. / 6, 5. / 6, 0.4, 0.55);
    s.Rect(0, 1, 0.55, 0.75);
}

// Fans

void DrawCeilingFan(const CVxSketch& s)
{
    for (const CVxSketch& axis : {s, s.Transposed()}) {
        for (const CVxSketch& blade : axis.BackAndFront())
            blade.From(0.46, 0.42).To(0.41, 0.08).Arc(0.4, 0, 0.5, 0).Arc(0.6, 0, 0.59, 0.08).To(0.54, 0.42).Close();
    }
    s.Circle(0.5, 0.5, s.ShorterSide() / 9);
}

void DrawFanHead(const CVxSketch& s)
{
    s.Rounded(0.38, 0.62, 0.25, 0.58);
    DrawKeypad(s.Within(0, 1, 0.56, 0.76), 10, 1);
}

void DrawPedestalFan(const CVxSketch& s)
{
    s.Turned(45).Rect(-0.1, 1.1, 0.46, 0.54);
    s.Turned(-45).Rect(-0.1, 1.1, 0.46, 0.54);
    DrawFanHead(s);
}

void DrawTableFan(const CVxSketch& s)
{
    s.Oval(1. / 6, 5. / 6);
    DrawFanHead(s);
}

} // namespace

void AddDeviceSymbols(CVxSymbolTable& table)
{
    table.Add(60, DrawTubeMonitor);
    table.Add(61, DrawKeyboard);
    table.Add(63, DrawPrinter);
    table.Add(64, DrawTelephone);
    table.Add(66, DrawPhotocopier);
    table.Add(71, DrawWaterHeater);
    table.Add(86, DrawRecordPlayer);
    table.Add(87, DrawHifiSystem);
    table.Add(88, DrawVideoRecorder);
    table.Add(89, DrawLaptop);
    table.Add(91, DrawCordBox);
    table.Add(134, DrawCeilingFan);
    table.Add(135, DrawPedestalFan);
    table.Add(136, DrawTableFan);
    table.Add(150, DrawTelevision);
    table.Add(201, DrawCashRegister);
    table.Add(270, DrawFlatScreen);
    table.Add(271, DrawFlatScreenOnRoundFoot);
}
