#pragma once

#include "model/parts/Part.h"

#include <cstdint>
#include <vector>

class CVxAppDoc;
class CVxFloor;

// The object listing without its table: which objects it shows, how equal ones are grouped, the texts of a row, the
// total price and the text that goes to the clipboard. Rows name their entry by its index in the source list, the
// floor's slots or the groups, which may have changed since the rows were made; every function here skips an index that
// no longer names a listed object.

/// Lines, measure lines, compasses, angles, polylines and labels are no objects to list, nor is what lies on a hidden
/// layer.
[[nodiscard]] bool IsListedPart(const CVxPart& part, const CVxFloor& floor);

/// Equal objects of the floor. The group keeps a copy of its first member, whose values stand for all.
struct CVxListingGroup {
    CVxPart First;
    std::vector<int> Members; ///< Slots of the floor, in floor order; never empty.

    [[nodiscard]] int GetCount() const { return static_cast<int>(Members.size()); }
};

/// Objects are equal when their sizes, type, variant, library object, caption, price and fill colour are. Groups come
/// in the order of their first members.
[[nodiscard]] std::vector<CVxListingGroup> BuildListingGroups(const CVxFloor& floor);

/// The floor's slots or its groups.
struct CVxListingSource {
    const CVxFloor& Floor;
    const std::vector<CVxListingGroup>* Groups = nullptr; ///< Null while grouping is off.

    [[nodiscard]] int GetEntryCount() const;
    /// The object that stands for the entry, or null for an index that names nothing listed.
    [[nodiscard]] const CVxPart* GetObject(int entry) const;
    /// 1 without grouping; 0 for an entry that names nothing.
    [[nodiscard]] int GetMemberCount(int entry) const;
    /// The slots that the entry stands for.
    [[nodiscard]] std::vector<int> GetMembers(int entry) const;
};

/// The listing's columns, which are also the bits of its column mask.
enum class EVxListingColumn { Caption = 0, Id = 1, Size = 2, Position = 3, Grid = 4, Price = 5 };
inline constexpr int kListingColumnCount = 6;
inline constexpr int kDefaultListingColumns = 0x05; ///< Caption and Size.

[[nodiscard]] inline bool HasListingColumn(int mask, EVxListingColumn column)
{
    return (mask >> static_cast<int>(column)) & 1;
}

/// What one row shows, with the numbers by which its columns sort.
struct CVxListingRow {
    CVxString Texts[kListingColumnCount];
    double SizeKey = 0;
    double PositionKey = 0;
    double PriceKey = 0;
};

/// The caption of an entry: its own, its type's name or a number, with the count of a group of several.
[[nodiscard]] CVxString GetListingCaption(const CVxPart& object, int entry, int entryCount, int memberCount);
/// While the side editor runs, the Size and Position columns show the object as it stands on the plan.
[[nodiscard]] CVxListingRow MakeListingRow(const CVxAppDoc& doc, const CVxListingSource& source, int entry);

/// The sum over the rows' entries in hundredths, each price times its member count; it does not wrap.
[[nodiscard]] int64_t SumListingPrices(const CVxListingSource& source, const std::vector<int>& rowEntries);
/// "Total price: 12.50", or "... N/A" below one hundredth.
[[nodiscard]] CVxString FormatTotalPriceText(int64_t hundredths);

/// The choices of the export dialog, as the option ListExportOptions keeps them.
struct CVxListExportSettings {
    bool Components[6] = {}; ///< Width, length, height, x, y, z.
    CVxString SizeSeparator = "\t";
    CVxString PositionSeparator = "\t";
    CVxString ColumnSeparator = "\t";
    bool Headings = true;
    bool Rotation = false;

    /// Five values, each closed by "~"; what is missing keeps its value here.
    void FromText(const CVxString& text);
    [[nodiscard]] CVxString ToText() const;
};

/// A separator field cannot hold the "~" that ends it.
[[nodiscard]] bool IsValidListSeparator(const CVxString& separator);

/// What the export needs of the panel besides the rows.
struct CVxListExportColumns {
    int Mask = kDefaultListingColumns;
    bool Grouped = false;
};

/// One line per row entry, in the given order, each closed by "\n", after a heading line when asked for. A caption or
/// ID that holds the column separator, a quote or a line break is quoted as a listing import reads it, and no text cell
/// begins as a spreadsheet formula would (GuardFormulaStart).
[[nodiscard]] CVxString BuildListingText(const CVxAppDoc& doc, const CVxListingSource& source,
                                         const std::vector<int>& rowEntries, const CVxListExportColumns& columns,
                                         const CVxListExportSettings& settings);

/// Hundredths as the exact decimal number, without trailing zeros: 12.5, 12345.67, 1234567. Six significant digits
/// would round every price from 10,000 up, and the copied listing must add up as the panel's total does.
[[nodiscard]] CVxString FormatHundredths(int64_t hundredths);
