#include "draw/symbols/Themes.h"

namespace {

void DrawDrain(const CVxSketch& s, double u, double v)
{
    s.Circle(u, v, s.ShorterSide() / 20);
}

/// About the corner (0, 0).
void DrawQuadrant(const CVxSketch& s)
{
    s.From(0, 0).To(1, 0).Arc(1, 1, 0, 1).Close();
}

void DrawBathtub(const CVxSketch& s)
{
    s.Rounded();
    s.From(0.3, 0.1)
        .To(0.84, 0.14)
        .Curve({0.98, 0.15}, {0.98, 0.85}, {0.84, 0.86})
        .To(0.3, 0.9)
        .Curve({-0.03, 0.92}, {-0.03, 0.08}, {0.3, 0.1});
    s.Circle(0.85, 0.5, s.PartHeight() / 20);
}

void DrawCornerBathtub(const CVxSketch& s)
{
    s.From(0, 0).To(1, 0).To(1, 0.35).Arc(1, 1, 0.35, 1).To(0, 1).Close();
    s.Turned(-45).Oval(0.02, 0.98, 0.17, 0.81);
    DrawDrain(s, 0.72, 0.27);
}

void DrawWhirlpool(const CVxSketch& s)
{
    const auto drawRim = [](const CVxSketch& rim) {
        rim.Polygon({{0.18, 0},
                     {0.82, 0},
                     {0.95, 0.1},
                     {1, 0.3},
                     {1, 0.7},
                     {0.95, 0.9},
                     {0.82, 1},
                     {0.18, 1},
                     {0.05, 0.9},
                     {0, 0.7},
                     {0, 0.3},
                     {0.05, 0.1}});
    };
    drawRim(s);
    drawRim(s.Inset(0.07, 0.11).Hollow());
    for (const CVxSketch& side : s.BackAndFront()) {
        for (const double u : {0.26, 0.4, 0.54, 0.68})
            side.Rect(u, u + 0.06, 0.16, 0.21);
    }
}

void DrawShowerTray(const CVxSketch& s)
{
    s.Rounded();
    s.Inset(1. / 12).Rounded();
    DrawDrain(s, 3. / 4, 1. / 4);
}

void DrawQuadrantShowerTray(const CVxSketch& s)
{
    constexpr double rim = 1. / 16;
    DrawQuadrant(s);
    DrawQuadrant(s.Within(rim, rim + 0.85, rim, rim + 0.85));
    s.Circle(11. / 16, 1. / 4, s.PartWidth() / 22);
}

void DrawQuadrantShower(const CVxSketch& s)
{
    DrawQuadrant(s.Mirrored());
    s.Line(4. / 5, 0, 1, 1. / 5);
}

void DrawWashbasin(const CVxSketch& s)
{
    s.Rounded();
    s.From(0.2, 0.26)
        .To(0.8, 0.26)
        .Arc(0.9, 0.26, 0.9, 0.42)
        .Arc(0.9, 0.9, 0.5, 0.9)
        .Arc(0.1, 0.9, 0.1, 0.42)
        .Arc(0.1, 0.26, 0.2, 0.26);
    DrawDrain(s, 0.5, 0.63);
    s.Rect(15. / 32, 17. / 32, 1. / 8, 1. / 2);
}

void DrawBowl(const CVxSketch& s)
{
    s.From(1. / 4, 0).To(3. / 4, 0).To(0.9, 0.5).Curve({7. / 6, 7. / 6}, {-1. / 6, 7. / 6}, {0.1, 0.5}).Close();
}

void DrawToilet(const CVxSketch& s)
{
    DrawBowl(s);
    s.Oval(3. / 16, 13. / 16, 7. / 16, 7. / 8);
    s.Rounded(0, 1, 0, 3. / 16);
}

void DrawBidet(const CVxSketch& s)
{
    DrawBowl(s);
    s.Oval(7. / 32, 25. / 32, 5. / 16, 29. / 32);
}

void DrawUrinal(const CVxSketch& s)
{
    s.From(0, 0).To(1, 0).To(0.9, 0.6).Curve({0.8, 1.13}, {0.2, 1.13}, {0.1, 0.6}).Close();
    s.From(0.15, 0.2).To(0.85, 0.2).To(0.79, 0.58).Curve({0.71, 0.99}, {0.29, 0.99}, {0.21, 0.58}).Close();
    DrawDrain(s, 0.5, 0.45);
}

void DrawRollHolder(const CVxSketch& s)
{
    constexpr double arm = 1. / 16;
    s.Filled(kColorWhite).Rect(arm, 1 - arm, 1. / 6, 1);
    s.Polygon({{0, 0}, {1, 0}, {1, 2. / 3}, {1 - arm, 2. / 3}, {1 - arm, 0.1}, {arm, 0.1}, {arm, 2. / 3}, {0, 2. / 3}});
}

void DrawTowelRadiator(const CVxSketch& s)
{
    s.Rect(0, 1, 1. / 4, 3. / 4);
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(0, 1. / 16, 0, 1);
}

void DrawCornerBathUnit(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1, 0}, {1, 0.5}, {0.45, 0.5}, {0.45, 1}, {0, 1}});
    s.Rounded(0.48, 0.93, 0.13, 0.44);
    DrawDrain(s, 0.705, 0.285);
    s.Rect(0.67, 0.74, 0.04, 0.17);
    s.Rect(0.08, 0.37, 0.55, 0.71);
    s.Rect(0.08, 0.37, 0.77, 0.93);
}

} // namespace

void AddBathroomSymbols(CVxSymbolTable& table)
{
    table.Add(46, DrawBathtub);
    table.Add(47, DrawShowerTray);
    table.Add(48, DrawQuadrantShowerTray);
    table.Add(49, DrawWashbasin);
    table.Add(50, DrawToilet);
    table.Add(51, DrawBidet);
    table.Add(80, DrawCornerBathtub);
    table.Add(191, DrawRollHolder);
    table.Add(192, DrawUrinal);
    table.Add(194, DrawTowelRadiator);
    table.Add(288, DrawWhirlpool);
    table.Add(813, DrawQuadrantShower);
    table.AddPair(815, 819, DrawCornerBathUnit);
}
