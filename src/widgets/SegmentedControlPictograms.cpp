#include "widgets/SegmentedControl.h"

#include "foundation/graphics/DCScopes.h"
#include "model/selection/Handle.h"
#include "widgets/ColorPickerLabel.h"

#include <QIcon>

namespace {

constexpr uint32_t kInk = 0x303030;
constexpr uint32_t kLetterColor = 0xFF1414;

void DrawLineEnd(CVxDC& dc, int index)
{
    enum { Plain, Slash, Arrow, Dot, OutsideArrow };
    const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, kColorBlack);
    dc.DrawLine(-19, 12, 16, 12);
    dc.DrawLine(16, 7, 16, 18);
    if (index == Slash) {
        dc.DrawLine(21, 7, 10, 18);
    } else if (index == Dot) {
        const CVxBrushScope brush(dc, kColorBlack);
        dc.Ellipse(14, 10, 19, 15);
    } else if (index != Plain) {
        const int tailX = index == Arrow ? 5 : 27;
        dc.DrawLine(16, 12, tailX, 6);
        dc.DrawLine(16, 12, tailX, 18);
    }
}

void DrawSampleLine(CVxDC& dc, EVxPenStyle style, int width)
{
    const CVxPenScope pen(dc, style, width, kInk);
    dc.DrawLine(0, 9, 24, 9);
}

void DrawLineStyle(CVxDC& dc, int index)
{
    DrawSampleLine(dc, PenStyleOf(static_cast<EVxLineStyle>(index)), 2);
}

void DrawLineWidth(CVxDC& dc, int index)
{
    constexpr int kWidths[] = {1, 2, 4, 7};
    DrawSampleLine(dc, EVxPenStyle::Solid, kWidths[index]);
}

void DrawFillStyle(CVxDC& dc, int index)
{
    const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, kInk);
    const CVxBrushScope brush(dc, kInk, static_cast<EVxFillStyle>(index));
    dc.Rectangle(1, 1, 16, 16);
}

void DrawWallReference(CVxDC& dc, int index)
{
    const CVxIntPoint thinWall[] = {{2, 6}, {4, 2}, {32, 12}, {30, 16}};
    const CVxIntPoint thickWall[] = {{0, 8}, {6, 0}, {34, 10}, {28, 18}};
    const CVxIntPoint handles[][2] = {{{2, 6}, {30, 16}}, {{3, 4}, {31, 14}}, {{4, 2}, {32, 12}}, {{4, 2}, {32, 12}}};
    const bool custom = index == 3;
    {
        const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, kInk);
        const CVxBrushScope brush(dc, kInk);
        dc.Polygon(custom ? thickWall : thinWall, 4);
    }
    for (const CVxIntPoint& handle : handles[index])
        DrawHandle(dc, handle.x, handle.y, kColorWhite);
    if (custom) {
        const CVxFontScope font(dc, CVxFontDef{"Arial", 6});
        dc.TextOut("A", 4, 20, EVxTextAlign::Bottom, kLetterColor);
        dc.TextOut("B", 28, 3, EVxTextAlign::Middle, kLetterColor);
    }
}

struct PictogramSet {
    EVxSegmentSet Id;
    int Count;
    QSize Size;
    void (*Draw)(CVxDC& dc, int index);
};

constexpr PictogramSet kPictogramSets[] = {
    {EVxSegmentSet::LineEnds, 5, {24, 24}, DrawLineEnd},
    {EVxSegmentSet::LineStyles, 3, {24, 18}, DrawLineStyle},
    {EVxSegmentSet::LineWidths, 4, {24, 18}, DrawLineWidth},
    {EVxSegmentSet::FillStyles, 8, {18, 18}, DrawFillStyle},
    {EVxSegmentSet::WallReference, 4, {35, 19}, DrawWallReference},
};

} // namespace

void CVxSegmentedControl::setPredefinedSegments(EVxSegmentSet set)
{
    for (const PictogramSet& pictograms : kPictogramSets) {
        if (pictograms.Id != set)
            continue;
        setSegmentCount(pictograms.Count);
        for (int index = 0; index < pictograms.Count; ++index) {
            const QPixmap picture = DrawPixmapFor(this, pictograms.Size, [&](CVxDC& dc) {
                dc.SetBkMode(EVxBkMode::Transparent);
                pictograms.Draw(dc, index);
            });
            setSegmentIcon(index, picture, pictograms.Size.width(), pictograms.Size.height());
        }
    }
}
