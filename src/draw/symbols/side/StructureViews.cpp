#include "draw/symbols/Themes.h"

namespace {

// Fences and railings

void DrawFencePost(const CVxSketch& s)
{
    s.Polygon({{1. / 2, 0}, {1, 1. / 32}, {0, 1. / 32}});
    s.Rect(0, 1, 1. / 32, 1);
}

void DrawFenceElement(const CVxSketch& s)
{
    constexpr double post = 1. / 8;
    DrawFencePost(s.Within(0, post, 0, 1));
    s.Rect(post, 1, 0.65, 1);
    s.Front().Rect(post, 1, 0.43, 0.55);
    s.Front().Rect(post, 1, 0.18, 0.3);
}

/// Spread over the whole width, with `gap` times their own width between them.
void DrawUprights(const CVxSketch& s, int count, int gap)
{
    const double width = 1. / (count + (count - 1) * gap);
    for (int i = 0; i < count; ++i) {
        const double left = i * (gap + 1) * width;
        s.Rect(left, left + width, 0, 1);
    }
}

void DrawPicketFence(const CVxSketch& s)
{
    for (const CVxSketch& half : s.BackAndFront())
        half.Rect(0, 1, 3. / 16, 1. / 4);
    DrawUprights(s, 8, 1);
}

void DrawBalustrade(const CVxSketch& s)
{
    DrawUprights(s, 4, 3);
    s.Front().Rect(0, 1, 0, 1. / 8);
}

// Stairs, falling to the right

void DrawBanister(const CVxSketch& s)
{
    constexpr int balusters = 5;
    for (int i = 0; i < balusters; ++i) {
        const double top = 0.04 + 0.09 * i;
        s.Rect(4 * i / 17., (4 * i + 1) / 17., top, top + 0.6);
    }
    s.Front().Polygon({{1, 0.36}, {0, 0}, {0, 0.08}, {1, 0.44}});
}

template <int steps>
void DrawSolidStairs(const CVxSketch& s)
{
    std::array<CVxPoint, 2 * steps + 2> profile;
    for (int i = 0; i <= steps; ++i) {
        const double edge = double(steps - i) / steps;
        profile[2 * i] = {edge, edge};
        profile[2 * i + 1] = {edge, edge - 1. / steps};
    }
    profile.back() = {0, 1};
    s.Polygon(profile.data(), int(profile.size()));
}

template <int steps>
void DrawOpenStairs(const CVxSketch& s)
{
    const CVxSketch step = s.Within(0, 1. / steps, 0, 1. / steps);
    for (int i = 0; i < steps; ++i)
        step.Rect(i, i + 1, i, i + 0.4);
}

// Blinds

constexpr int kBlindSlats = 20;

void DrawBlindFront(const CVxSketch& s)
{
    for (int i = 0; i < kBlindSlats; ++i)
        s.Rect(0, 1, 3 * i / 60., (3 * i + 1) / 60.);
}

void DrawBlindFlank(const CVxSketch& s)
{
    for (int i = 0; i < kBlindSlats; ++i)
        s.LineAtV((3 * i + 1) / 60.);
}

} // namespace

void AddStructureViews(CVxSymbolTable& table)
{
    table.AddPair(112, 110, DrawFenceElement);
    table.Add(111, DrawFencePost);
    table.Add(113, DrawPicketFence);
    table.Add(114, DrawBalustrade);
    table.AddPair(117, 118, DrawBanister);
    table.AddPair(198, 199, DrawSolidStairs<5>);
    table.AddPair(200, 201, DrawSolidStairs<10>);
    table.AddPair(202, 203, DrawOpenStairs<5>);
    table.AddPair(204, 205, DrawOpenStairs<10>);
    table.Add(207, DrawBlindFront);
    table.Add(208, DrawBlindFlank);
}
