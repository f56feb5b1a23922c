#include "draw/symbols/Themes.h"
#include "draw/symbols/side/Knobs.h"

namespace {

constexpr uint32_t kGlassColor = 0xFFFFE1;

/// How much of a door is glass: nothing, a pane in a wide frame, or nearly all of it.
enum class Glazing { None, Framed, Full };

void DrawPane(const CVxSketch& s, double u0, double u1, double inset)
{
    s.Filled(kGlassColor).Rect(u0, u1, inset, 1 - inset);
}

void DrawDrawerHandle(const CVxSketch& s, double v)
{
    s.LineAtV(v, 3. / 8, 5. / 8);
}

void DrawFlank(const CVxSketch& s)
{
    s.Outline();
    s.Front().Rect(15. / 16, 1, 0, 1);
}

/// Hinged at the left, with its handle from `v0` to `v1`.
void DrawDoor(const CVxSketch& s, double v0, double v1)
{
    s.Front().Outline();
    s.LineAtU(7. / 8, v0, v1);
}

void DrawDoubleDoor(const CVxSketch& s, double v0, double v1)
{
    s.Front().Outline();
    s.LineAtU(0.5);
    s.LineAtU(7. / 16, v0, v1);
    s.LineAtU(9. / 16, v0, v1);
}

void DrawDrawerOverDoor(const CVxSketch& s)
{
    DrawDoor(s, 1. / 4, 1. / 2);
    s.LineAtV(1. / 5);
}

void DrawTwoDoorTallUnit(const CVxSketch& s)
{
    DrawDoor(s.Mirrored(), 7. / 15, 9. / 15);
    s.LineAtV(2. / 3);
    s.LineAtU(1. / 8, 11. / 15, 13. / 15);
}

// Drawers

void DrawSingleDrawer(const CVxSketch& s)
{
    s.Front().Outline();
    s.LineAtV(1. / 4, 2. / 5, 3. / 5);
}

void DrawThreeDrawers(const CVxSketch& s)
{
    s.Front().Outline();
    s.Grid(1, 3);
    for (const int twelfths : {1, 5, 9})
        DrawDrawerHandle(s, twelfths / 12.);
}

/// The drawers begin at these fifths of the height.
void DrawDrawerUnit(const CVxSketch& s, std::initializer_list<int> tops)
{
    s.Front().Outline();
    for (const int top : tops) {
        s.LineAtV(top / 5.);
        DrawDrawerHandle(s, (4 * top + 1) / 20.);
    }
}

/// A chest 80 wide whose drawers end at `bottoms`, with a gap of 2 all round each.
void DrawChest(const CVxSketch& s, std::initializer_list<int> bottoms)
{
    constexpr double gap = 2;
    const double height = *std::rbegin(bottoms) + gap;
    s.Outline();
    double top = gap;
    for (const int bottom : bottoms) {
        s.Rect(gap / 80, 1 - gap / 80, top / height, bottom / height);
        top = bottom + gap;
    }
}

// Wall units

constexpr double kWallHandleTop = 2. / 3;
constexpr double kWallHandleBottom = 10. / 11;

template <Glazing glazing>
void DrawWallDoor(const CVxSketch& s)
{
    DrawDoor(s, kWallHandleTop, kWallHandleBottom);
    if (glazing == Glazing::Framed) {
        DrawPane(s, 1. / 5, 4. / 5, 1. / 10);
    } else if (glazing == Glazing::Full) {
        s.LineAtU(15. / 16, kWallHandleTop, kWallHandleBottom);
        DrawPane(s, 1. / 10, 9. / 10, 1. / 20);
    }
}

template <Glazing glazing>
void DrawWallDoubleDoor(const CVxSketch& s)
{
    DrawDoubleDoor(s, kWallHandleTop, kWallHandleBottom);
    for (const CVxSketch& door : s.LeftAndRight()) {
        if (glazing == Glazing::Framed) {
            DrawPane(door, 1. / 10, 4. / 10, 1. / 10);
        } else if (glazing == Glazing::Full) {
            door.LineAtU(15. / 32, kWallHandleTop, kWallHandleBottom);
            DrawPane(door, 1. / 20, 9. / 20, 1. / 20);
        }
    }
}

template <Glazing glazing>
void DrawFlap(const CVxSketch& s)
{
    s.Front().Outline();
    DrawDrawerHandle(s, 8. / 9);
    if (glazing == Glazing::Framed) {
        DrawPane(s, 1. / 10, 9. / 10, 1. / 6);
    } else if (glazing == Glazing::Full) {
        DrawDrawerHandle(s, 17. / 18);
        DrawPane(s, 1. / 20, 19. / 20, 1. / 12);
    }
}

template <Glazing glazing>
void DrawCornerUnit(const CVxSketch& s)
{
    s.Outline();
    s.Front().Rect(43. / 76, 1, 0, 1);
    if (glazing == Glazing::Framed)
        DrawPane(s, 2. / 3, 9. / 10, 1. / 10);
    else if (glazing == Glazing::Full)
        DrawPane(s, 13. / 20, 19. / 20, 1. / 20);
}

/// The frame is 2 wide on a cabinet of this size.
template <int width, int height>
void DrawGlassCabinet(const CVxSketch& s)
{
    s.Outline();
    DrawPane(s, 2. / width, 1 - 2. / width, 2. / height);
}

// Shelves

void DrawBookcase(const CVxSketch& s)
{
    s.Outline();
    for (const int top : {1, 9, 17, 25})
        s.Rect(1. / 32, 31. / 32, top / 32., std::min(top + 7, 31) / 32.);
}

void DrawPanelledFront(const CVxSketch& s)
{
    s.Outline();
    s.Inset(1. / 16).Outline();
}

void DrawEndShelf(const CVxSketch& s)
{
    s.Outline();
    s.Rect(1. / 16, 1, 1. / 16, 15. / 16);
}

// Built-in appliances

void DrawOven(const CVxSketch& s)
{
    s.Front().Outline();
    s.Filled(kAppliancePanelColor).Rect(0, 1, 0, 4. / 5);
    s.Black().Rect(1. / 6, 5. / 6, 1. / 4, 3. / 5);
    DrawDrawerHandle(s, 17. / 20);
}

void DrawDishwasher(const CVxSketch& s)
{
    s.Front().Outline();
    const CVxSketch panel = s.Filled(kAppliancePanelColor);
    panel.Rect(0, 1, 0, 1. / 5);
    DrawProgramKnobs(panel);
}

void DrawMicrowave(const CVxSketch& s)
{
    s.Outline();
    const CVxSketch panel = s.Filled(kAppliancePanelColor);
    panel.Inset(1. / 32, 1. / 16).Outline();
    DrawMicrowaveControls(panel);
}

} // namespace

