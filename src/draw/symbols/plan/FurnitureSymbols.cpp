#include "draw/symbols/Themes.h"
#include "model/parts/Part.h"

namespace {

constexpr uint32_t kHandleColor = 0xCCCCCC;

// Cupboards

void DrawWardrobe(const CVxSketch& s)
{
    s.Outline();
    s.Polyline({{1, 1}, {0.5, 0}, {0, 1}});
}

/// Has a hanger for every sixth of its depth, as far as there are pixels for them.
void DrawHangingWardrobe(const CVxSketch& s)
{
    s.Outline();
    s.LineAtV(0.5);
    constexpr double mostGaps = 1000;
    const int gaps = ClampToInt(std::min({std::max(6 * s.WidthPerDepth(), 2.0), s.PartWidth(), mostGaps}));
    for (int i = 1; i < gaps; ++i) {
        const double slant = i % 3 == 0 ? 0.35 : 0;
        s.Line((i + slant) / gaps, 0.15, (i - slant) / gaps, 0.85);
    }
    s.Front().Rect(0, 1, 19. / 20, 1);
}

void DrawSlidingWardrobe(const CVxSketch& s)
{
    s.Rect(0, 0.5, 0.9, 1);
    s.Rect(0, 1, 0, 79. / 80);
    s.LineAtU(0.5, 0, 79. / 80);
}

void DrawChestOfDrawers(const CVxSketch& s)
{
    s.Outline();
    s.Front().Rect(0, 1, 15. / 16, 1);
    s.Filled(kHandleColor).Rect(3. / 8, 5. / 8, 1, 17. / 16);
}

void DrawPanelledCabinet(const CVxSketch& s)
{
    s.Rect(0, 1, 0, 3. / 4);
    s.Rect(1. / 8, 7. / 8, 3. / 4, 1);
}

void DrawWallShelf(const CVxSketch& s)
{
    s.Rect(0, 1, 3. / 5, 1);
    for (const CVxSketch& side : s.LeftAndRight())
        side.Rect(0, 1. / 32, 0, 1);
}

void DrawBevelledShelf(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1, 0}, {1, 1}, {17. / 37, 1}, {0, 20. / 37}});
}

// Tables and desk tops

/// Half circles across v: at the end u = 1, and with `bothEnds` also at u = 0. `radius` is their reach in u.
void DrawRoundEnded(const CVxSketch& s, double radius, bool bothEnds)
{
    const double left = bothEnds ? radius : 0;
    auto path = s.From(left, 0);
    path.To(1 - radius, 0).Arc(1, 0, 1, 0.5).Arc(1, 1, 1 - radius, 1).To(left, 1);
    if (bothEnds)
        path.Arc(0, 1, 0, 0.5).Arc(0, 0, left, 0);
    path.Close();
}

/// The sketch with u along the longer side of the part, and half the shorter side as a fraction of that.
[[nodiscard]] std::pair<CVxSketch, double> AlongLongerSide(const CVxSketch& s)
{
    if (s.Part().Width > s.Part().Height)
        return {s, s.DepthPerWidth() / 2};
    return {s.Transposed(), s.WidthPerDepth() / 2};
}

void DrawOvalTable(const CVxSketch& s)
{
    const auto [along, radius] = AlongLongerSide(s);
    DrawRoundEnded(along, radius, true);
    along.Dotted().LineAtU(radius);
    if (radius < 0.5)
        along.Dotted().LineAtU(1 - radius);
}

void DrawRoundEndedDesk(const CVxSketch& s)
{
    const auto [along, radius] = AlongLongerSide(s);
    DrawRoundEnded(along, radius, false);
}

void DrawSteppedDesk(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1, 0}, {1, 18. / 25}, {0.55, 18. / 25}, {0.375, 1}, {0, 1}});
}

void DrawSlantedDesk(const CVxSketch& s)
{
    s.Polygon({{0, 0}, {1, 0}, {1, 1}, {0.5, 18. / 25}, {0, 18. / 25}});
}

/// The deep end reaches to `stepU`.
void DrawCurvedDesk(const CVxSketch& s, double stepU)
{
    constexpr double shallow = 59. / 88;
    s.Polygon({{0, 0},
               {1, 0},
               {1, shallow},
               {35. / 59, shallow},
               {57. / 118, 63. / 88},
               {23. / 59, 75. / 88},
               {stepU, 1},
               {0, 1}});
}

