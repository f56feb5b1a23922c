#include "draw/PartShapes.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace {

constexpr double kCellInsetPixels = 5;

/// The boundaries of columns or rows that want these sizes and share what is left of `total` equally.
[[nodiscard]] std::vector<double> LayOutTracks(std::vector<double> sizes, double total)
{
    constexpr double kUnsized = 0.0001;
    double smallest = 100000;
    for (double size : sizes) {
        if (size > kUnsized)
            smallest = std::min(smallest, size);
    }
    std::replace_if(
        sizes.begin(), sizes.end(), [](double size) { return !(size > kUnsized); }, smallest);

    const double extra = (total - std::accumulate(sizes.begin(), sizes.end(), 0.0)) / sizes.size();
    std::vector<double> boundaries{0};
    for (double size : sizes)
        boundaries.push_back(boundaries.back() + size + extra);
    return boundaries;
}

/// The columns and rows of a table as they lie on the screen.
class TableGrid {
public:
    explicit TableGrid(const CVxPartDrawing& drawing) : m_drawing(drawing)
    {
        const CVxPart& table = drawing.Part;
        table.GetTableSize(rows, columns);
        cellCount = std::min(rows * columns, static_cast<int>(table.SubParts.size()));

        std::vector<double> widths(columns);
        std::vector<double> heights(rows);
        for (int index = 0; index < cellCount; ++index) {
            widths[index % columns] = std::max(widths[index % columns], table.SubParts[index].Width);
            heights[index / columns] = std::max(heights[index / columns], table.SubParts[index].Height);
        }
        m_x = LayOutTracks(std::move(widths), table.Width);
        m_y = LayOutTracks(std::move(heights), table.Height);
    }

    [[nodiscard]] CVxIntPoint At(int row, int column) const
    {
        return MapUVToCorners(m_drawing.Corners, m_x[column] / m_drawing.Part.Width, m_y[row] / m_drawing.Part.Height);
    }
    [[nodiscard]] double Width(int column) const { return m_x[column + 1] - m_x[column]; }
    [[nodiscard]] double Height(int row) const { return m_y[row + 1] - m_y[row]; }

    int rows = 1;
    int columns = 1;
    int cellCount = 0;

private:
    const CVxPartDrawing& m_drawing;
    std::vector<double> m_x;
    std::vector<double> m_y;
};

/// The cell keeps the corners at which it is drawn, for CVxPart::FindTableCell.
void DrawCell(const CVxPartDrawing& drawing, const TableGrid& grid, int index)
{
    const int row = index / grid.columns;
    const int column = index % grid.columns;
    const double inset = kCellInsetPixels / drawing.Scale;
    const CVxPoint turnedInset = CVxPoint(inset, inset).Rotated(drawing.Part.Rotation);
    const CVxPoint position = (CVxPoint(grid.At(row, column)) - drawing.Origin) / drawing.Scale + turnedInset;

    CVxPart& cell = ForDrawing(drawing.Part.SubParts[index]);
    cell.Rotation = drawing.Part.Rotation;
    cell.PosX = turnedInset.x;
    cell.PosY = turnedInset.y;
    const QScopedValueRollback x(cell.PosX, position.x);
    const QScopedValueRollback y(cell.PosY, position.y);
    const QScopedValueRollback width(cell.Width, grid.Width(column) - 2 * inset);
    const QScopedValueRollback height(cell.Height, grid.Height(row) - 2 * inset);
    cell.InvalidateCorners();
    cell.DrawPlan(drawing.DC, drawing.Floor, drawing.Unit, drawing.Origin.x, drawing.Origin.y, drawing.Scale,
                  drawing.Flags, drawing.FadePercent, drawing.TextScale);
}

/// A cell with a transparency of its own leaves its alpha behind as the one that opaque pens and brushes take; the
/// next cell takes the table's again.
void RestoreTableAlpha(const CVxPartDrawing& drawing)
{
    CVxDC& dc = drawing.DC;
    if (!dc.SetFixedAlpha(false))
        return;
    dc.SetFixedAlpha(true);
    const uint8_t alpha = GetPartAlpha(drawing.Part, drawing.FadePercent);
    if (alpha == kOpaque)
        return;
    {
        const CVxPenScope pen(dc, EVxPenStyle::None, 0, kColorBlack, alpha);
    }
    {
        const CVxBrushScope brush(dc, EVxBrushStyle::None, kColorWhite, EVxHatch::Horizontal, alpha);
    }
}

} // namespace

void DrawTableShape(const CVxPartDrawing& drawing)
{
    const CVxPart& table = drawing.Part;
    const bool hasArea = table.Width > 0 && table.Height > 0 && drawing.Scale > 0;
    if (!hasArea || !IsColorOff(table.AppearFill.Main.Color))
        drawing.Quad(drawing.Corners);
    if (!hasArea)
        return;

    const TableGrid grid(drawing);
    for (int index = 0; index < grid.cellCount; ++index) {
        DrawCell(drawing, grid, index);
        RestoreTableAlpha(drawing);
    }
    for (int column = 0; column <= grid.columns; ++column)
        drawing.DC.DrawLinePt(grid.At(0, column), grid.At(grid.rows, column));
    for (int row = 0; row <= grid.rows; ++row)
        drawing.DC.DrawLinePt(grid.At(row, 0), grid.At(row, grid.columns));
}

void DrawGroupShape(const CVxPartDrawing& drawing)
{
    const CVxPart& group = drawing.Part;
    if (group.Width <= 0) {
        drawing.Quad(drawing.Corners);
        return;
    }

    const double frameUnit = group.Width / kPartFrameSize;
    const EVxDrawFlags flags = drawing.Flags & ~EVxDrawFlags(EVxDrawFlag::Captions);
    for (CVxPart& member : ForDrawing(group).SubParts) {
        const QScopedValueRollback rotation(member.Rotation, member.Rotation + group.Rotation);
        const QScopedValueRollback zHeight(member.ZHeight, member.ZHeight * group.ZHeight / group.Width);
        // The member adds its unturned position to the origin, which therefore makes up for the turn.
        const CVxPoint position(member.PosX, member.PosY);
        const CVxPoint shift = (position.Rotated(group.Rotation) - position) * frameUnit;
        const CVxPoint origin = drawing.Origin + (CVxPoint(group.PosX, group.PosY) + shift) * drawing.Scale;
        member.DrawPlan(drawing.DC, drawing.Floor, drawing.Unit, origin.x, origin.y, drawing.Scale * frameUnit, flags,
                        drawing.FadePercent, frameUnit);
    }
}
