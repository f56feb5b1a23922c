#pragma once

#include "foundation/text/String.h"
#include "foundation/text/Units.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CVxAppDoc;
class CVxPart;

// Objects made from the lines of a delimited text file, without the dialog that sets the import up.

/// What a column of the listing gives the new objects; the codes are the positions in the dialog's choice list.
enum class EVxImportAttribute {
    Ignore = 0,
    CaptionOrType,
    Caption,
    Width,
    Length,
    Height,
    Size,
    PosX,
    PosY,
    PosZ,
    Position,
    Rotation,
    LineColor,
    FillColor,
    FrontColor,
    Transparency,
    Texture,
    Link,
    Id,
    Price,
    ThumbnailFile,
    ThumbnailIndex,
    VrmlPrototype,
    VrmlWidth,
    VrmlLength,
    VrmlHeight,
};
inline constexpr int kImportAttributeCount = 26;

/// The localized name of the choice, without any ":".
[[nodiscard]] CVxString GetImportAttributeName(int code);

/// The fields of one line. Besides the separator a tab always separates; a field that starts with a quote runs to the
/// next quote, where two quotes stand for one.
[[nodiscard]] std::vector<CVxString> SplitListingLine(const CVxString& line, QChar separator);

/// The lines of a listing: UTF-8, or what a byte-order mark names, or Windows-1252 where UTF-8 is invalid. None when
/// the file cannot be read.
[[nodiscard]] std::optional<QStringList> ReadListingLines(const CVxString& path);

/// A price as whole hundredths, rounded down; none for a text that is no number or a price beyond 32 bits.
[[nodiscard]] std::optional<int> ParseListingPrice(const CVxString& text);

struct CVxListingImport {
    CVxString Path;
    QChar Separator = u';';
    bool Headings = false;
    EVxUnit Unit = EVxUnit::Centimetre; ///< Of the listing's lengths.
    std::vector<int> Mapping;           ///< An attribute code for each column.
};

struct CVxListingImportResult {
    bool Opened = false;
    int Count = 0;
    bool OutOfMemory = false; ///< Then nothing was imported.
    /// Named by the objects made, and beyond the bound of pixels that every use of a picture keeps to.
    std::vector<CVxString> PicturesLeftOut;
};

/// Makes one object per line that has a field: on the current floor, or appended to the user library, whose sizes
/// are centimetres. `beforeFirst` is called once before the first object is made.
CVxListingImportResult ImportListing(CVxAppDoc& doc, const CVxListingImport& import, bool intoLibrary,
                                     const std::function<void()>& beforeFirst = {});

/// Applies one field to a new object. `factor` converts the listing's lengths, and `folder` resolves its paths.
void ApplyListingField(CVxPart& part, EVxImportAttribute attribute, const CVxString& value, double factor,
                       const CVxString& folder);