// Games and music

void DrawTableTennisTable(const CVxSketch& s)
{
    s.Outline();
    const CVxSketch court = s.WithPen(kColorWhite).Inset(1. / 64, 1. / 32);
    court.Hollow().Outline();
    court.Grid(2, 2);
}

void DrawPoolTable(const CVxSketch& s)
{
    s.Black().Outline();
    const CVxSketch cloth = s.Inset(1. / 32, 1. / 16);
    cloth.Outline();
    // The middle pockets lie on the long sides, also on a table sized deeper than wide.
    const CVxSketch pockets = s.Part().Height > s.Part().Width ? cloth.Transposed() : cloth;
    for (const double v : {0.01, 0.99}) {
        for (const double u : {0.005, 0.5, 0.995})
            pockets.Black().Circle(u, v, s.ShorterSide() / 20);
    }
}

void DrawChessboard(const CVxSketch& s)
{
    constexpr int squares = 8;
    s.Outline();
    const CVxSketch dark = s.Filled(s.Part().LineColor).Within(0, 1. / squares, 0, 1. / squares);
    for (int row = 0; row < squares; ++row) {
        for (int column = 1 - row % 2; column < squares; column += 2)
            dark.Rect(column, column + 1, row, row + 1);
    }
}

void DrawKeys(const CVxSketch& s)
{
    constexpr int keys = 14;
    s.Outline();
    s.Grid(keys, 1);
}

void DrawUprightPiano(const CVxSketch& s)
{
    s.Outline();
    s.Rect(0, 1, 2. / 5, 3. / 5);
    DrawKeys(s.Within(1. / 16, 15. / 16, 0.68, 0.94));
}

void DrawGrandPiano(const CVxSketch& s)
{
    s.From(0, 0.8)
        .To(0, 0.2)
        .Arc(0, 0, 0.28, 0)
        .Curve({0.5, 0}, {0.56, 0.1}, {0.6, 0.26})
        .Curve({0.66, 0.52}, {1, 0.42}, {1, 0.68})
        .To(1, 0.8)
        .Close();
    s.Rect(0, 1, 0.8, 1);
    DrawKeys(s.Within(1. / 16, 15. / 16, 0.87, 1));
}

void DrawDrumSet(const CVxSketch& s)
{
    const double size = s.ShorterSide();
    s.Rect(0.34, 0.66, 0, 0.34);
    s.Rounded(0.4, 0.62, 0.78, 1);
    for (const CVxSketch& side : s.LeftAndRight()) {
        side.Polygon({{0.22, 0.8}, {0.28, 0.77}, {0.35, 0.92}, {0.29, 0.95}});
        side.Circle(0.39, 0.34, size * 0.1);
        side.Circle(0.16, 0.24, size * 0.16);
        side.Circle(0.16, 0.24, size * 0.025);
    }
    s.Circle(0.72, 0.6, size * 0.14);
}

} // namespace

void AddFurnitureSymbols(CVxSymbolTable& table)
{
    table.Add(20, DrawWardrobe);
    table.Add(33, [](const CVxSketch& s) { s.Front().Circle(0.5, 0.5, s.PartWidth() / 2); });
    table.Add(43, DrawTableTennisTable);
    table.Add(44, DrawOvalTable);
    table.Add(45, DrawPoolTable);
    table.Add({67, 116}, DrawChestOfDrawers);
    table.Add(75, DrawUprightPiano);
    table.Add(77, DrawGrandPiano);
    table.Add(105, DrawDrumSet);
    table.AddPair(109, 110, DrawSteppedDesk);
    table.Add(111, DrawSlantedDesk);
    table.Add(112, DrawRoundEndedDesk);
    table.Add(115, DrawBevelledShelf);
    table.Add(144, DrawSlidingWardrobe);
    table.Add(151, DrawChessboard);
    table.Add({163, 164}, DrawPanelledCabinet);
    table.Add(193, DrawWallShelf);
    table.Add(243, [](const CVxSketch& s) { DrawCurvedDesk(s, 43. / 118); });
    table.Add(244, [](const CVxSketch& s) { DrawCurvedDesk(s.Mirrored(), 22. / 59); });
    table.Add(277, DrawHangingWardrobe);
}
