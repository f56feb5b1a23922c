#include "dialogs/colors/ColorGrid.h"

#include "dialogs/colors/PickerPictures.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Swatches.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kColumns = 10;
constexpr int kMostCells = 50;

/// Written as 0xRRGGBB.
constexpr QRgb kStandardColors[kMostCells] = {
    0xC00000, 0xFF0000, 0xFFC000, 0xFFFF00, 0x92D050, 0x00B050, 0x00B0F0, 0x0070C0, 0x002060, 0x7030A0,
    0x1F497D, 0x2660A0, 0x4784CE, 0x8DB3E2, 0xC6D9F0, 0xB8CCE4, 0x96B3D7, 0x366092, 0x60507A, 0x8064A0,
    0x642423, 0x953734, 0xC0504D, 0xDA9694, 0xE5B9B7, 0xFBD5B5, 0xFAC08F, 0xF79646, 0xE26C0A, 0x964806,
    0x506028, 0x78923C, 0x9BBB58, 0xC3D69B, 0xD7E3BC, 0xFFFFD9, 0xFFFFB9, 0xFFFF99, 0xFFFF79, 0xFFFF59,
    0x000000, 0x202020, 0x404040, 0x585858, 0x808080, 0xA5A5A5, 0xC0C0C0, 0xD8D8D8, 0xF2F2F2, 0xFFFFFF,
};

void DrawCell(CVxDC& dc, QPoint corner, int side, const CVxAppearance& appearance)
{
    const CVxIntRect cell(corner.x(), corner.y(), corner.x() + side + 1, corner.y() + side + 1);
    const bool hasPicture = appearance.IsTiled() || appearance.Main.HasTexture();
    const CVxPenScope pen(dc, kSwatchFrameColor);
    const CVxBrushScope brush(dc, appearance.Main.Color,
                              hasPicture ? 0 : AlphaFromTransparency(appearance.Main.Transparency));
    dc.Rectangle(cell.left, cell.top, cell.right, cell.bottom);
    if (hasPicture) {
        // A swatch keeps three pixels clear of its rectangle, and here it is to reach the cell's frame.
        CVxIntRect swatch = cell;
        InflateIntRect(swatch, 2, 2);
        DrawAppearanceSwatch(dc, swatch, appearance);
    }
}

} // namespace

std::vector<CVxMaterialItem> GetStandardColors()
{
    std::vector<CVxMaterialItem> items;
    for (const QRgb rgb : kStandardColors)
        items.emplace_back(CVxAppearance(FromQColor(rgb)));
    return items;
}

int CVxColorGrid::CellSize() const
{
    return (m_label->width() - 1) / kColumns;
}

QPoint CVxColorGrid::CornerOf(int index) const
{
    return QPoint(index % kColumns, index / kColumns) * CellSize();
}

int CVxColorGrid::IndexAt(QPoint point) const
{
    const int cell = CellSize();
    if (point.x() <= 0 || point.x() >= kColumns * cell || point.y() <= 0 || point.y() >= m_label->height())
        return -1;
    const int index = point.x() / cell + point.y() / cell * kColumns;
    return index < Materials.GetItemCount() ? index : -1;
}

void CVxColorGrid::Select(int index)
{
    if (std::exchange(m_selected, index) != index)
        ShowCells();
}

void CVxColorGrid::DrawColorGrid()
{
    PaintLabel(m_label, [this](CVxDC& dc) {
        DrawPictureFrame(dc, m_label->size());
        for (int index = 0; index < std::min(Materials.GetItemCount(), kMostCells); ++index)
            DrawCell(dc, CornerOf(index), CellSize(), Materials.Items[index].Appearance);
    });
    m_cells = m_label->pixmap(Qt::ReturnByValue);
    ShowCells();
}

void CVxColorGrid::ShowCells()
{
    PaintLabel(m_label, [this](CVxDC& dc) {
        dc.GetPainter()->drawPixmap(0, 0, m_cells);
        if (m_selected >= 0)
            DrawRingMarker(dc, CornerOf(m_selected).x() + CellSize() / 2, CornerOf(m_selected).y() + CellSize() / 2);
    });
}
