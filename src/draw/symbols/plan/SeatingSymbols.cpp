#include "draw/symbols/Themes.h"

namespace {

void DrawSofa(const CVxSketch& s, int seats, double armWidth)
{
    constexpr double back = 0.22;
    s.Rect(armWidth / 2, 1 - armWidth / 2, 0.1, 0.9);
    const CVxSketch cushions = s.Within(armWidth, 1 - armWidth, back, 1);
    for (int i = 0; i < seats; ++i)
        cushions.Rounded(double(i) / seats, double(i + 1) / seats);
    s.Rect(0, 1, 0, back);
    if (armWidth > 0) {
        for (const CVxSketch& side : s.LeftAndRight())
            side.Rounded(0, armWidth, back, 0.96);
    }
}

void DrawChair(const CVxSketch& s)
{
    s.Front().Outline();
    s.LineAtV(1. / 8);
}

void DrawRoundChair(const CVxSketch& s)
{
    s.Front().Circle(0.5, 0.5, s.PartWidth() / 2);
    const double chord = 0.5 - 0.3 * s.WidthPerDepth();
    s.LineAtV(chord, 0.1, 0.9);
}

void DrawUpholsteredChair(const CVxSketch& s)
{
    s.Rounded(0, 1, 0, 15. / 16);
    s.Rounded(1. / 8, 7. / 8, 3. / 16, 1);
}

void DrawOfficeChair(const CVxSketch& s)
{
    s.Rect(7. / 16, 9. / 16, 1. / 8, 1. / 4);
    s.Front().Rounded(0, 1, 0, 1. / 8);
    s.Front().Rounded(0, 1, 7. / 32, 1);
}

void DrawOfficeArmchair(const CVxSketch& s)
{
    DrawOfficeChair(s.Inset(1. / 16, 0));
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rounded(0, 1. / 8, 5. / 16, 13. / 16);
}

void DrawBench(const CVxSketch& s)
{
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(1. / 8, 1. / 4, 0.25, 1);
    s.Rect(4. / 9, 5. / 9, 0, 0.5);
    s.Rect(0, 1, 0.35, 0.9);
}

/// The cover runs from `margin` to the same distance from the other side, and its corner is folded to `tipU`.
void DrawBedCover(const CVxSketch& s, double margin, double tipU)
{
    s.LineAtV(9. / 32, 1 - margin, 1. / 2);
    s.LineAtV(5. / 16, 1 - margin, 2. / 5);
    s.LineAtV(3. / 8, 1 - margin, 1. / 4);
    s.Front().Polygon({{1. / 2, 9. / 32}, {margin, 3. / 8}, {tipU, 15. / 32}});
}

void DrawBedEnds(const CVxSketch& s)
{
    for (const CVxSketch& end : s.BackAndFront())
        end.Rect(0, 1, 0, 1. / 64);
}

void DrawSingleBed(const CVxSketch& s)
{
    s.Front().Outline();
    DrawBedEnds(s);
    s.Front().Rounded(1. / 16, 15. / 16, 1. / 32, 1. / 4);
    DrawBedCover(s, 0, 1. / 4);
}

void DrawDoubleBed(const CVxSketch& s)
{
    s.Front().Outline();
    for (const CVxSketch& side : s.LeftAndRight())
        side.Front().Rounded(1. / 16, 15. / 32, 1. / 32, 1. / 4);
    DrawBedCover(s, 0, 1. / 8);
    DrawBedEnds(s);
}

void DrawCot(const CVxSketch& s)
{
    s.Outline();
    s.Front().Inset(1. / 16, 1. / 32).Outline();
    s.Front().Rounded(1. / 8, 7. / 8, 1. / 16, 1. / 4);
    DrawBedCover(s, 1. / 16, 1. / 4);
}

} // namespace

void AddSeatingSymbols(CVxSymbolTable& table)
{
    table.Add({23, 83}, DrawSingleBed);
    table.Add(24, DrawDoubleBed);
    table.Add(28, [](const CVxSketch& s) { DrawSofa(s, 1, 1. / 8); });
    table.Add(29, [](const CVxSketch& s) { DrawSofa(s, 2, 1. / 16); });
    table.Add(30, [](const CVxSketch& s) { DrawSofa(s, 3, 1. / 24); });
    table.Add(31, [](const CVxSketch& s) { DrawSofa(s, 3, 0); });
    table.Add(32, DrawChair);
    table.Add(34, DrawOfficeChair);
    table.Add(35, DrawOfficeArmchair);
    table.Add(81, DrawRoundChair);
    table.Add(108, DrawCot);
    table.Add(137, DrawUpholsteredChair);
    table.Add(169, DrawBench);
}
