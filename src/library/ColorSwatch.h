#pragma once

#include "foundation/graphics/ColorModels.h"
#include "foundation/ini/ReadIniClient.h"

#include <vector>

/// The name of the book whose table names each colour in six languages.
inline constexpr char kRalClassicName[] = "RAL Classic";

struct CVxSwatchEntry {
    CVxString group; ///< Empty: the colour belongs to every group.
    CVxString name;
    CVxString caption;
    uint32_t color = kColorBlack;
    bool lineBreak = false; ///< In the unfiltered table the next colour starts a new row.

    /// An empty `wanted` stands for all groups.
    [[nodiscard]] bool IsInGroup(const CVxString& wanted) const
    {
        return wanted.IsEmpty() || group.IsEmpty() || group == wanted;
    }
};

/// A named catalogue of colours: a standard, or the colour card of a brand. Its file is INI text whose last key,
/// "Data", is followed by the deflated table.
class CVxColorSwatch : public IVxReadIniClient {
public:
    /// A damaged table gives the entries before the damage, an absurdly large one none.
    void LoadFromFile(const CVxString& path);
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;
    /// Appends the records of an inflated table. The name must be known, since it chooses their layout.
    void ReadTable(const QByteArray& table);

    /// Without the empty one, in the order of their first appearance.
    [[nodiscard]] CVxStringArray GetGroups() const;
    /// The entry of that group which looks most like the colour; -1 when the group has none.
    [[nodiscard]] int FindNearestColor(uint32_t color, const CVxString& group) const;
    /// An empty `country` is offered every book.
    [[nodiscard]] bool IsOfferedIn(const CVxString& country) const;

    CVxString name;
    int version = 0;
    CVxStringArray countries; ///< Empty: everywhere.
    bool standard = true;     ///< False for a brand.
    int columns = 0;          ///< Wished for the table; 0 for no wish. Never more than there are entries.
    std::vector<CVxSwatchEntry> entries;
};

using CVxColorSwatchList = std::vector<CVxColorSwatch>;

/// The books of this process. Filled once at start-up, so a position names a book for good.
[[nodiscard]] CVxColorSwatchList& GetColorSwatches();
/// `appFolder` and the answer end in "/".
[[nodiscard]] CVxString GetSwatchFolder(const CVxString& appFolder);
/// Fills an empty list with the books in the sub-folders of `swatchFolder`, and leaves any other alone.
void LoadColorSwatches(CVxColorSwatchList& books, const CVxString& swatchFolder);
