#pragma once

#include "dialogs/library/TileList.h"

/// The thumbnail of the object at that index of the document's library, as dense as the widget's screen.
[[nodiscard]] QPixmap DrawObjectThumbnail(const QWidget* widget, int libraryIndex, bool allowPictures);
/// Its width and depth in the project's unit, such as "160 × 90 cm".
[[nodiscard]] QString GetObjectSizeText(int libraryIndex);

/// Tiles for objects of the document's library, with their indexes as keys.
class CVxLibraryObjectList : public CVxTileList {
    Q_OBJECT

public:
    static const Shape kObjectShape;

    explicit CVxLibraryObjectList(QWidget* parent = nullptr);

    [[nodiscard]] static std::vector<Tile> MakeTiles(const std::vector<int>& libraryIndexes, bool draggable);
};