void AddCabinetViews(CVxSymbolTable& table)
{
    table.AddPair(1, 2, DrawFlank);
    table.Add(3, [](const CVxSketch& s) { DrawDoor(s.Mirrored(), 3. / 5, 1. / 2); });
    table.Add(4, [](const CVxSketch& s) { DrawDoubleDoor(s, 3. / 5, 1. / 2); });
    table.AddPair(134, 135, [](const CVxSketch& s) { DrawDoor(s, 1. / 3, 1. / 11); });
    table.Add(136, [](const CVxSketch& s) { DrawDoubleDoor(s, 1. / 3, 1. / 11); });
    table.AddPair(137, 138, DrawDrawerOverDoor);
    table.Add(150, DrawTwoDoorTallUnit);

    table.Add(5, DrawThreeDrawers);
    table.Add(89, DrawSingleDrawer);
    table.Add(139, [](const CVxSketch& s) { DrawDrawerUnit(s, {0, 1, 2, 3}); });
    table.Add(140, [](const CVxSketch& s) { DrawDrawerUnit(s, {0, 1, 3}); });
    table.Add(171, [](const CVxSketch& s) { DrawChest(s, {31, 62}); });
    table.Add(172, [](const CVxSketch& s) { DrawChest(s, {34, 68, 104}); });
    table.Add(173, [](const CVxSketch& s) { DrawChest(s, {34, 68, 102, 134}); });
    table.Add(174, [](const CVxSketch& s) { DrawChest(s, {34, 69, 100, 135, 176}); });

    table.AddPair(141, 142, DrawWallDoor<Glazing::None>);
    table.AddPair(143, 144, DrawWallDoor<Glazing::Framed>);
    table.AddPair(167, 168, DrawWallDoor<Glazing::Full>);
    table.Add(145, DrawWallDoubleDoor<Glazing::None>);
    table.Add(146, DrawWallDoubleDoor<Glazing::Framed>);
    table.Add(169, DrawWallDoubleDoor<Glazing::Full>);
    table.Add(147, DrawFlap<Glazing::None>);
    table.Add(148, DrawFlap<Glazing::Framed>);
    table.Add(170, DrawFlap<Glazing::Full>);
    table.AddPair(161, 162, DrawCornerUnit<Glazing::None>);
    table.AddPair(163, 164, DrawCornerUnit<Glazing::Framed>);
    table.AddPair(165, 166, DrawCornerUnit<Glazing::Full>);
    table.Add(175, DrawGlassCabinet<80, 64>);
    table.Add(176, DrawGlassCabinet<40, 64>);
    table.Add(177, DrawGlassCabinet<40, 106>);
    table.Add(178, DrawGlassCabinet<40, 130>);

    table.Add(58, DrawBookcase);
    table.Add(86, DrawPanelledFront);
    table.AddPair(87, 88, DrawEndShelf);

    table.Add(149, DrawOven);
    table.Add(151, DrawDishwasher);
    table.Add(152, DrawMicrowave);
}
