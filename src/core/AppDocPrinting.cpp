#include "core/AppDoc.h"
#include "core/PageLayoutFile.h"
#include "core/PlanPainter.h"
#include "core/ScaleBar.h"
#include "draw/DrawScopes.h"
#include "foundation/graphics/Printing.h"
#include "foundation/system/Options.h"
#include "model/project/PrintSetup.h"

namespace {

constexpr EVxTextFlags kOneLine = EVxTextFlag::SingleLine | EVxTextFlag::EndEllipsis;

[[nodiscard]] CVxIntRect Truncated(const CVxRect& rect)
{
    return {ClampToInt(rect.left), ClampToInt(rect.top), ClampToInt(rect.right), ClampToInt(rect.bottom)};
}

/// One sheet of a printout. All sheets draw the whole printout, each shifted to show its own share between its margins.
class Page {
public:
    Page(CVxAppDoc& doc, CVxDC& dc, const CVxPrintSetup& setup, int index)
        : m_doc(doc),
          m_dc(dc),
          m_setup(setup),
          m_column(index % setup.PagesAcross),
          m_row(index / setup.PagesAcross),
          m_inside(setup.Margins.left, setup.Margins.top, setup.PaperWidth - setup.Margins.right,
                   setup.PaperHeight - setup.Margins.bottom),
          m_shift(std::trunc(m_inside.Width() * m_column), std::trunc(m_inside.Height() * m_row)),
          m_drawing(CVxPoint(setup.DrawingOriginX, setup.DrawingOriginY) - m_shift),
          m_area(setup.GetPrintArea()),
          m_scale(setup.DrawingWidth / m_area.Width() * setup.DrawingScale)
    {}

    void DrawTitle() const
    {
        if (!m_setup.PrintTitle)
            return;
        const CVxClipScope clip(m_dc, Truncated(m_inside));
        const CVxFontScope font(m_dc, m_setup.TitleFont);
        CVxIntRect band = GetTextBand(m_setup.VerticalCenteringOffset + m_inside.top - m_shift.y, m_setup.TitleHeight);
        m_dc.DrawText(m_setup.Title, band, kOneLine | EVxTextFlag::HCenter | EVxTextFlag::VCenter, kColorBlack);
    }

    void DrawPlan(EVxDrawFlags flags) const
    {
        const CVxPoint origin = m_drawing - m_area.TopLeft() * m_scale;
        CVxPlanPlacement placement;
        placement.Canvas = Truncated({m_drawing, m_drawing + CVxPoint(m_area.Width(), m_area.Height()) * m_scale});
        placement.Origin = {ClampToInt(std::floor(origin.x)), ClampToInt(std::floor(origin.y))};
        placement.Zoom = m_scale;
        placement.Overhang = 2 * m_setup.ResolutionX;
        if (!IntersectIntRect(placement.Visible, placement.Canvas, Truncated(m_inside)))
            return;

        const CVxClipScope clip(m_dc, placement.Visible);
        const CVxFontScope font(m_dc, m_doc.Project.CaptionPrintFont);
        CVxPlanPainter painter(m_doc, m_dc, placement, flags);
        painter.PaintPlanBase();
        painter.DrawParts();
        painter.DrawGridLabels();
        painter.DrawAnnotations();
    }

    void DrawFooter() const
    {
        const CVxClipScope clip(m_dc, Truncated(m_inside));
        const int line = m_setup.NoteLineHeight;
        const int gap = line / 2; // The page is laid out in whole dots.
        double y = std::floor(m_drawing.y + m_setup.DrawingHeight * m_setup.DrawingScale + line);
        if (m_setup.DrawScale) {
            DrawScaleBar(y);
            y += line;
        }
        for (const auto& [printed, note] :
             {std::pair(m_setup.PrintNote1, m_setup.Note1), std::pair(m_setup.PrintNote2, m_setup.Note2)}) {
            if (!printed)
                continue;
            CVxIntRect band = GetTextBand(y, line);
            m_dc.DrawText(note, band, kOneLine, kColorBlack);
            y += line + gap;
        }
        if (m_setup.PrintComment) {
            // Wrapped lines may need more than the height that was set aside.
            CVxIntRect block = GetTextBand(y, m_setup.CommentHeight);
            m_dc.DrawText(m_doc.Project.Comments, block, EVxTextFlag::WordWrap | EVxTextFlag::NoClip, kColorBlack);
        }
    }

