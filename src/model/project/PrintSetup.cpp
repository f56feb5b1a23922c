#include "model/project/PrintSetup.h"

#include "foundation/system/Options.h"
#include "foundation/text/NumberText.h"
#include "model/ModelContext.h"
#include "model/project/Project.h"

#include <algorithm>

namespace {

constexpr int kShortestText = 8;
constexpr int kBorderPosition = 6;
constexpr int kFallbackBorder = 100;
constexpr double kHundredthsPerCentimetre = 100;

// The flags that are stored as a row of digits, in their order.
using Flag = bool CVxPrintSetup::*;
constexpr Flag kPageFlags[] = {&CVxPrintSetup::MultiPage, &CVxPrintSetup::PrintInColor, &CVxPrintSetup::CropMarks,
                               &CVxPrintSetup::DrawScale, &CVxPrintSetup::PrintMethod};
constexpr Flag kDrawingFlags[] = {&CVxPrintSetup::CenterHorizontally, &CVxPrintSetup::CenterVertically,
                                  &CVxPrintSetup::ScaleTextGridSize, &CVxPrintSetup::ScaleTextScale};
constexpr Flag kTextFlags[] = {&CVxPrintSetup::PrintTitle, &CVxPrintSetup::PrintNote1, &CVxPrintSetup::PrintNote2};

[[nodiscard]] char Digit(bool flag)
{
    return flag ? '1' : '0';
}

template <size_t Count>
[[nodiscard]] CVxStringA Digits(const CVxPrintSetup& setup, const Flag (&flags)[Count])
{
    CVxStringA digits;
    for (Flag flag : flags)
        digits += Digit(setup.*flag);
    return digits;
}

/// Flags without a digit keep their values.
template <size_t Count>
void ReadDigits(CVxPrintSetup& setup, const Flag (&flags)[Count], const CVxString& digits)
{
    for (int i = 0; i < std::min(int(Count), digits.GetLength()); ++i)
        setup.*flags[i] = digits.GetAt(i) == '1';
}

void ReadPageField(CVxPrintSetup& setup, const CVxString& field)
{
    if (!field.IsEmpty())
        setup.Landscape = !field.StartsWith("1");
    ReadDigits(setup, kPageFlags, field.Mid(1));
    setup.PageBorder = field.Mid(kBorderPosition).ToInt(kFallbackBorder) / kHundredthsPerCentimetre;
}

/// Each of the two groups of flags is read whole or not at all.
void ReadContentField(CVxPrintSetup& setup, const CVxString& field)
{
    constexpr int kDrawingCount = std::size(kDrawingFlags);
    constexpr int kTextCount = std::size(kTextFlags);
    if (field.GetLength() >= kDrawingCount)
        ReadDigits(setup, kDrawingFlags, field);
    if (field.GetLength() >= kDrawingCount + kTextCount)
        ReadDigits(setup, kTextFlags, field.Mid(kDrawingCount));
}

[[nodiscard]] const CVxPart* FindPageArea(const CVxFloor& floor)
{
    const auto found = std::find_if(floor.Parts.begin(), floor.Parts.end(), [](const CVxPart& part) {
        return part.Used && part.Type == EVxPartType::PageArea;
    });
    return found == floor.Parts.end() ? nullptr : &*found;
}

} // namespace

void CVxPrintSetup::SetDefaults()
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    Landscape = options.PaperOrientation != 0;
    DrawScale = options.PrintScale;
    PrintMethod = options.PrintMethod != 0;
    PageBorder = options.PageBorder / kHundredthsPerCentimetre;
    PrintScale = kMaximize;
    PrintArea = {};
    PrintInColor = CropMarks = CenterHorizontally = CenterVertically = true;
    ScaleTextGridSize = ScaleTextScale = PrintTitle = true;
    MultiPage = PrintNote1 = PrintNote2 = UsePrintArea = PrintComment = false;
}

void CVxPrintSetup::FromText(const CVxString& text)
{
    if (text.GetLength() < kShortestText)
        return;

    CVxStringTokenizer fields(text, "|");
    ReadPageField(*this, fields.NextToken());
    if (fields.HasMoreTokens())
        PrintScale = fields.NextDouble(kMaximize);
    ReadContentField(*this, fields.NextToken());
    for (double* side : {&PrintArea.left, &PrintArea.top, &PrintArea.right, &PrintArea.bottom}) {
        if (fields.HasMoreTokens())
            *side = fields.NextDouble();
    }
    for (bool* flag : {&UsePrintArea, &PrintComment}) {
        if (fields.HasMoreTokens())
            *flag = fields.NextToken().StartsWith("1");
    }
}

CVxString CVxPrintSetup::ToText() const
{
    constexpr double kRoundingSlack = 1e-6; // 1.15 * 100 is a hair below 115.
    const int border = ClampToInt(PageBorder * kHundredthsPerCentimetre + kRoundingSlack);
    return CVxString::Formatted("%c%s%i|%s|%s%s|%s|%s|%s|%s|%c|%c|", Digit(!Landscape), Digits(*this, kPageFlags),
                                border, DoubleToStr(PrintScale), Digits(*this, kDrawingFlags),
                                Digits(*this, kTextFlags), DoubleToStr(PrintArea.left), DoubleToStr(PrintArea.top),
                                DoubleToStr(PrintArea.right), DoubleToStr(PrintArea.bottom), Digit(UsePrintArea),
                                Digit(PrintComment));
}

void CVxPrintSetup::LoadProjectSettings()
{
    const CVxProject& project = GetModelContext().GetProject();
    const CVxRect area = GetPrintArea();
    DrawingWidth = area.Width();
    DrawingHeight = area.Height();
    TitleFont.FromString(project.PrintTitleFont);
    NotesFont.FromString(project.PrintNotesFont);
    Comment = project.Comments;
}

CVxRect CVxPrintSetup::GetPrintArea() const
{
    if (UsePrintArea && !PrintArea.IsEmpty())
        return PrintArea;
    const CVxProject& project = GetModelContext().GetProject();
    const CVxSpaceAround& space = project.SpaceAround;
    return {-space.Left, -space.Top, project.Width + space.Right, project.Height + space.Bottom};
}

bool ReadPageLayoutMargins(const CVxString& path, CVxRect& margins, CVxRect& pageArea)
{
    CVxProject layout;
    if (path.IsEmpty() || !layout.LoadFromFile(path))
        return false;
    layout.ClearWorkFolder();

    const CVxPart* part = FindPageArea(layout.GetCurrentFloor());
    if (!part)
        return false;
    const double millimetres = ConvertUnits(1, layout.Unit, EVxUnit::Millimetre);
    const CVxRect area(part->PosX, part->PosY, part->PosX + part->Width, part->PosY + part->Height);
    pageArea = area * millimetres;
    margins = CVxRect(area.left, area.top, layout.Width - area.right, layout.Height - area.bottom) * millimetres;
    return true;
}
