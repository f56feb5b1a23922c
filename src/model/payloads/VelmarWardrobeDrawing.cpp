#include "foundation/graphics/Bitmap.h"
#include "model/parts/Part.h"
#include "model/payloads/PayloadDrawing.h"
#include "model/payloads/VelmarWardrobePayload.h"
#include "model/project/ImagesInUse.h"

#include <algorithm>

namespace {

using Element = CVxWardrobeElement;

constexpr double kFrameCentimetres = 2;
constexpr double kHangersPerDepth = 8;
constexpr double kMaxHangersPerRail = 4096;
constexpr int kHangerPatternLength = 14;
/// Below this height in pixels, boards are drawn as lines.
constexpr int kThinModeHeight = 100;

/// Most hang straight; every so often one hangs askew and takes two places.
void DrawHangers(const CVxFractionCanvas& canvas, const Element& rail, int places)
{
    const auto hanger = [&](double back, double front) {
        const double spacing = (rail.x1 - rail.x0) / places;
        canvas.Line(rail.x0 + spacing * back, 0.05, rail.x0 + spacing * front, 0.9);
    };
    for (int i = 0; i < places - 1; ++i) {
        const int phase = i % kHangerPatternLength;
        if (i >= places - 2 || (phase != 3 && phase != 8 && phase != 11)) {
            hanger(i + 1, i + 1);
            continue;
        }
        const double lean = phase == 11 ? -0.8 : 0.8;
        hanger(i + 1.5 + lean, i + 1.5 - lean);
        ++i;
    }
}

void DrawAllHangers(const CVxFractionCanvas& canvas, const std::vector<Element>& elements, const CVxPart& part,
                    double widthInPixels)
{
    if (!(part.Height > 0))
        return;
    double covered = -0.01;
    for (const Element& rail : elements) {
        if (rail.kind != Element::Kind::Rail || rail.x1 < covered)
            continue;
        const double length = rail.x1 - rail.x0;
        const double places = length * part.Width / part.Height * kHangersPerDepth;
        // No more than one per pixel: a long and shallow wardrobe would otherwise take ages to draw.
        DrawHangers(canvas, rail,
                    ClampToInt(std::clamp(places, 0.0, std::min(length * widthInPixels, kMaxHangersPerRail))));
        covered = rail.x1 - 0.01;
    }
}

/// The thickness of a board as fractions of the front's width and height.
[[nodiscard]] CVxPoint GetBoardThickness(const CVxPart& part, EVxUnit unit, bool exchanged)
{
    const double thickness = ConvertUnits(kFrameCentimetres, EVxUnit::Centimetre, unit);
    return {FractionOf(thickness, part.Width), FractionOf(thickness, exchanged ? part.Height : part.ZHeight)};
}

void DrawFrame(const CVxFractionCanvas& canvas, const CVxPoint& board)
{
    canvas.Box(0, board.x, 0, 1);
    canvas.Box(1 - board.x, 1, 0, 1);
    canvas.Box(0, 1, 0, board.y);
    canvas.Box(0, 1, 1 - board.y, 1);
}

/// False, and nothing pushed, for a panel without a picture. A texture without a tile size spans the panel.
bool PushPanelTexture(CVxDC& dc, const CVxAppearance& panel, double panelWidth, double pixelsPerUnit)
{
    const CVxBitmapRef picture = panel.GetFillBitmap(true);
    if (!picture || picture->IsEmpty())
        return false;
    MarkImageInUse(picture);
    const double pictureWidth = panel.TileWidth > 0 ? panel.TileWidth * panel.GetTilesPerPicture() : panelWidth;
    dc.PushTextureBrush(pixelsPerUnit * pictureWidth / picture->GetWidth(), -double(panel.Rotation), 0, 0, picture);
    return true;
}

void DrawElement(const CVxFractionCanvas& canvas, const Element& element, const CVxPoint& board, bool thin)
{
    CVxDC& dc = canvas.GetDC();
    const auto [kind, x0, y0, x1, y1] = element;
    const CVxPoint half = board / 2;
    switch (kind) {
    case Element::Kind::Divider:
        thin ? canvas.Line(x0 + half.x, y0, x0 + half.x, y1) : canvas.Box(x0 - half.x, x0 + half.x, y0, y1);
        break;
    case Element::Kind::Shelf:
        thin ? canvas.Line(x0, y0 + half.y, x1, y0 + half.y) : canvas.Box(x0, x1, y0 - half.y, y0 + half.y);
        break;
    case Element::Kind::Rail: {
        const CVxPenScope pen(dc, MakeGrey(0xA0));
        const CVxBrushScope brush(dc, MakeGrey(0xD0));
        canvas.Box(x0, x1, y0 - half.y, y0 + half.y);
        break;
    }
    case Element::Kind::Drawer: {
        const bool darkCarcass = ColorLuminance(dc.GetBrushColor()) < 81;
        const CVxBrushScope shade(dc, darkCarcass ? kColorWhite : kColorBlack, uint8_t{70});
        canvas.Box(x0, x1, y0, y1 - half.y);
        break;
    }
    }
}

} // namespace