    /// At both ends of each edge that is glued to another sheet, unless the drawing runs to the end of the paper.
    void DrawJoinMarks() const
    {
        constexpr double kHalfCentimetresPerInch = 5.08;
        const double reach = std::trunc(m_setup.ResolutionX / kHalfCentimetresPerInch);
        const auto markEdge = [&](bool joined, double CVxRect::*side, const CVxPoint& start, const CVxPoint& end) {
            if (!joined || (IsNearZero(m_setup.Margins.*side) && IsNearZero(m_setup.UnprintableMargins.*side)))
                return;
            const CVxPoint along = (end - start).Normalized() * reach;
            for (const CVxPoint& corner : {start, end}) {
                const CVxIntRect mark = Truncated({corner - along, corner + along});
                m_dc.DrawLine(mark.left, mark.top, mark.right, mark.bottom);
            }
        };
        const CVxPenScope pen(m_dc, kColorBlack);
        markEdge(m_row > 0, &CVxRect::top, m_inside.TopLeft(), m_inside.TopRight());
        markEdge(m_row < m_setup.PagesDown - 1, &CVxRect::bottom, m_inside.BottomLeft(), m_inside.BottomRight());
        markEdge(m_column > 0, &CVxRect::left, m_inside.TopLeft(), m_inside.BottomLeft());
        markEdge(m_column < m_setup.PagesAcross - 1, &CVxRect::right, m_inside.TopRight(), m_inside.BottomRight());
    }

private:
    /// Across the whole printout.
    [[nodiscard]] CVxIntRect GetTextBand(double top, int height) const
    {
        return Truncated({m_inside.left - m_shift.x, top, m_setup.TotalExtentWidth - m_setup.Margins.right - m_shift.x,
                          top + height});
    }

    void DrawScaleBar(double y) const
    {
        const CVxScaleBar bar(m_doc.Project, m_setup, m_scale);
        const int line = m_setup.NoteLineHeight;
        // In whole dots: the ticks take the upper half of the line, the bar runs at three quarters of its height.
        const int halfLine = line / 2;
        const int barHeight = 3 * line / 4;
        const double left = std::floor(m_drawing.x + (bar.Start - m_area.left) * m_scale + 0.5);
        const double width = RoundToInt(bar.Length * m_scale);
        const CVxIntRect ticks = Truncated({left, y - line, left + width, y - halfLine});
        const int middle = ClampToInt(y - barHeight);

        const CVxPenScope pen(m_dc, kColorBlack);
        m_dc.DrawLine(ticks.left, ticks.top, ticks.left, ticks.bottom);
        m_dc.DrawLine(ticks.left, middle, ticks.right, middle);
        m_dc.DrawLine(ticks.right, ticks.top, ticks.right, ticks.bottom);

        // Centred under the bar, as far as the printout's right margin lets it.
        const int textWidth = m_dc.GetTextExtent(bar.Text).width();
        const double x = std::min(left + (width - textWidth) / 2, double(GetTextBand(y, line).right) - textWidth);
        m_dc.TextOut(bar.Text, ClampToInt(x), ClampToInt(y + halfLine + 2), EVxTextAlign::Bottom, kColorBlack);
    }

    CVxAppDoc& m_doc;
    CVxDC& m_dc;
    const CVxPrintSetup& m_setup;
    const int m_column;
    const int m_row;
    const CVxRect m_inside;   ///< The sheet less its margins.
    const CVxPoint m_shift;   ///< Of this sheet against the first.
    const CVxPoint m_drawing; ///< The top left corner of the whole drawing, on this sheet.
    const CVxRect m_area;     ///< In plan units.
    const double m_scale;
};

[[nodiscard]] bool IsPrintable(const CVxPrintSetup& setup)
{
    return setup.PagesAcross > 0 && !setup.GetPrintArea().IsEmpty() && setup.DrawingWidth > 0 && setup.DrawingScale > 0;
}

} // namespace

void CVxAppDoc::PrintPage(CVxDC& dc, int pageIndex, const CVxPrintSetup& setup, std::optional<EVxDrawFlags> flags)
{
    if (!IsPrintable(setup))
        return;

    const EVxDrawFlags drawFlags = flags.value_or(GetViewDrawFlags() | EVxDrawFlag::Captions);
    const auto colorMode = SelectColorMode(dc, drawFlags);
    const CVxPrintingScope printing(dc.ColorMode == EVxColorMode::Grey);
    const CVxFontScope font(dc, setup.NotesFont);
    dc.SetBkMode(EVxBkMode::Transparent);

    if (setup.UseCustomLayout && !setup.LayoutMargins.IsNull()) {
        const CVxString& path = CVxOptions::GetInstance()->PrintCustomLayoutFile;
        if (!m_pageLayout || !m_pageLayout->IsCurrent(path))
            m_pageLayout = std::make_shared<CVxPageLayoutFile>(path);
        m_pageLayout->Draw(dc, setup, Project.Unit, drawFlags);
    }

    const Page page(*this, dc, setup, pageIndex);
    page.DrawTitle();
    page.DrawPlan(drawFlags);
    page.DrawFooter();
    if (setup.CropMarks)
        page.DrawJoinMarks();
}
