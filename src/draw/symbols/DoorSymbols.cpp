#include "draw/symbols/DoorSymbols.h"

#include "draw/OpeningColors.h"
#include "draw/symbols/SymbolTable.h"
#include "foundation/system/GuiThread.h"
#include "model/ModelContext.h"
#include "model/parts/Part.h"
#include "model/project/Project.h"

// A leaf is drawn opening to the back face (v = 0). Its reach is measured in widths of the door, so that it keeps its
// proportions in a wall of any thickness.

namespace {

constexpr double kFoldReach = 0.4375;

void DrawSlidingLeaf(const CVxSketch& s)
{
    s.Rect(-0.5, 0.5, 0, -0.3);
}

void DrawPocketLeaf(const CVxSketch& s)
{
    s.Rect(-0.5, 0.5, 0.43, 0.57);
}

void DrawBifoldLeaf(const CVxSketch& s)
{
    s.Polyline({{0, 0}, {0.25, -kFoldReach * s.WidthPerDepth()}, {0.5, 0}});
}

void DrawThreePanelLeaf(const CVxSketch& s)
{
    const double fold = -kFoldReach * s.WidthPerDepth();
    s.Polyline({{0, 0}, {0.167, fold}, {0.333, 0}, {0.5, fold}});
}

void DrawFourPanelLeaf(const CVxSketch& s)
{
    const double fold = -kFoldReach * s.WidthPerDepth();
    s.Polyline({{0, 0}, {0.125, fold}, {0.25, 0}, {0.375, fold}, {0.5, 0}});
}

/// A leaf at a right angle to the wall, and the curve that its edge sweeps.
void DrawOpenLeaf(const CVxSketch& s, double width)
{
    const double reach = -width * s.WidthPerDepth();
    s.Curve({0, reach}, {0.75 * width, reach}, {width, 0.75 * reach}, {width, 0});
    s.LineAtU(0, 0, reach);
}

void DrawDoubleLeaf(const CVxSketch& s)
{
    for (const CVxSketch& half : s.LeftAndRight())
        DrawOpenLeaf(half, 0.5);
}

void DrawTwoWayLeaf(const CVxSketch& s)
{
    for (const CVxSketch& face : s.BackAndFront())
        DrawOpenLeaf(face, 1);
}

void DrawTwoWayDoubleLeaf(const CVxSketch& s)
{
    for (const CVxSketch& face : s.BackAndFront())
        DrawDoubleLeaf(face);
}

/// A leaf that stands ajar. `bend` places the second control point of its swing, which ends at (1, `endV`).
void DrawAjarLeaf(const CVxSketch& s, double bend, double endV)
{
    const double reach = -0.5 * s.WidthPerDepth();
    s.Hollow().From(0, 0).To(0.87, reach).Curve({0.97, 0.7 * reach}, {1, bend * reach}, {1, endV});
}

template <CVxSymbolTable::Drawing drawLeaf>
void DrawToFront(const CVxSketch& s)
{
    drawLeaf(s.Flipped());
}

[[nodiscard]] CVxSymbolTable MakeLeaves()
{
    CVxSymbolTable table;
    table.Add(LibObj::kSlidingDoorBack, DrawSlidingLeaf);
    table.Add(LibObj::kSlidingDoorFront, DrawToFront<DrawSlidingLeaf>);
    table.Add(LibObj::kBifoldDoorBack, DrawBifoldLeaf);
    table.Add(LibObj::kBifoldDoorFront, DrawToFront<DrawBifoldLeaf>);
    table.Add(LibObj::kFoldingDoor3Back, DrawThreePanelLeaf);
    table.Add(LibObj::kFoldingDoor3Front, DrawToFront<DrawThreePanelLeaf>);
    table.Add(LibObj::kFoldingDoor4Back, DrawFourPanelLeaf);
    table.Add(LibObj::kFoldingDoor4Front, DrawToFront<DrawFourPanelLeaf>);
    table.Add(LibObj::kPocketDoor, DrawPocketLeaf);
    table.Add(LibObj::kDoubleDoor, DrawDoubleLeaf);
    table.Add(LibObj::kTwoWayDoor, DrawTwoWayLeaf);
    table.Add(LibObj::kTwoWayDoubleDoor, DrawTwoWayDoubleLeaf);
    // Not quite mirror images: both swings end on the front face.
    table.Add(LibObj::kSwingDoorBack, [](const CVxSketch& s) { DrawAjarLeaf(s, 0.4, 1); });
    table.Add(LibObj::kSwingDoorFront, [](const CVxSketch& s) { DrawAjarLeaf(s.Flipped(), 0.35, 0); });
    return table;
}

} // namespace

void DrawDoorSymbol(const CVxSymbolSubject& subject, int libObjId, EVxUnit unit, const CVxIntCorners& corners,
                    const CVxCorners& exactCorners, const CVxFloor* floor)
{
    static const CVxSymbolTable leaves = MakeLeaves();

    if (!floor && IsGuiThread())
        floor = &GetModelContext().GetProject().GetCurrentFloor();
    const CVxOpeningColors colors = floor ? GetOpeningColors(*floor) : CVxOpeningColors();
    const CVxPart& part = subject.Part;
    DrawOpeningQuad(subject.DC, corners, part.LineColor, part.LineStyle != EVxLineStyle::Solid, &colors);
    part.DrawFrameJambs(subject.DC, unit, exactCorners, part.Height);

    if (IsNearZero(part.Height))
        return;
    const CVxSketch sketch(subject, exactCorners);
    leaves.Draw(libObjId, IsColorOff(part.LineColor) ? sketch.WithPen(colors.Walls) : sketch);
}
