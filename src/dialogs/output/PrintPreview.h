#pragma once

#include <QImage>

#include <optional>

class CVxPageList;
class CVxPrintSetup;

/// Where the sheets of a printout lie in a preview of that size.
class CVxPreviewGrid {
public:
    CVxPreviewGrid(const CVxPrintSetup& setup, const QSize& size);

    /// False when there are more sheets than pixels to show them.
    [[nodiscard]] bool HasCells() const { return !m_cell.isEmpty(); }
    /// Round all sheets.
    [[nodiscard]] QRect GetFrame() const { return m_frame; }
    /// Pages count from 1, row by row.
    [[nodiscard]] QRect GetCell(int page) const;
    [[nodiscard]] std::optional<int> FindPageAt(const QPoint& point) const;

private:
    int m_across;
    QSize m_cell;
    QRect m_frame;
};

/// The device pixels that cover the logical rectangle at that ratio, as whole pixels.
[[nodiscard]] QRect AlignToDevicePixels(const QRect& rect, double pixelRatio);
/// The sheets of a computed setup side by side, grey where `pages` leaves them out. `size` is in logical pixels.
[[nodiscard]] QImage RenderPrintPreview(const CVxPrintSetup& setup, const CVxPageList& pages, const QSize& size,
                                        double pixelRatio);
