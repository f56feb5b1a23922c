#pragma once

#include "foundation/graphics/Bitmap.h"

#include <QFileInfo>

/// A picture that holds the thumbnails of library objects in square cells, numbered from 1 row by row; beside it may
/// lie its "@2x" companion with the same cells at twice the size, for dense screens.
struct CVxIconStrip {
    static constexpr int kCellSize = 56;

    CVxString FileName;
    CVxBitmapRef Picture;
    CVxBitmapRef DensePicture; ///< Null without a companion of twice the size.

    /// The companion where it has all of the strip's cells.
    [[nodiscard]] bool HasDenseCells() const
    {
        return Picture && DensePicture && DensePicture->GetWidth() == 2 * Picture->GetWidth() &&
               DensePicture->GetHeight() >= 2 * Picture->GetHeight();
    }

    [[nodiscard]] int GetCellsPerRow() const { return Picture ? Picture->GetWidth() / kCellSize : 0; }
    [[nodiscard]] int GetCellCount() const
    {
        return Picture ? GetCellsPerRow() * (Picture->GetHeight() / kCellSize) : 0;
    }
    [[nodiscard]] bool HasCell(int number) const { return number >= 1 && number <= GetCellCount(); }
    /// Empty for a cell that the strip does not have.
    [[nodiscard]] QRect GetCellRect(int number) const
    {
        if (!HasCell(number))
            return {};
        const int index = number - 1;
        return {index % GetCellsPerRow() * kCellSize, index / GetCellsPerRow() * kCellSize, kCellSize, kCellSize};
    }
};

/// Null when the picture cannot be read.
[[nodiscard]] inline CVxBitmapRef LoadIconStripBitmap(const CVxString& path)
{
    return LoadCachedBitmap(path, EVxBitmapKind::Unlimited);
}

/// The strip of that file, with its companion "name@2x.png" where there is one.
[[nodiscard]] inline CVxIconStrip LoadIconStrip(const CVxString& name, const CVxString& path)
{
    CVxIconStrip strip{name, LoadIconStripBitmap(path), {}};
    const QFileInfo file(path.ToQString());
    const QString companion = file.path() + '/' + file.completeBaseName() + "@2x." + file.suffix();
    if (strip.Picture && QFileInfo::exists(companion))
        strip.DensePicture = LoadIconStripBitmap(companion);
    return strip;
}