bool CVxVelmarWardrobePayload::DrawPlan(const CVxPart& part, CVxDC& dc, const CVxIntCorners& corners, const CVxCorners&,
                                        bool) const
{
    const CVxFractionCanvas canvas(dc, corners);
    const double sections = SectionCount;
    canvas.Outline();
    for (int i = 1; i < SectionCount; ++i)
        canvas.Line(i / sections, 0.05, i / sections, 1);
    if (static_cast<int>(Panels.size()) >= SectionCount) {
        for (int i = 0; i < SectionCount; ++i) {
            const CVxBrushScope brush(dc, Panels[i].Main.Color);
            canvas.Box(i / sections, (i + 1) / sections, 0.95, 1);
        }
    }
    std::vector<Element> elements;
    GetElements(elements);
    DrawAllHangers(canvas, elements, part, DistanceInt(corners[0], corners[1]));
    return true;
}

bool CVxVelmarWardrobePayload::DrawSide(const CVxPart& part, CVxDC& dc, EVxViewSide side, EVxUnit unit,
                                        const CVxIntCorners& corners, bool, bool exchanged, EVxDrawFlags flags) const
{
    if (side != EVxViewSide::Bottom)
        return false;

    // Seen from the door side, u runs against the plan's x.
    const CVxFractionCanvas canvas(dc, corners, true);
    const double pixelsPerUnit = FractionOf(std::abs(double(corners[0].x) - corners[1].x), part.Width);
    const bool withTextures = dc.TextureFillsAllowed && !flags.testFlag(EVxDrawFlag::BlackAndWhite);
    for (int i = 0; i < static_cast<int>(Panels.size()); ++i) {
        const CVxRect panel = GetPanelRect(i);
        const CVxBrushScope brush(dc, Panels[i].Main.Color);
        const bool textured =
            withTextures && PushPanelTexture(dc, Panels[i], part.Width * panel.Width(), pixelsPerUnit);
        canvas.Box(panel.left, panel.right, panel.top, panel.bottom);
        if (textured)
            dc.PopBrush();
    }
    DrawFrame(canvas, GetBoardThickness(part, unit, exchanged));
    return true;
}

bool CVxVelmarWardrobePayload::DrawInterior(const CVxPart& part, CVxDC& dc, EVxUnit unit, const CVxIntCorners& corners,
                                            bool exchanged) const
{
    std::vector<Element> elements;
    if (!GetElements(elements))
        return false;

    const CVxFractionCanvas canvas(dc, corners, true);
    const CVxPoint board = GetBoardThickness(part, unit, exchanged);
    const bool thin = std::abs(double(corners[0].y) - corners[2].y) < kThinModeHeight;
    canvas.Outline();
    for (const Element& element : elements)
        DrawElement(canvas, element, board, thin);
    DrawFrame(canvas, board);
    return true;
}
