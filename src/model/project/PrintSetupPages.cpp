#include "model/project/PrintSetup.h"

#include "foundation/system/Options.h"
#include "model/ModelContext.h"
#include "model/project/Project.h"

#include <algorithm>

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kSmallestPrintScale = 0.01;
constexpr double kCommentLineSpacing = 1.3;

[[nodiscard]] double MillimetresToPixels(double millimetres, int resolution)
{
    return millimetres * resolution / kMillimetresPerInch;
}

/// A border that would take most of the paper gives way to the one of the options.
[[nodiscard]] double BorderToPixels(double centimetres, int resolution, double paperSize)
{
    const double pixels = resolution * centimetres / kCentimetresPerInch;
    return 3 * pixels > paperSize ? MillimetresToPixels(CVxOptions::GetInstance()->PageBorder / 10.0, resolution)
                                  : pixels;
}

[[nodiscard]] double GluedExtent(double pages, double paperSize, double marginSum)
{
    return pages * paperSize - (pages - 1) * marginSum;
}

[[nodiscard]] bool FitsInt(double value)
{
    return std::abs(value) <= std::numeric_limits<int>::max();
}

} // namespace

bool CVxPrintSetup::ComputePages()
{
    if (PrintScale > 0)
        PrintScale = std::max(PrintScale, kSmallestPrintScale);
    PrintTitle = PrintTitle && !Title.IsEmpty();
    PrintNote1 = PrintNote1 && !Note1.IsEmpty();
    PrintNote2 = PrintNote2 && !Note2.IsEmpty();
    PrintComment = PrintComment && !Comment.IsEmpty();

    ComputeMargins();
    const double availableHeight = ReserveTextLines();
    PagesAcross = PagesDown = 1;
    Tiled = false;
    DrawingScale = 1;
    FittedScale = 0;
    DrawingExtentWidth = TotalExtentWidth = ClampToInt(PaperWidth);
    DrawingExtentHeight = TotalExtentHeight = ClampToInt(PaperHeight);
    if (!(DrawingWidth > 0 && DrawingHeight > 0 && PaperWidth > HorizontalMarginSum && availableHeight > 0))
        return false;

    const bool printable = ChooseScale(availableHeight);
    CenterDrawing(availableHeight);
    return printable;
}

void CVxPrintSetup::ComputeMargins()
{
    const CVxRect layout = UseCustomLayout && !LayoutMargins.IsNull() ? LayoutMargins : CVxRect();
    const auto margin = [&](double CVxRect::*side, int resolution, double paperSize) {
        const double fromPaperEdge =
            std::max(BorderToPixels(PageBorder, resolution, paperSize), MillimetresToPixels(layout.*side, resolution));
        return std::max(fromPaperEdge - UnprintableMargins.*side, 0.0);
    };
    Margins = {margin(&CVxRect::left, ResolutionX, PaperWidth), margin(&CVxRect::top, ResolutionY, PaperHeight),
               margin(&CVxRect::right, ResolutionX, PaperWidth), margin(&CVxRect::bottom, ResolutionY, PaperHeight)};
    HorizontalMarginSum = Margins.left + Margins.right;
    VerticalMarginSum = Margins.top + Margins.bottom;
}

double CVxPrintSetup::ReserveTextLines()
{
    const double titleSpace = PrintTitle ? std::trunc(1.5 * TitleHeight) : 0;
    DrawingOriginX = ClampToInt(Margins.left);
    DrawingOriginY = ClampToInt(Margins.top + titleSpace);
    VerticalCenteringOffset = 0;

    const double commentLines = PrintComment ? 1 + Comment.ToQString().count('\n') : 0;
    CommentHeight = ClampToInt(std::ceil(commentLines * NoteLineHeight * kCommentLineSpacing));

    const int notes = PrintNote1 + PrintNote2;
    const int linesAboveNotes = DrawScale ? 2 : notes > 0 || PrintComment ? 1 : 0;
    const int gaps = std::max(notes + PrintComment - 1, 0);
    const int gap = NoteLineHeight / 2; // In whole units, like the line height itself.
    const double textSpace = double(linesAboveNotes + notes) * NoteLineHeight + double(gaps) * gap + CommentHeight;
    return std::trunc(PaperHeight - Margins.bottom - DrawingOriginY) - textSpace;
}

