#include "editors/ViewpointsEditor.h"

#include "core/AppDoc.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/ShapeDrawing.h"
#include "foundation/system/Options.h"

namespace {

constexpr uint32_t kRouteColor = MakeColor(255, 64, 64);
constexpr int kRouteWidth = 3;
constexpr uint32_t kTurnHandleColor = MakeColor(0, 255, 0);
/// The pixel of the marker, a camera that looks to the right, that lies on the viewpoint.
constexpr CVxPoint kMarkerAnchor(5, 14);
/// How far the marker and its handles reach from the viewpoint, in pixels.
constexpr int kMarkerReach = 40;

} // namespace

CVxViewpointsEditor::Hit CVxViewpointsEditor::HitTest(const CVxPoint& pixel) const
{
    const double distance = GetMarkerPickDistance();
    for (int index = 0; HasViewpoint(index); ++index) {
        if (!IsOnCurrentFloor(index))
            continue;
        const CVxViewpoint& viewpoint = GetViewpoints()[index];
        const CVxPoint point = viewpoint.Position * CVxAppDoc::GetInstance().View.Zoom;
        if (index == m_selected && IsWithinSquare(pixel, GetTurnHandle(point, viewpoint.Heading), distance))
            return {index, Tool::Turn};
        if (IsWithinSquare(pixel, point, distance))
            return {index, Tool::Move};
    }
    return {};
}

EVxCursor CVxViewpointsEditor::GetCursor(EVxModifiers /*modifiers*/, double x, double y)
{
    switch (m_tool == Tool::Select ? HitTest(CanvasToPixel(x, y)).Grip : m_tool) {
    case Tool::Add:
        return EVxCursor::Place;
    case Tool::Move:
        return EVxCursor::Move;
    case Tool::Turn:
        return EVxCursor::Rotate;
    default:
        return EVxCursor::Arrow;
    }
}

bool CVxViewpointsEditor::OnMouseDown(EVxMouseButton button, EVxModifiers /*modifiers*/, double x, double y,
                                      bool& useDefault)
{
    useDefault = false;
    const CVxPoint pixel = CanvasToPixel(x, y);
    if (button == EVxMouseButton::Left && m_tool == Tool::Add) {
        AddAt(pixel);
        return true;
    }

    Hit hit = HitTest(pixel);
    if (GetAppHelper().IsTouchGestureActive() && hit.Grip != Tool::Turn) {
        if (m_selected == -1)
            return false;
        hit = {m_selected, Tool::Move};
    }
    if (button == EVxMouseButton::Right) {
        SelectViewpoint(hit.Index);
        if (m_selected != -1)
            GetAppHelper().ShowEditingModeMenu();
        return true;
    }
    if (button != EVxMouseButton::Left)
        return false;

    const bool drags = hit.Index != -1 && (CVxOptions::GetInstance()->MoveNonSelected || hit.Index == m_selected);
    SelectViewpoint(hit.Index);
    if (drags) {
        m_tool = hit.Grip;
        m_drag = {pixel, GetViewpoints()[hit.Index].Position};
    }
    return hit.Index != -1;
}

void CVxViewpointsEditor::AddAt(const CVxPoint& pixel)
{
    CVxViewpoint viewpoint;
    viewpoint.Floor = m_project->GetCurrentFloorIndex();
    viewpoint.Position = pixel / CVxAppDoc::GetInstance().View.Zoom;
    AddViewpoint(viewpoint);
    GetAppHelper().SetCurrentTool(EVxCommand::SelectionTool);
    m_tool = Tool::Move;
    m_drag = {pixel, GetViewpoints().back().Position, true};
}

bool CVxViewpointsEditor::OnMouseMove(EVxModifiers modifiers, double x, double y, bool& useDefault)
{
    useDefault = false;
    if (m_tool != Tool::Move && m_tool != Tool::Turn)
        return false;
    if (IsLeftButtonHeld())
        DragTo(CanvasToPixel(x, y), modifiers);
    else
        EndDrag();
    return true;
}

