#include "model/parts/Part.h"

#include "foundation/system/Options.h"

#include <algorithm>

namespace {

/// A member follows its group while it has no value of its own, or still the one that the group gave it.
template <typename Value>
void Inherit(Value& member, Value passedDown, Value group)
{
    if (member == passedDown || member == static_cast<Value>(kColorUnset))
        member = group;
}

[[nodiscard]] CVxPart MakeTableCell()
{
    CVxPart cell;
    cell.Type = EVxPartType::Label;
    cell.Width = cell.Height = 0.0001;
    cell.AppearFill.Main.Color = SwitchColorOff(kColorWhite);
    cell.AppTag = PartTag::kTableCell;
    return cell;
}

} // namespace

CVxPart::CVxPart()
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    LineColor = options.DefLineColor;
    TextColor = options.DefTextColor;
    LineEnds = static_cast<EVxLineEnds>(options.DefMeasLineEnds);
    FillStyle = static_cast<EVxFillStyle>(options.DefFillStyle);
    AppearFront.Main.Color = SwitchColorOff(options.DefFillColor);
    RememberGroupStyle();
}

CVxPart::CVxPart(const CVxPart& other) = default;
CVxPart::CVxPart(CVxPart&& other) noexcept = default;
CVxPart& CVxPart::operator=(CVxPart&& other) noexcept = default;
CVxPart::~CVxPart() = default;

CVxPart& CVxPart::operator=(const CVxPart& other)
{
    // By way of a copy, since `other` may be one of the sub-parts that the assignment destroys.
    return *this = CVxPart(other);
}

void CVxPart::Reset()
{
    *this = CVxPart();
}

void CVxPart::ShareBitmaps(const CVxPart& other)
{
    Picture = other.Picture;
    SymbolPicture = other.SymbolPicture;
}

void CVxPart::PropagateGroupColors()
{
    for (CVxPart& member : SubParts) {
        Inherit(member.LineColor, GroupStyle.LineColor, LineColor);
        if (member.AppearFill.Main.Color == kColorUnset)
            member.AppearFill.Main.Color = AppearFill.Main.Color;
        if (member.AppearFill == GroupStyle.AppearFill)
            member.AppearFill = AppearFill;
        Inherit(member.TextColor, GroupStyle.TextColor, TextColor);
        Inherit(member.LineStyle, GroupStyle.LineStyle, LineStyle);
        Inherit(member.FillStyle, GroupStyle.FillStyle, FillStyle);
        Inherit(member.EmissiveColor, GroupStyle.EmissiveColor, EmissiveColor);
        Inherit(member.MatSpecular, GroupStyle.MatSpecular, MatSpecular);
        Inherit(member.MatShininess, GroupStyle.MatShininess, MatShininess);
        if (member.IsComplexObject())
            member.PropagateGroupColors();
    }
    RememberGroupStyle();
}

void CVxPart::RememberGroupStyle()
{
    GroupStyle = {LineColor, TextColor, EmissiveColor, MatSpecular, MatShininess, LineStyle, FillStyle, AppearFill};
}

void CVxPart::GetTableSize(int& columns, int& rows) const
{
    columns = std::max(SubType & 0xFF, 1);
    rows = std::max(SubType >> 8, 1);
}

void CVxPart::SetTableSize(int columns, int rows)
{
    int oldColumns = 0;
    int oldRows = 0;
    GetTableSize(oldColumns, oldRows);
    columns = std::clamp(columns, 1, kMaxTableSize);
    rows = std::clamp(rows, 1, kMaxTableSize);

    std::vector<CVxPart> cells;
    cells.reserve(columns * rows);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const size_t oldIndex = column * oldRows + row;
            const bool existed = column < oldColumns && row < oldRows && oldIndex < SubParts.size();
            cells.push_back(existed ? std::move(SubParts[oldIndex]) : MakeTableCell());
        }
    }
    SubParts = std::move(cells);
    SubType = static_cast<uint16_t>(columns | rows << 8);
}

bool CVxPart::FindTableCell(double x, double y, int* column, int* row, CVxPart** cell)
{
    int columns = 0;
    int rows = 0;
    GetTableSize(columns, rows);
    const int count = std::min(columns * rows, static_cast<int>(SubParts.size()));
    CVxPolygon outline;
    for (int index = 0; index < count; ++index) {
        const CVxCorners& corners = SubParts[index].m_cachedCorners;
        outline.vertices.assign(corners.begin(), corners.end());
        if (!outline.ContainsPoint({x, y}))
            continue;
        if (column)
            *column = index / rows;
        if (row)
            *row = index % rows;
        if (cell)
            *cell = &SubParts[index];
        return true;
    }
    return false;
}
