#include "editors/PolygonEditor.h"

#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/ShapeDrawing.h"
#include "foundation/system/Options.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"

namespace {

constexpr double kLabelFontSize = 8;

/// Beside the middle of the edge: to its left when `outlineRunsClockwise`, else to its right.
void DrawLength(CVxDC& dc, const CVxPoint& from, const CVxPoint& to, double length, bool outlineRunsClockwise)
{
    constexpr double kShortestLabelledEdge = 5;
    constexpr double kDistance = 20;
    constexpr int kHalfBox = 100;
    if (from.DistanceTo(to) < kShortestLabelledEdge)
        return;
    const CVxPoint outwards = (to - from).Normalized().Rotated(outlineRunsClockwise ? -90 : 90);
    const CVxIntPoint centre = (LerpPoint(from, to, 0.5) + outwards * kDistance).GetIntPoint();
    CVxIntRect box(centre.x, centre.y, centre.x, centre.y);
    InflateIntRect(box, kHalfBox, kHalfBox);
    dc.DrawText(FormatLength(RoundToHundredths(length), EVxLengthStyle::Decimal), box,
                EVxTextFlag::HCenter | EVxTextFlag::VCenter | EVxTextFlag::SingleLine, kColorBlack);
}

} // namespace

void CVxPolygonEditor::PaintStage(CVxDC& dc, double scale, int originX, int originY, const CVxIntRect& clip,
                                  EVxDrawFlags flags, EVxPaintStage stage)
{
    if (stage == EVxPaintStage::AfterWalls && CVxOptions::GetInstance()->PolyEditShowObjects)
        PaintSavedProjectFaded(dc, scale, originX, originY, clip, flags, m_partIndex);
}

void CVxPolygonEditor::Paint(CVxDC& dc, double scale, int originX, int originY)
{
    if (!EditsPoints())
        return;
    CVxFontDef small = m_project->CaptionFont;
    small.Size = kLabelFontSize;
    const CVxFontScope font(dc, small);

    if (m_state != State::AddingPoints && !IsComplete()) {
        // The hint reads over the shape from the corner where a line of the language begins.
        const CVxRect shape = m_original.GetBoundingRect();
        const CVxPoint corner(CVxLocalize::GetInstance().IsRightToLeft() ? shape.right : shape.left, shape.top);
        PaintStartHint(dc, corner * scale + CVxPoint(originX, originY));
        return;
    }
    PaintShape(dc, scale, originX, originY);
    m_handles.Draw(dc, originX, originY);
    dc.SetBkMode(EVxBkMode::Transparent);
    PaintLengths(dc, scale, originX, originY);
}

void CVxPolygonEditor::PaintStartHint(CVxDC& dc, const CVxPoint& at) const
{
    const CVxString hint = IsOpen() ? Localize("Messages", 205, "Click to start drawing polyline")
                                    : Localize("Messages", 127, "Click to start drawing polygon");
    CVxIntRect box = CVxRect(at, at).GetIntRect();
    dc.DrawText(hint, box, EVxTextFlag::SingleLine | EVxTextFlag::NoClip, kColorBlack);
}

void CVxPolygonEditor::PaintShape(CVxDC& dc, double scale, int originX, int originY) const
{
    constexpr int kSelectedEdgeWidth = 3;
    const std::vector<CVxIntPoint> points = MapPlanPoints(m_points.vertices, scale, originX, originY);
    const CVxPenScope pen(dc, IsColorOff(m_original.LineColor) ? kColorBlack : m_original.LineColor);
    const CVxBrushScope brush(dc, m_original.AppearFill.Main.Color, m_original.FillStyle);
    if (m_state == State::AddingPoints) {
        dc.Polyline(points.data(), m_points.GetVertexCount());
        return;
    }
    DrawPlanPolygon(dc, m_points, scale, originX, originY, IsOpen());

    if (!GetAppHelper().IsTouchMode())
        return;
    if (m_selectedVertex != -1) {
        DrawControlPoint(dc, points[m_selectedVertex].x, points[m_selectedVertex].y);
    } else if (m_selectedEdge != -1) {
        const CVxPenScope marking(dc, EVxPenStyle::Solid, kSelectedEdgeWidth, kControlPointColor);
        DrawCurvedPolygonEdge(dc, points, m_points.curvedFlags,
                              MapPlanPoints(m_points.controlPoints, scale, originX, originY), m_selectedEdge, IsOpen());
    }
}

void CVxPolygonEditor::PaintLengths(CVxDC& dc, double scale, int originX, int originY) const
{
    const bool adding = m_state == State::AddingPoints;
    if (!adding && m_state != State::DraggingPoint)
        return;
    const CVxPoint origin(originX, originY);
    for (int edge = 0; edge < m_points.GetEdgeCount(adding || IsOpen()); ++edge) {
        const int next = (edge + 1) % m_points.GetVertexCount();
        const bool stretched = edge == m_draggedVertex || next == m_draggedVertex;
        if (!adding && (!stretched || m_points.IsEdgeCurved(edge, IsOpen())))
            continue;
        const CVxPoint& from = m_points.vertices[edge];
        const CVxPoint& to = m_points.vertices[next];
        DrawLength(dc, from * scale + origin, to * scale + origin, from.DistanceTo(to),
                   m_points.orientation == EVxOrientation::Outline);
    }
}
