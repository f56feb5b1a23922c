#include "draw/symbols/Themes.h"
#include "foundation/graphics/DC.h"

namespace {

// Lamps

void DrawOctagonalShade(const CVxSketch& s)
{
    constexpr double low = 0.293;
    constexpr double high = 1 - low;
    constexpr CVxPoint rim[] = {{low, 0}, {high, 0}, {1, low}, {1, high}, {high, 1}, {low, 1}, {0, high}, {0, low}};
    s.Polygon(rim, std::size(rim));
    for (const CVxPoint& corner : rim)
        s.Line(0.5, 0.5, corner.x, corner.y);
}

void DrawPendantLamp(const CVxSketch& s)
{
    DrawOctagonalShade(s);
    s.Circle(0.5, 0.5, s.ShorterSide() / 10);
}

void DrawClampLamp(const CVxSketch& s)
{
    s.Rect(0.5, 1.15, 0.45, 0.55);
    s.Rect(0.55, 0.85, 0.3, 0.7);
    s.Polygon({{0, 0}, {0.55, 0.3}, {0.55, 0.7}, {0, 1}});
}

void DrawSpotlight(const CVxSketch& s)
{
    s.Polygon({{1, 0}, {1, 1}, {0, 7. / 10}, {0, 3. / 10}});
}

void DrawDeskLamp(const CVxSketch& s)
{
    s.Oval(1. / 6, 5. / 6, 0, 0.5);
    s.Oval(0, 1, 0.32, 1);
    s.Rect(0.45, 0.55, 0.15, 0.62);
}

template <bool switched>
void DrawLampGlobe(const CVxSketch& s)
{
    s.Oval();
    if (switched)
        s.Inset(0.25, 0.3).Polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
}

template <bool switched>
void DrawWallLamp(const CVxSketch& s)
{
    s.Rect(1. / 4, 3. / 4, 0, 1. / 10);
    s.Rect(0.45, 0.55, 1. / 10, 0.3);
    DrawLampGlobe<switched>(s.Within(0, 1, 1. / 4, 1));
}

template <bool switched>
void DrawTwoArmedWallLamp(const CVxSketch& s)
{
    s.Rect(0, 1, 0, 1. / 8);
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(0.26, 0.33, 1. / 8, 0.6);
    DrawLampGlobe<switched>(s.Within(0, 1, 0.38, 1));
}

void DrawLampSymbol(const CVxSketch& sketch)
{
    const CVxSketch s = sketch.Hollow().WithPen(sketch.Subject().DC.GetPenColor(), 2);
    s.Polygon({{0.22, 0.4}, {0.78, 0.4}, {0.5, 1}});
    s.LineAtU(0.5, 0, 0.26);
    for (const CVxSketch& side : s.LeftAndRight()) {
        side.LineAtV(0.4, 0, 0.22);
        side.Line(0.2, 0.08, 0.33, 0.28);
    }
}

// Electrical points

void DrawPowerSocket(const CVxSketch& s)
{
    s.Outline();
    s.Hollow().From(0.2, 0.85).Arc(0.2, 0.45, 0.5, 0.45).Arc(0.8, 0.45, 0.8, 0.85);
    s.LineAtU(0.5, 0.12, 0.45);
}

void DrawTelephoneSocket(const CVxSketch& s)
{
    s.Outline();
    s.Polyline({{0.2, 0.85}, {0.2, 0.45}, {0.8, 0.45}, {0.8, 0.85}});
    s.LineAtU(0.5, 0.12, 0.45);
}

void DrawLightSwitch(const CVxSketch& s)
{
    s.Outline();
    s.Polyline({{0.62, 0.1}, {0.33, 0.52}, {0.67, 0.42}, {0.4, 0.88}});
    s.Polyline({{0.38, 0.68}, {0.4, 0.88}, {0.58, 0.77}});
}

// Heating and the rest

void DrawRadiator(const CVxSketch& s)
{
    constexpr int fins = 19;
    s.Rect(0, 1, 1. / 5, 4. / 5);
    for (int i = 0; i < fins; ++i)
        s.LineAtU(i / 20.);
    s.LineAtV(0, 0, 15. / 16);
    s.LineAtV(1, 0, 15. / 16);
}

void DrawFireplace(const CVxSketch& s)
{
    s.Outline();
    s.LineAtV(7. / 8);
}

void DrawCoatStand(const CVxSketch& s)
{
    for (const double angle : {45, 135})
        s.Turned(angle).Rect(0.12, 0.88, 0.47, 0.53);
    s.Rect(0, 1, 0.46, 0.54);
    s.Rect(0.46, 0.54, 0, 1);
}

void DrawGarageDoor(const CVxSketch& s)
{
    s.Outline();
    s.Polygon({{0.5, 0}, {17. / 32, 7. / 8}, {15. / 32, 7. / 8}});
}

} // namespace

void AddFittingSymbols(CVxSymbolTable& table)
{
    table.Add({25, 101}, DrawOctagonalShade);
    table.Add(52, DrawRadiator);
    table.Add(72, DrawClampLamp);
    table.Add(74, DrawCoatStand);
    table.Add(85, DrawSpotlight);
    table.Add(103, DrawDeskLamp);
    table.Add(107, DrawPendantLamp);
    table.Add(130, DrawPowerSocket);
    table.Add(131, DrawTelephoneSocket);
    table.Add(132, DrawLightSwitch);
    table.Add({133, 153}, DrawFireplace);
    table.Add(167, DrawWallLamp<false>);
    table.Add(168, DrawWallLamp<true>);
    table.Add(189, DrawTwoArmedWallLamp<false>);
    table.Add(190, DrawTwoArmedWallLamp<true>);
    table.Add(226, DrawLampSymbol);
    table.Add(246, DrawGarageDoor);
}
