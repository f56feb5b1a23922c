#include "dialogs/output/PartListing.h"

#include "core/AppDoc.h"
#include "core/PlanGrid.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "foundation/text/TableCells.h"

#include <QLocale>

#include <map>
#include <tuple>

namespace {

constexpr EVxPartType kUnlistedTypes[] = {EVxPartType::Line,  EVxPartType::MeasLine, EVxPartType::Compass,
                                          EVxPartType::Angle, EVxPartType::Polyline, EVxPartType::Label};
constexpr QChar kMultiplicationSign = u'\u00D7';
constexpr int kHundred = 100;

/// Sizes are ordered by value: two fall together exactly when they are equal, 0 and -0 too. That needs them finite,
/// as the file readers make them.
using GroupKey = std::tuple<double, double, double, int, int, int, QString, int, uint32_t>;

[[nodiscard]] GroupKey MakeGroupKey(const CVxPart& part)
{
    return {part.Width,
            part.Height,
            part.ZHeight,
            static_cast<int>(part.Type),
            part.SubType,
            part.LibObjID,
            part.Caption.ToQString(),
            part.Price,
            part.AppearFill.Main.Color};
}

[[nodiscard]] CVxString FormatListingLength(double value)
{
    return FormatLength(RoundToHundredths(value), EVxLengthStyle::InchesCompact, true);
}

[[nodiscard]] CVxString FormatRounded(double value)
{
    return CVxString(RoundToHundredths(value));
}

/// The object as the plan holds it, also while the side editor shows it from a side.
[[nodiscard]] CVxPart GetPlanPlacement(const CVxAppDoc& doc, const CVxPart& object)
{
    CVxPart copy = object;
    if (doc.IsModeActive(EVxEditingMode::Side) && doc.ActiveEditor)
        doc.ActiveEditor->PartToPlan(copy);
    return copy;
}

[[nodiscard]] CVxString GetUnitHeading(const CVxString& heading)
{
    return heading + " [" + GetUnitLongName(EVxUnit::Project) + "]";
}

[[nodiscard]] CVxString WithoutColons(const CVxString& text)
{
    return text.ReplaceAll(":", "");
}

/// The values form one cell of a spreadsheet unless their separator splits them into cells of their own.
void AppendJoined(CVxString& line, const std::vector<CVxString>& values, const CVxString& separator,
                  const CVxString& columnSeparator)
{
    const bool ownCells = separator == columnSeparator || separator == "\t";
    CVxString joined;
    for (size_t i = 0; i < values.size(); ++i)
        joined += (i == 0 ? CVxString() : separator) + (ownCells ? GuardFormulaStart(values[i]) : values[i]);
    line += ownCells ? joined : GuardFormulaStart(joined);
}

} // namespace

bool IsListedPart(const CVxPart& part, const CVxFloor& floor)
{
    if (!part.Used || !floor.Layers.IsVisible(part.Layer))
        return false;
    return std::find(std::begin(kUnlistedTypes), std::end(kUnlistedTypes), part.Type) == std::end(kUnlistedTypes);
}

std::vector<CVxListingGroup> BuildListingGroups(const CVxFloor& floor)
{
    std::vector<CVxListingGroup> groups;
    std::map<GroupKey, size_t> groupOfKey;
    for (int index = 0; index < floor.Parts.GetSlotCount(); ++index) {
        const CVxPart& part = floor.Parts[index];
        if (!IsListedPart(part, floor))
            continue;
        const auto [found, added] = groupOfKey.try_emplace(MakeGroupKey(part), groups.size());
        if (added)
            groups.push_back({part, {}});
        groups[found->second].Members.push_back(index);
    }
    return groups;
}

int CVxListingSource::GetEntryCount() const
{
    return Groups ? static_cast<int>(Groups->size()) : Floor.Parts.GetSlotCount();
}

const CVxPart* CVxListingSource::GetObject(int entry) const
{
    if (Groups)
        return entry >= 0 && entry < GetEntryCount() ? &(*Groups)[entry].First : nullptr;
    const CVxPart* part = Floor.Parts.GetUsed(entry);
    return part && IsListedPart(*part, Floor) ? part : nullptr;
}

int CVxListingSource::GetMemberCount(int entry) const
{
    if (!GetObject(entry))
        return 0;
    return Groups ? (*Groups)[entry].GetCount() : 1;
}

std::vector<int> CVxListingSource::GetMembers(int entry) const
{
    if (!GetObject(entry))
        return {};
    if (!Groups)
        return {entry};
    std::vector<int> members;
    for (const int member : (*Groups)[entry].Members) {
        if (Floor.Parts.IsUsed(member))
            members.push_back(member);
    }
    return members;
}

