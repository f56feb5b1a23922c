#include "draw/symbols/Themes.h"

namespace {

/// Two uprights at the left and right edges.
void DrawLegs(const CVxSketch& s, double width, double top, double bottom = 1)
{
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(0, width, top, bottom);
}

void DrawDividedFrame(const CVxSketch& s, double v)
{
    s.Outline();
    s.LineAtV(v);
}

// Beds

void DrawBedFlank(const CVxSketch& s)
{
    s.Rect(0, 1, 1. / 2, 3. / 4);
    s.Rect(0, 1. / 40, 0, 1);
    s.Rect(39. / 40, 1, 1. / 3, 1);
}

void DrawBunkBed(const CVxSketch& s)
{
    DrawLegs(s, 1. / 10, 0);
    s.Rect(0, 1, 0, 1. / 4);
    s.Rect(0, 1, 2. / 3, 1);
}

template <int bars>
void DrawCotSide(const CVxSketch& s)
{
    constexpr double width = 1. / (2 * bars - 1);
    s.Rect(0, 1, 1. / 2, 3. / 4);
    for (int i = 0; i < bars; ++i)
        s.Rect(2 * i * width, (2 * i + 1) * width, 0, i == 0 || i == bars - 1 ? 1 : 3. / 4);
    s.Rect(0, 1, 0, 1. / 16);
}

// Sofas

void DrawSofaBack(const CVxSketch& s)
{
    s.Rect(1. / 6, 5. / 6, 0, 1);
    DrawLegs(s, 1. / 6, 3. / 10);
}

void DrawSofaFront(const CVxSketch& s)
{
    DrawSofaBack(s);
    s.LineAtV(1. / 2, 1. / 6, 5. / 6);
}

void DrawSofaFlank(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1. / 5, 0}, {1. / 4, 1}, {0, 1}});
    s.Rect(0, 1, 3. / 10, 1);
}

void DrawArmlessSofaFlank(const CVxSketch& s)
{
    s.Rect(1. / 5, 1, 1. / 2, 1);
    s.Rect(0, 1. / 5, 0, 1);
}

// Chairs

void DrawChairBack(const CVxSketch& s)
{
    DrawLegs(s, 1. / 10, 1. / 2);
    s.Front().Rect(0, 1, 0, 4. / 7);
}

void DrawChairFront(const CVxSketch& s)
{
    DrawChairBack(s);
    s.LineAtV(1. / 2);
}

/// Only the legs change sides; the seat has the same span from both flanks.
void DrawChairFlank(const CVxSketch& s, const CVxSketch& legs)
{
    legs.Rect(0, 1. / 10, 0, 1);
    legs.Rect(9. / 10, 1, 1. / 2, 1);
    s.Front().Rect(1. / 10, 1, 1. / 2, 4. / 7);
}

constexpr double kSwivelSeatTop = 6. / 10;
constexpr double kSwivelSeatBottom = 13. / 20;

void DrawSwivelChair(const CVxSketch& s)
{
    s.Rect(0, 1, 9. / 10, 1);
    s.Rect(7. / 16, 9. / 16, 1. / 4, 1);
    s.Rect(0, 1, 0, 4. / 10);
    s.Rect(0, 1, kSwivelSeatTop, kSwivelSeatBottom);
}

void DrawSwivelArmchairBack(const CVxSketch& s)
{
    DrawLegs(s, 1. / 10, 1. / 5, kSwivelSeatBottom);
    DrawSwivelChair(s);
}

void DrawSwivelArmchairFront(const CVxSketch& s)
{
    DrawSwivelChair(s);
    DrawLegs(s, 1. / 10, 1. / 5, kSwivelSeatBottom);
}

void DrawSwivelChairFlank(const CVxSketch& s)
{
    s.Rect(0, 1, 9. / 10, 1);
    s.Rect(7. / 16, 9. / 16, kSwivelSeatTop, 1);
    s.Rect(0, 1. / 16, 0, kSwivelSeatTop);
    s.Rect(0, 1. / 10, 0, 4. / 10);
    s.Rect(0, 1, kSwivelSeatTop, kSwivelSeatBottom);
}

void DrawSwivelArmchairFlank(const CVxSketch& s)
{
    DrawSwivelChairFlank(s);
    s.Rect(1. / 6, 3. / 4, 1. / 5, 1. / 4);
    s.Rect(1. / 6, 5. / 24, 1. / 4, kSwivelSeatBottom);
}

void DrawBenchLegs(const CVxSketch& s, double top)
{
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(1. / 8, 1. / 4, top, 1);
    s.Rect(4. / 9, 5. / 9, top, 1);
}

void DrawBenchBack(const CVxSketch& s)
{
    s.Rect(0, 1, 0, 1. / 2);
    DrawBenchLegs(s, 0);
}

void DrawBenchFront(const CVxSketch& s)
{
    DrawBenchLegs(s, 1. / 2);
    s.Rect(0, 1, 0, 1. / 2);
}

// Tables and stands

void DrawTable(const CVxSketch& s)
{
    DrawLegs(s, 1. / 12, 0);
    s.Front().Rect(0, 1, 0, 1. / 10);
}

void DrawPedestalTable(const CVxSketch& s)
{
    s.Rect(15. / 32, 17. / 32, 0, 1);
    s.Rect(0, 1, 0, 1. / 10);
    s.Rect(1. / 3, 2. / 3, 19. / 20, 1);
}

void DrawPoolTable(const CVxSketch& s)
{
    DrawLegs(s.Black(), 1. / 10, 0);
    s.Black().Rect(0, 1, 0, 1. / 3);
}

void DrawCoatStand(const CVxSketch& s)
{
    s.Rect(1. / 6, 5. / 6, 0, 1. / 32);
    s.Rect(0, 1, 19. / 20, 1);
    s.Rect(5. / 12, 7. / 12, 0, 1);
}

} // namespace

void AddFurnitureViews(CVxSymbolTable& table)
{
    table.AddPair(6, 7, DrawBedFlank);
    table.Add(8, [](const CVxSketch& s) { DrawDividedFrame(s, 1. / 3); });
    table.Add(60, DrawBunkBed);
    table.Add(84, DrawCotSide<4>);
    table.Add(85, DrawCotSide<8>);

    table.Add(12, DrawSofaBack);
    table.AddPair(13, 14, DrawSofaFlank);
    table.Add(15, DrawSofaFront);
    table.AddPair(16, 17, DrawArmlessSofaFlank);
    table.Add(18, [](const CVxSketch& s) { DrawDividedFrame(s, 1. / 2); });

    table.Add(19, DrawChairBack);
    table.Add(20, [](const CVxSketch& s) { DrawChairFlank(s, s); });
    table.Add(21, [](const CVxSketch& s) { DrawChairFlank(s, s.Mirrored()); });
    table.Add(22, DrawChairFront);
    table.Add(24, DrawSwivelChair);
    table.AddPair(25, 26, DrawSwivelChairFlank);
    table.Add(27, DrawSwivelArmchairBack);
    table.AddPair(28, 29, DrawSwivelArmchairFlank);
    table.Add(30, DrawSwivelArmchairFront);
    table.Add(120, DrawBenchBack);
    table.Add(121, DrawBenchFront);

    table.Add(23, DrawTable);
    table.Add(47, DrawPoolTable);
    table.Add(57, DrawCoatStand);
    table.Add(74, DrawPedestalTable);
}
