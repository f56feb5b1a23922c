#pragma once

#include "foundation/graphics/MaterialList.h"

#include <QPixmap>

class QLabel;

/// A list of materials shown in a label, ten to a row, of which one may be marked.
class CVxColorGrid {
public:
    explicit CVxColorGrid(QLabel* label) : m_label(label) {}

    /// Call DrawColorGrid after changing its items.
    CVxMaterialList Materials;

    [[nodiscard]] QLabel* GetLabel() const { return m_label; }
    /// -1 where there is no entry.
    [[nodiscard]] int IndexAt(QPoint point) const;
    /// -1 for none.
    [[nodiscard]] int GetSelected() const { return m_selected; }
    void Select(int index);
    void DrawColorGrid();

private:
    [[nodiscard]] int CellSize() const;
    [[nodiscard]] QPoint CornerOf(int index) const;
    void ShowCells();

    QLabel* const m_label;
    QPixmap m_cells; ///< Without the mark, so that moving it loads no texture.
    int m_selected = -1;
};

[[nodiscard]] std::vector<CVxMaterialItem> GetStandardColors();