CVxString GetListingCaption(const CVxPart& object, int entry, int entryCount, int memberCount)
{
    CVxString caption = object.Caption;
    if (caption.IsEmpty())
        caption = GetPartTypeDisplayName(object.Type, object.LibObjID);
    if (caption.IsEmpty()) {
        caption =
            Localize("Messages", 13, "Object") + CVxString::Formatted(entryCount > 9 ? " %02d" : " %d", entry + 1);
    }
    if (memberCount > 1)
        caption += " (" + CVxString(memberCount) + kMultiplicationSign + ")";
    return caption;
}

CVxListingRow MakeListingRow(const CVxAppDoc& doc, const CVxListingSource& source, int entry)
{
    CVxListingRow row;
    const CVxPart* object = source.GetObject(entry);
    if (!object)
        return row;
    const int members = source.GetMemberCount(entry);
    const bool several = members > 1;
    const CVxPart placed = GetPlanPlacement(doc, *object);
    const bool sideView = doc.IsModeActive(EVxEditingMode::Side);
    const bool in3D = object->IsOfKind(EVxPartKind::ShownIn3D);
    const CVxString times = " " + CVxString(kMultiplicationSign) + " ";

    auto& texts = row.Texts;
    texts[int(EVxListingColumn::Caption)] = GetListingCaption(*object, entry, source.GetEntryCount(), members);
    texts[int(EVxListingColumn::Id)] = object->CustomID;

    CVxString& size = texts[int(EVxListingColumn::Size)];
    size = FormatListingLength(placed.Width) + times + FormatListingLength(placed.Height);
    if (sideView || in3D)
        size += times + FormatListingLength(placed.ZHeight);
    row.SizeKey = sideView ? placed.Width * placed.Height * placed.ZHeight : placed.Width * placed.Height;

    if (!several) {
        row.PositionKey = std::max(std::abs(placed.PosX), std::abs(placed.PosY));
        double x = placed.PosX;
        double y = placed.PosY;
        doc.PlanToUserCoords(x, y);
        CVxString& position = texts[int(EVxListingColumn::Position)];
        position = FormatRounded(x) + ", " + FormatRounded(y);
        if (in3D)
            position += ", " + FormatRounded(placed.PosZ);
        const CVxPoint center = object->GetBoundingRect(1).Center();
        texts[int(EVxListingColumn::Grid)] = FormatGridReference(doc, {center.x, center.y, 0});
    }

    if (object->Price > 0)
        texts[int(EVxListingColumn::Price)].SetDouble(object->Price / double(kHundred), 2);
    row.PriceKey = object->Price / double(kHundred);
    return row;
}

int64_t SumListingPrices(const CVxListingSource& source, const std::vector<int>& rowEntries)
{
    int64_t sum = 0;
    for (const int entry : rowEntries) {
        if (const CVxPart* object = source.GetObject(entry))
            sum += int64_t(object->Price) * source.GetMemberCount(entry);
    }
    return sum;
}

CVxString FormatTotalPriceText(int64_t hundredths)
{
    CVxString amount = "N/A";
    if (hundredths >= 1)
        amount.SetDouble(hundredths / double(kHundred), 2);
    return Localize("PartsListDlg", 8, "Total price") + ": " + amount;
}

void CVxListExportSettings::FromText(const CVxString& text)
{
    CVxStringTokenizer fields(text, "~");
    const CVxString choices = fields.NextToken();
    for (int i = 0; i < 6; ++i)
        Components[i] = choices.GetAt(i) == u'1';
    if (!fields.HasMoreTokens())
        return;
    SizeSeparator = fields.NextToken();
    PositionSeparator = fields.NextToken();
    if (const int flags = fields.NextToken().ToInt(-1); flags != -1) {
        Headings = flags & 1;
        Rotation = flags & 2;
    }
    ColumnSeparator = fields.NextToken();
}

CVxString CVxListExportSettings::ToText() const
{
    CVxString text;
    for (const bool chosen : Components)
        text += chosen ? QChar(u'1') : QChar(u'0');
    const int flags = (Headings ? 1 : 0) + (Rotation ? 2 : 0);
    return text + "~" + SizeSeparator + "~" + PositionSeparator + "~" + CVxString(flags) + "~" + ColumnSeparator + "~";
}

bool IsValidListSeparator(const CVxString& separator)
{
    return !separator.Contains("~");
}