bool CVxPrintSetup::ChooseScale(double availableHeight)
{
    DrawingScale = std::min((PaperWidth - HorizontalMarginSum) / DrawingWidth, availableHeight / DrawingHeight);
    DrawingExtentWidth = ClampToInt(DrawingWidth * DrawingScale + HorizontalMarginSum);

    const EVxUnit unit = GetModelContext().GetProject().Unit;
    const double lifeSizeWidth =
        ConvertUnits(GetPrintArea().Width(), unit, EVxUnit::Centimetre) * (ResolutionX / kCentimetresPerInch);
    FittedScale = lifeSizeWidth / (DrawingWidth * DrawingScale);
    if (!(PrintScale > 0))
        return true;

    const double scale = lifeSizeWidth / PrintScale / DrawingWidth;
    if (scale < DrawingScale) {
        DrawingScale = scale;
        return true;
    }
    return MultiPage && Tile(scale, availableHeight);
}

bool CVxPrintSetup::Tile(double scale, double availableHeight)
{
    const double width = std::trunc(DrawingWidth * scale);
    const double height = std::trunc(DrawingHeight * scale + PaperHeight - availableHeight - VerticalMarginSum);
    const double across = std::max(std::ceil(width / (PaperWidth - HorizontalMarginSum)), 1.0);
    const double down = std::max(std::ceil(height / (PaperHeight - VerticalMarginSum)), 1.0);
    const double totalWidth = GluedExtent(across, PaperWidth, HorizontalMarginSum);
    const double totalHeight = GluedExtent(down, PaperHeight, VerticalMarginSum);
    if (!FitsInt(totalWidth) || !FitsInt(totalHeight) || !FitsInt(across * down))
        return false;

    Tiled = true;
    DrawingScale = scale;
    PagesAcross = int(across);
    PagesDown = int(down);
    DrawingExtentWidth = ClampToInt(width + HorizontalMarginSum);
    DrawingExtentHeight = ClampToInt(height);
    TotalExtentWidth = int(totalWidth);
    TotalExtentHeight = int(totalHeight);
    return true;
}

void CVxPrintSetup::CenterDrawing(double availableHeight)
{
    if (CenterHorizontally) {
        const double spare = PagesAcross == 1 ? PaperWidth - HorizontalMarginSum - DrawingWidth * DrawingScale
                                              : TotalExtentWidth - DrawingExtentWidth;
        DrawingOriginX = ClampToInt(DrawingOriginX + spare / 2);
        DrawingExtentWidth = TotalExtentWidth;
    }
    if (CenterVertically) {
        const double spare = PagesDown == 1 ? availableHeight - DrawingHeight * DrawingScale
                                            : TotalExtentHeight - VerticalMarginSum - DrawingExtentHeight;
        VerticalCenteringOffset = ClampToInt(spare / 2);
        DrawingOriginY += VerticalCenteringOffset;
    }
}

void CVxPrintSetup::ScaleLayout(double fx, double fy)
{
    UnprintableMargins.Scale(fx, fy);
    Margins.Scale(fx, fy);
    for (double* across : {&PaperWidth, &HorizontalMarginSum})
        *across *= fx;
    for (double* down : {&PaperHeight, &VerticalMarginSum, &DrawingScale})
        *down *= fy;
    for (int* across : {&ResolutionX, &DrawingOriginX, &DrawingExtentWidth, &TotalExtentWidth})
        *across = ClampToInt(*across * fx);
    for (int* down : {&ResolutionY, &TitleHeight, &NoteLineHeight, &DrawingOriginY, &VerticalCenteringOffset,
                      &CommentHeight, &DrawingExtentHeight, &TotalExtentHeight})
        *down = ClampToInt(*down * fy);
}

bool CVxPrintSetup::IsLayoutAreaOffPaper() const
{
    return MillimetresToPixels(LayoutPageArea.right, ResolutionX) - UnprintableMargins.left > PaperWidth ||
           MillimetresToPixels(LayoutPageArea.bottom, ResolutionY) - UnprintableMargins.top > PaperHeight;
}
