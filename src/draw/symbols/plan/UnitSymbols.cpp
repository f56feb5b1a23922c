#include "draw/symbols/Themes.h"

// General-purpose boxes and units, most of them for objects whose 3D model lies in a file of its own.

namespace {

constexpr double kWall = 1. / 16;

void DrawFramedBox(const CVxSketch& s)
{
    s.Outline();
    s.Inset(kWall).Outline();
}

void DrawBoxWithHandles(const CVxSketch& s)
{
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(0, kWall, 3. / 8, 5. / 8);
    DrawFramedBox(s.Inset(kWall, 0));
}

void DrawEnclosedBoxWithHandles(const CVxSketch& s)
{
    s.Outline();
    DrawBoxWithHandles(s.Inset(0, kWall));
    s.LineAtU(0.5, 0, kWall);
}

void DrawCornerScreen(const CVxSketch& s)
{
    s.Rect(5. / 8, 7. / 8, 0, 7. / 8);
    s.Rect(7. / 8, 1, 0, 1);
    s.Rect(0, 7. / 8, 7. / 8, 1);
}

void DrawSidePanelledUnit(const CVxSketch& s)
{
    s.Outline();
    s.LineAtU(kWall);
    s.LineAtU(1 - kWall);
}

void DrawSidePanelledUnitWithTap(const CVxSketch& s)
{
    DrawSidePanelledUnit(s);
    s.Circle(0.2, 0.15, s.ShorterSide() / 16);
}

void DrawBackPanelledUnit(const CVxSketch& s)
{
    s.Outline();
    s.LineAtV(1. / 8);
}

void DrawUnitWithTap(const CVxSketch& s)
{
    s.Outline();
    s.Circle(0.5, 0.15, s.ShorterSide() / 16);
    s.Rect(3. / 8, 5. / 8, 1, 1 + kWall);
}

void DrawUnitWithSideHandle(const CVxSketch& s)
{
    s.Outline();
    s.Rect(1, 1 + kWall, 3. / 4, 7. / 8);
}

void DrawSteppedUnit(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1, 0}, {1, 0.7}, {0, 1}});
    const CVxSketch steps = s.Within(0, 0.6, 0, 0.5);
    steps.Outline();
    steps.Grid(5, 1);
}

void DrawBevelledCornerUnit(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1, 0}, {1, 0.45}, {0.65, 0.45}, {0.45, 0.65}, {0.45, 1}, {0, 1}});
    s.Rect(0.56, 0.72, 0.08, 0.37);
    s.Rect(0.78, 0.94, 0.08, 0.37);
    s.Rect(0.08, 0.37, 0.72, 0.93);
}

} // namespace

void AddUnitSymbols(CVxSymbolTable& table)
{
    table.Add({92, 117, 804, 805, 807}, DrawFramedBox);
    table.Add(801, DrawBoxWithHandles);
    table.Add(803, DrawCornerScreen);
    table.Add(806, DrawEnclosedBoxWithHandles);
    table.Add({808, 812}, DrawSidePanelledUnit);
    table.Add(809, DrawBackPanelledUnit);
    table.Add(810, DrawUnitWithTap);
    table.Add(811, DrawSteppedUnit);
    table.Add(814, DrawSidePanelledUnitWithTap);
    table.AddPair(816, 820, DrawBevelledCornerUnit);
    table.Add(818, DrawUnitWithSideHandle);
}