CVxString BuildListingText(const CVxAppDoc& doc, const CVxListingSource& source, const std::vector<int>& rowEntries,
                           const CVxListExportColumns& columns, const CVxListExportSettings& settings)
{
    const CVxString& sep = settings.ColumnSeparator;
    const bool* chosen = settings.Components;
    const int sizeCount = chosen[0] + chosen[1] + chosen[2];
    const int positionCount = chosen[3] + chosen[4] + chosen[5];
    const bool showId = HasListingColumn(columns.Mask, EVxListingColumn::Id);
    const bool showGrid = HasListingColumn(columns.Mask, EVxListingColumn::Grid);
    const bool showPrice = HasListingColumn(columns.Mask, EVxListingColumn::Price);
    const CVxString sizeNames[] = {WithoutColons(Localize("ObjectPropertiesDlg", 5, "Width")),
                                   WithoutColons(Localize("ObjectPropertiesDlg", 6, "Length")),
                                   WithoutColons(Localize("ObjectPropertiesDlg", 26, "Height"))};
    const CVxString position = Localize("ObjectPropertiesDlg", 7, "Position");

    CVxString text;
    if (settings.Headings) {
        text += Localize("PartsListDlg", 2, "Caption");
        if (columns.Grouped)
            text += sep + Localize("PartListExportDlg", 7, "Count");
        if (showId)
            text += sep + Localize("PartsListDlg", 13, "ID");
        if (sizeCount > 0 && settings.SizeSeparator != sep) {
            text += sep + GetUnitHeading(Localize("PartsListDlg", 3, "Size") + " (WxLxH)");
        } else {
            for (int i = 0; i < 3; ++i)
                text += chosen[i] ? sep + sizeNames[i] : CVxString();
        }
        if (positionCount > 0 && settings.PositionSeparator != sep) {
            text += sep + GetUnitHeading(position + " (X,Y,Z)");
        } else {
            const char* axes[] = {".X", ".Y", ".Z"};
            for (int i = 0; i < 3; ++i)
                text += chosen[3 + i] ? sep + position + axes[i] : CVxString();
        }
        if (settings.Rotation)
            text += sep + WithoutColons(Localize("ObjectPropertiesDlg", 8, "Rotation"));
        if (showGrid)
            text += sep + Localize("RoomPropertiesDlg", 12, "Grid");
        if (showPrice) {
            text += sep + Localize("PartsListDlg", 11, "Price");
            if (columns.Grouped)
                text += sep + Localize("PartsListDlg", 8, "Total price");
        }
        text += "\n";
    }

    for (const int entry : rowEntries) {
        const CVxPart* object = source.GetObject(entry);
        if (!object)
            continue;
        const int count = source.GetMemberCount(entry);
        const CVxPart placed = GetPlanPlacement(doc, *object);
        CVxString line = MakeTableCell(GetListingCaption(*object, entry, source.GetEntryCount(), 1), sep);
        if (columns.Grouped)
            line += sep + CVxString(count);
        if (showId)
            line += sep + MakeTableCell(object->CustomID, sep);
        if (sizeCount > 0) {
            const double sizes[] = {placed.Width, placed.Height, placed.ZHeight};
            std::vector<CVxString> values;
            for (int i = 0; i < 3; ++i) {
                if (chosen[i])
                    values.push_back(FormatLength(sizes[i], EVxLengthStyle::Inches, true));
            }
            line += sep;
            AppendJoined(line, values, settings.SizeSeparator, sep);
        }
        if (positionCount > 0) {
            double x = placed.PosX;
            double y = placed.PosY;
            doc.PlanToUserCoords(x, y);
            const double coordinates[] = {x, y, placed.PosZ};
            std::vector<CVxString> values;
            for (int i = 0; i < 3; ++i) {
                if (chosen[3 + i])
                    values.push_back(CVxString(coordinates[i]));
            }
            line += sep;
            AppendJoined(line, values, settings.PositionSeparator, sep);
        }
        if (settings.Rotation)
            line += sep + CVxString(placed.Rotation);
        if (showGrid) {
            line += sep;
            if (count <= 1) {
                const CVxPoint center = placed.GetBoundingRect(1).Center();
                line += GuardFormulaStart(FormatGridReference(doc, {center.x, center.y, 0}));
            }
        }
        if (showPrice) {
            line += sep + FormatHundredths(object->Price);
            if (columns.Grouped)
                line += sep + FormatHundredths(int64_t(object->Price) * count);
        }
        text += line + "\n";
    }
    return text;
}

CVxString FormatHundredths(int64_t hundredths)
{
    const QLocale locale;
    const QChar point = locale.language() == QLocale::Thai ? QChar(u'.') : locale.decimalPoint();
    const uint64_t magnitude = hundredths < 0 ? uint64_t(0) - uint64_t(hundredths) : uint64_t(hundredths);
    QString text = QString::number(magnitude / kHundred);
    if (const uint64_t cents = magnitude % kHundred; cents != 0) {
        text += point + QString::number(cents).rightJustified(2, u'0');
        if (text.endsWith(u'0'))
            text.chop(1);
    }
    return hundredths < 0 ? CVxString("-" + text) : CVxString(text);
}
