#include "dialogs/library/LibraryObjectList.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "widgets/ColorPickerLabel.h"

QPixmap DrawObjectThumbnail(const QWidget* widget, int libraryIndex, bool allowPictures)
{
    constexpr int kSize = CVxIconStrip::kCellSize;
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxPart* object = doc.Library.Parts.GetUsed(libraryIndex);
    if (!object)
        return {};
    return DrawPixmapFor(widget, {kSize, kSize},
                         [&](CVxDC& dc) { doc.DrawLibraryThumbnail(dc, *object, allowPictures, 0, 0, kSize, kSize); });
}

namespace {

/// Under a right-to-left language the bidi algorithm would show "90 × 160" for 160 × 90, and the marks of feet and
/// inches out of place, so the lengths are laid out left to right and only the unit follows the language.
[[nodiscard]] QString KeepLeftToRight(const QString& text)
{
    return QChar(u'\u202A') + text + QChar(u'\u202C');
}

} // namespace

QString GetObjectSizeText(int libraryIndex)
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxPart* object = doc.Library.Parts.GetUsed(libraryIndex);
    if (!object)
        return {};
    const QString size = doc.GetPartDisplayName(*object, true, true).ToQString().section("; ", -1);
    return size.endsWith('"') ? KeepLeftToRight(size)
                              : KeepLeftToRight(size) + ' ' + GetUnitShortName(doc.Project.Unit).ToQString();
}

const CVxTileList::Shape CVxLibraryObjectList::kObjectShape = {108, CVxIconStrip::kCellSize, 3};

CVxLibraryObjectList::CVxLibraryObjectList(QWidget* parent) : CVxTileList(parent)
{
    DrawPicture = [this](int index) {
        return DrawObjectThumbnail(this, index, CVxOptions::GetInstance()->Lib3DChecked);
    };
    GetDetail = GetObjectSizeText;
    SetShape(kObjectShape);
}

std::vector<CVxTileList::Tile> CVxLibraryObjectList::MakeTiles(const std::vector<int>& libraryIndexes, bool draggable)
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    std::vector<Tile> tiles;
    tiles.reserve(libraryIndexes.size());
    for (const int index : libraryIndexes)
        tiles.push_back({index, doc.GetPartDisplayName(doc.Library.Parts[index], false).ToQString(), draggable});
    return tiles;
}
