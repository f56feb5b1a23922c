#include "core/PlanGrid.h"
#include "core/PlanPainter.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/Printing.h"

#include <algorithm>

namespace {

constexpr uint8_t kGridAlpha = 128;
/// After this many pixels the dotted, the dashed and the dash-dotted line all start afresh.
constexpr int kDashPeriod = 18;
constexpr EVxTextFlags kLabelFlags = EVxTextFlag::SingleLine | EVxTextFlag::NoClip;
/// Where the row numbers stand in the margin, in pixels at the base zoom.
constexpr double kRowLabelLeft = 3;
constexpr double kRowLabelRight = 50;
/// Lies before the first cell, so that its label is always drawn.
constexpr double kBeforeFirstLabel = -100;

/// A range of pixels along one axis.
struct Span {
    int from;
    int to;
};

[[nodiscard]] EVxPenStyle GetPenStyle(EVxGridLineStyle style)
{
    if (style == EVxGridLineStyle::Dotted)
        return IsPrinting() ? EVxPenStyle::Dash : EVxPenStyle::Dot;
    return style == EVxGridLineStyle::DashDot ? EVxPenStyle::DashDot : EVxPenStyle::Solid;
}

/// The visible part of a line across the canvas, with its dashes where the whole line has them.
[[nodiscard]] Span GetLineSpan(Span canvas, Span visible)
{
    const double start = canvas.from + 1.0;
    const double skipped = std::max(std::floor((visible.from - start) / kDashPeriod), 0.0) * kDashPeriod;
    return {ClampToInt(start + skipped), ClampToInt(std::min(canvas.to - 1.0, visible.to + 1.0))};
}

/// Visits the positions of the visible lines that lie strictly inside the canvas.
template <typename Visit>
void ForEachLine(double origin, double step, Span canvas, Span visible, Visit visit)
{
    const double first = std::floor((std::max(canvas.from, visible.from) - origin) / step);
    for (double line = first;; ++line) {
        const double position = canvas.from + std::trunc(line * step + origin - canvas.from);
        if (!(position < std::min(canvas.to, visible.to)))
            return;
        if (position > canvas.from)
            visit(ClampToInt(position));
    }
}

/// One axis of the canvas as the grid labels see it.
struct LabelAxis {
    int origin;
    double space; ///< Before the plan, in plan units.
    double total;
    int visibleEnd;
};

/// Visits the cells that lie wholly on the canvas, up to the last visible one.
template <typename Visit>
void ForEachCell(const LabelAxis& axis, double gridSize, double zoom, Visit visit)
{
    const double first = GetFirstGridLine(axis.space, gridSize) * zoom + axis.origin;
    const double canvasEnd = axis.origin - std::trunc(zoom * axis.space) + axis.total * zoom;
    const double step = zoom * gridSize;
    for (int index = 0; index < std::numeric_limits<int>::max(); ++index) {
        const Span cell{ClampToInt(first + index * step), ClampToInt(first + (index + 1) * step)};
        if (cell.to >= canvasEnd || cell.from >= axis.visibleEnd)
            return;
        visit(index, cell);
    }
}

} // namespace

bool CVxPlanPainter::ShowsGrid() const
{
    return m_flags.testFlag(EVxDrawFlag::Grid) && m_zoom * m_project.GridSize >= 1;
}

void CVxPlanPainter::DrawGridLines()
{
    if (!ShowsGrid())
        return;

    const double step = m_zoom * m_project.GridSize;
    // An axis that counts from the far edge of the plan has a line through that edge.
    const auto lineOrigin = [&](int origin, int axis, double size) {
        return axis < 0 ? origin + std::fmod(m_zoom * size, step) : origin;
    };
    const CVxUserAxes& axes = m_doc.View.UserAxes;
    const Span canvasX{m_canvas.left, m_canvas.right};
    const Span canvasY{m_canvas.top, m_canvas.bottom};
    const Span visibleX{m_visible.left, m_visible.right};
    const Span visibleY{m_visible.top, m_visible.bottom};

    const CVxAntialiasingScope sharp(m_dc, false);
    const CVxPenScope pen(m_dc, GetPenStyle(m_project.GridLineStyle), 0, m_project.GridColor, kGridAlpha);
    const Span down = GetLineSpan(canvasY, visibleY);
    ForEachLine(lineOrigin(m_origin.x, axes.Horizontal, m_project.Width), step, canvasX, visibleX,
                [&](int x) { m_dc.DrawLine(x, down.from, x, down.to); });
    const Span across = GetLineSpan(canvasX, visibleX);
    ForEachLine(lineOrigin(m_origin.y, axes.Vertical, m_project.Height), step, canvasY, visibleY,
                [&](int y) { m_dc.DrawLine(across.from, y, across.to, y); });
}

void CVxPlanPainter::DrawGridLabels()
{
    if (!ShowsGrid() || !m_flags.testFlag(EVxDrawFlag::GridLabels) || m_doc.IsModeActive(EVxEditingMode::Side))
        return;
    const CVxFontScope font(m_dc, IsPrinting() ? m_project.CaptionPrintFont : m_project.CaptionFont);
    const int lineHeight = m_dc.GetTextExtent("M").height();
    DrawColumnLabels(lineHeight);
    DrawRowLabels(lineHeight);
}

void CVxPlanPainter::DrawColumnLabels(int lineHeight)
{
    const CVxSpaceAround& space = m_project.SpaceAround;
    const double top = m_origin.y - std::trunc(m_zoom * space.Top) + std::trunc(m_zoom / m_project.BaseZoom);
    const LabelAxis axis{m_origin.x, space.Left, m_project.GetTotalWidth(), m_visible.right};
    double taken = kBeforeFirstLabel * m_zoom;
    ForEachCell(axis, m_project.GridSize, m_zoom, [&](int index, Span cell) {
        if (cell.from <= taken)
            return;
        const CVxString name = GetGridColumnName(index);
        const int width = m_dc.GetTextExtent(name).width();
        taken = double(cell.from) + width;
        CVxIntRect rect(cell.from, ClampToInt(top), cell.to, ClampToInt(top + lineHeight));
        const bool fits = m_zoom * m_project.GridSize > width;
        m_dc.DrawText(name, rect, fits ? kLabelFlags | EVxTextFlag::HCenter : kLabelFlags, kColorBlack);
    });
}

void CVxPlanPainter::DrawRowLabels(int lineHeight)
{
    const CVxSpaceAround& space = m_project.SpaceAround;
    const double magnification = m_zoom / m_project.BaseZoom;
    const double edge = m_origin.x - std::trunc(m_zoom * space.Left);
    const bool fits = m_zoom * m_project.GridSize > lineHeight;
    const LabelAxis axis{m_origin.y, space.Top, m_project.GetTotalHeight(), m_visible.bottom};
    double taken = kBeforeFirstLabel * m_zoom;
    ForEachCell(axis, m_project.GridSize, m_zoom, [&](int index, Span cell) {
        if (cell.to - taken <= lineHeight)
            return;
        taken = cell.to;
        CVxIntRect rect(ClampToInt(edge + kRowLabelLeft * magnification), cell.from,
                        ClampToInt(edge + kRowLabelRight * magnification), cell.to);
        m_dc.DrawText(CVxString(index + 1), rect, fits ? kLabelFlags | EVxTextFlag::VCenter : kLabelFlags, kColorBlack);
    });
}
