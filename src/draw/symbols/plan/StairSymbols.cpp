#include "draw/symbols/Themes.h"
#include "foundation/graphics/DC.h"
#include "model/parts/Part.h"

namespace {

constexpr uint8_t kPostAlpha = 100;

/// The arrow points upstairs, to the right.
template <int steps>
void DrawStraightStairs(const CVxSketch& s)
{
    s.Outline();
    s.Mirrored().Grid(steps, 1);
    const double barb =
        IsNearZero(s.Part().Height) ? 0 : std::trunc(100 * s.Part().Width / (9 * s.Part().Height)) / 100;
    constexpr CVxPoint tail(1. / 16, 0.5);
    constexpr CVxPoint tip(15. / 16, 0.5);
    s.Polygon({tail, tip, {8. / 9, 0.5 + barb}, {8. / 9, 0.5 - barb}, tip, tail});
}

/// Turns left. The middle step runs to `corner`, which is the part's own unless it is cut off.
void DrawWinder(const CVxSketch& s, CVxPoint corner)
{
    constexpr CVxPoint first(25. / 64, 0);
    constexpr CVxPoint last(1, 39. / 64);
    s.Polygon({{0, 1}, {0, 0}, first, corner, last, {1, 1}});
    for (const CVxPoint& end : {first, corner, last})
        s.Line(0, 1, end.x, end.y);
    s.Polyline({{0.5, 15. / 16}, {0.5, 0.5}, {1. / 16, 0.5}, {1. / 8, 7. / 16}, {1. / 8, 9. / 16}, {1. / 16, 0.5}});
}

void DrawSquareWinder(const CVxSketch& s)
{
    DrawWinder(s, {1, 0});
}

void DrawBevelledWinder(const CVxSketch& s)
{
    DrawWinder(s, {51. / 64, 13. / 64});
}

/// The posts show faintly through the handrail.
template <int posts>
void DrawBanister(const CVxSketch& s)
{
    s.Front().Outline();
    if (IsNearZero(s.Part().Width))
        return;
    const CVxSketch faint = s.Hollow().WithPen(s.Subject().DC.GetPenColor(), 1, EVxPenStyle::Solid, kPostAlpha);
    const double depth = s.DepthPerWidth();
    const double pitch = (1 - depth) / (posts - 1);
    for (int i = 0; i < posts; ++i)
        faint.Oval(i * pitch + depth / 4, i * pitch + 3 * depth / 4, 1. / 4, 3. / 4);
}

} // namespace

void AddStairSymbols(CVxSymbolTable& table)
{
    table.Add({65, 149}, DrawStraightStairs<10>);
    table.Add({160, 161}, DrawStraightStairs<5>);
    table.AddPair(147, 148, DrawSquareWinder);
    table.AddPair(154, 155, DrawSquareWinder);
    table.AddPair(156, 157, DrawBevelledWinder);
    table.AddPair(158, 159, DrawBevelledWinder);
    table.Add(143, DrawBanister<4>);
    table.Add(162, DrawBanister<5>);
}
