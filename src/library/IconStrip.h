#pragma once

#include "foundation/graphics/Bitmap.h"

/// A picture that holds the thumbnails of library objects in square cells, numbered from 1 row by row.
struct CVxIconStrip {
    static constexpr int kCellSize = 56;

    CVxString FileName;
    CVxBitmapRef Picture;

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