void CVxViewpointsEditor::DragTo(const CVxPoint& pixel, EVxModifiers modifiers)
{
    if (!m_drag.Started && !m_drag.IsBeyondThreshold(pixel))
        return;
    if (!std::exchange(m_drag.Started, true))
        SetModified(true);

    CVxViewpoint& viewpoint = GetViewpoints()[m_selected];
    std::vector<CVxPoint> changed = {viewpoint.Position};
    if (m_tool == Tool::Turn) {
        viewpoint.Heading = GetTurnAngle(pixel - viewpoint.Position * CVxAppDoc::GetInstance().View.Zoom, modifiers);
    } else {
        viewpoint.Position = m_drag.GetTarget(pixel);
        m_project->RoundPoint(viewpoint.Position, EVxRoundKind::Position);
        for (const int joined : {m_selected - 1, m_selected, m_selected + 1}) {
            if (HasViewpoint(joined))
                changed.push_back(GetViewpoints()[joined].Position);
        }
    }
    RepaintAround(changed, kMarkerReach);
}

void CVxViewpointsEditor::EndDrag()
{
    // An armed Add tool stays armed, as the tool bar still shows it, until a press places the viewpoint.
    if (m_tool != Tool::Add)
        m_tool = Tool::Select;
}

bool CVxViewpointsEditor::OnMouseUp(EVxMouseButton /*button*/, EVxModifiers /*modifiers*/, double /*x*/, double /*y*/)
{
    EndDrag();
    return true;
}

bool CVxViewpointsEditor::OnDoubleClick(double /*x*/, double /*y*/)
{
    ShowProperties();
    return true;
}

// Painting

void CVxViewpointsEditor::Paint(CVxDC& dc, double scale, int originX, int originY)
{
    if (!m_marker)
        m_marker =
            LoadCachedBitmap(CVxAppDoc::GetInstance().AppFolder + "textures/viewpoint.png", EVxBitmapKind::Unlimited);

    std::vector<CVxIntPoint> points;
    for (const CVxViewpoint& viewpoint : GetViewpoints())
        points.push_back((viewpoint.Position * scale + CVxPoint(originX, originY)).GetIntPoint());
    PaintRoute(dc, points);

    const bool selectionShown = HasViewpoint(m_selected) && IsOnCurrentFloor(m_selected);
    if (selectionShown && GetAppHelper().IsTouchMode())
        DrawControlPoint(dc, points[m_selected].x, points[m_selected].y);
    for (int index = 0; HasViewpoint(index); ++index) {
        if (IsOnCurrentFloor(index))
            PaintMarker(dc, points[index], GetViewpoints()[index].Heading);
    }
    if (selectionShown) {
        const CVxIntPoint point = points[m_selected];
        const CVxIntPoint turn = GetTurnHandle(CVxPoint(point), GetViewpoints()[m_selected].Heading).GetIntPoint();
        DrawHandle(dc, point.x, point.y, kColorWhite);
        DrawHandle(dc, turn.x, turn.y, kTurnHandleColor);
    }
}

/// Towards a viewpoint on another floor the line is dashed and stops halfway.
void CVxViewpointsEditor::PaintRoute(CVxDC& dc, const std::vector<CVxIntPoint>& points) const
{
    for (int index = 1; HasViewpoint(index); ++index) {
        const CVxIntPoint from = points[index - 1];
        const CVxIntPoint to = points[index];
        const bool fromHere = IsOnCurrentFloor(index - 1);
        const bool toHere = IsOnCurrentFloor(index);
        if (fromHere && toHere) {
            const CVxPenScope pen(dc, EVxPenStyle::Solid, kRouteWidth, kRouteColor);
            dc.DrawLinePt(from, to);
        } else if ((fromHere || toHere) && m_project->Viewpoints.AllFloors) {
            const CVxPenScope pen(dc, EVxPenStyle::Dash, kRouteWidth, kRouteColor);
            dc.DrawLinePt(fromHere ? from : to, LerpPoint(CVxPoint(from), CVxPoint(to), 0.5).GetIntPoint());
        }
    }
}

void CVxViewpointsEditor::PaintMarker(CVxDC& dc, const CVxIntPoint& point, double heading) const
{
    if (!m_marker)
        return;
    const double angle = heading - 90;
    const CVxIntPoint corner = (CVxPoint(point) - kMarkerAnchor.Rotated(angle)).GetIntPoint();
    dc.DrawBitmap(corner.x, corner.y, m_marker->GetWidth(), m_marker->GetHeight(), angle, m_marker, true);
}
