#include "editors/PolygonEditor.h"

#include "core/AppDoc.h"
#include "editors/walls/WallSnapping.h"
#include "foundation/text/Localize.h"

#include <algorithm>

namespace {

[[nodiscard]] double GetZoom()
{
    return CVxAppDoc::GetInstance().View.Zoom;
}

[[nodiscard]] CVxString GetDrawingHint()
{
    return Localize("Messages", 96, "Use Esc or double click to finish the polygon.") + " " +
           Localize("Messages", 128, "Right click to remove last point.") + " " +
           Localize("Messages", 94, "Use Shift to rotate the object in 45deg multiples.");
}

} // namespace

void CVxPolygonEditor::UpdateHandles()
{
    m_handles.Handles.clear();
    for (const CVxPoint& vertex : m_points.vertices) {
        CVxHandle& handle = m_handles.Handles.emplace_back();
        handle.Position = (vertex * GetZoom()).GetIntPoint();
        handle.Kind = EVxHandleKind::Move;
        if (GetAppHelper().IsTouchMode())
            handle.Size *= 2;
    }
}

int CVxPolygonEditor::FindVertexAt(const CVxPoint& pixel)
{
    return m_handles.HitTestHandles(pixel.x, pixel.y) == CVxSelectionHolder::kNoHit ? -1
                                                                                    : m_handles.GetActiveHandleIndex();
}

int CVxPolygonEditor::FindEdgeAtPoint(const CVxPoint& point) const
{
    const int pixels = CVxHandleMetrics::GetHandleReferenceSize() * (GetAppHelper().IsTouchMode() ? 2 : 1);
    int edge = -1;
    m_points.FindEdgeAt(point, pixels / GetZoom(), edge, IsOpen());
    return edge;
}

EVxCursor CVxPolygonEditor::GetCursor(EVxModifiers /*modifiers*/, double x, double y)
{
    if (!EditsPoints())
        return EVxCursor::Default;
    if (IsDrawing())
        return EVxCursor::Cross;
    const CVxPoint pixel = CanvasToPixel(x, y);
    if (m_state == State::DraggingPoint || FindVertexAt(pixel) != -1)
        return EVxCursor::Move;
    return FindEdgeAtPoint(pixel / GetZoom()) != -1 ? EVxCursor::Cross : EVxCursor::Arrow;
}

bool CVxPolygonEditor::OnMouseDown(EVxMouseButton button, EVxModifiers /*modifiers*/, double x, double y,
                                   bool& /*useDefault*/)
{
    if (!EditsPoints())
        return button != EVxMouseButton::Left;

    const CVxPoint pixel = CanvasToPixel(x, y);
    const CVxPoint point = pixel / GetZoom();
    const bool left = button == EVxMouseButton::Left;
    const bool right = button == EVxMouseButton::Right;
    if (left && m_state == State::AwaitingFirstPoint) {
        StartDrawing(point);
    } else if (left && m_state == State::AddingPoints) {
        m_points.vertices.push_back(point);
        GetAppHelper().RepaintPlan();
    } else if (right && m_state == State::AddingPoints) {
        TakeBackLastPoint(point);
    } else if (left && m_state == State::Editing) {
        PressOnShape(pixel);
    } else if (right && m_state == State::Editing) {
        ShowMenu(pixel);
    }
    return true;
}

bool CVxPolygonEditor::OnMouseMove(EVxModifiers modifiers, double x, double y, bool& /*useDefault*/)
{
    if (m_state == State::DraggingPoint && !IsLeftButtonHeld())
        EndPointDrag();
    else if (m_state == State::DraggingPoint || m_state == State::AddingPoints)
        TrackMouse(modifiers, CanvasToPixel(x, y));
    return EditsPoints();
}

bool CVxPolygonEditor::OnMouseUp(EVxMouseButton /*button*/, EVxModifiers /*modifiers*/, double /*x*/, double /*y*/)
{
    if (m_state == State::DraggingPoint)
        EndPointDrag();
    return EditsPoints();
}

bool CVxPolygonEditor::OnDoubleClick(double /*x*/, double /*y*/)
{
    if (m_state == State::AddingPoints)
        FinishDrawing();
    return true;
}

bool CVxPolygonEditor::CancelAction(bool /*forAnotherAction*/)
{
    if (!EditsPoints())
        return false;
    if (m_state == State::AddingPoints) {
        m_points.vertices.push_back(m_points.vertices.back());
        FinishDrawing();
    }
    GetAppHelper().ShowInteractionPanel(false, {});
    return true;
}

void CVxPolygonEditor::FinishGesture()
{
    if (m_state == State::DraggingPoint) {
        m_state = State::Editing;
    } else if (m_state == State::AddingPoints) {
        // A finger does not hover, so the last point is one that was put there.
        if (GetAppHelper().IsTouchMode())
            m_points.vertices.push_back(m_points.vertices.back());
        CloseShape();
    }
}

// Drawing

void CVxPolygonEditor::StartDrawing(const CVxPoint& point)
{
    SetModified(true);
    m_state = State::AddingPoints;
    m_points.Clear();
    m_points.vertices = {point, point};
    m_handles.Clear();
    GetAppHelper().RepaintPlan();
    GetAppHelper().SetStatusText(GetDrawingHint());
}

void CVxPolygonEditor::TakeBackLastPoint(const CVxPoint& pointer)
{
    if (m_points.GetVertexCount() <= 2)
        return;
    m_points.vertices.pop_back();
    m_points.vertices.back() = pointer;
    GetAppHelper().RepaintPlan();
}

void CVxPolygonEditor::CloseShape()
{
    std::vector<CVxPoint>& vertices = m_points.vertices;
    vertices.pop_back();
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    m_state = IsComplete() ? State::Editing : State::AwaitingFirstPoint;
    if (!IsComplete())
        m_points.Clear();
    m_points.curvedFlags.assign(vertices.size(), false);
    bool anticlockwise = false;
    m_points.GetArea(&anticlockwise);
    m_points.orientation = anticlockwise ? EVxOrientation::Hole : EVxOrientation::Outline;
    GetAppHelper().SetStatusText({});
}

void CVxPolygonEditor::FinishDrawing()
{
    CloseShape();
    if (IsOpen() && IsComplete())
        CVxAppDoc::GetInstance().SetPolygonEditing(false);
    ShowChange();
    GetAppHelper().RefreshCursor();
}

// Reshaping

void CVxPolygonEditor::PressOnShape(const CVxPoint& pixel)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    const int vertex = helper.IsTouchGestureActive() && m_selectedVertex != -1 ? m_selectedVertex : FindVertexAt(pixel);
    const int edge = vertex == -1 ? FindEdgeAtPoint(pixel / GetZoom()) : -1;
    if (vertex != -1 && (!helper.IsTouchMode() || vertex == m_selectedVertex)) {
        SetModified(true);
        BeginPointDrag(vertex, pixel);
    } else if (helper.IsTouchMode()) {
        if (vertex != m_selectedVertex || edge != m_selectedEdge)
            Select(vertex, edge);
    } else if (edge != -1) {
        InsertPoint(edge, pixel / GetZoom());
        BeginPointDrag(edge + 1, pixel);
    }
}

void CVxPolygonEditor::ShowMenu(const CVxPoint& pixel)
{
    const int vertex = FindVertexAt(pixel);
    Select(vertex, vertex == -1 ? FindEdgeAtPoint(pixel / GetZoom()) : -1);
    if (m_selectedVertex == -1 && m_selectedEdge == -1)
        return;
    GetAppHelper().ShowControlPointMenu(vertex != -1, m_points.IsEdgeCurved(m_selectedEdge, IsOpen()));
    GetAppHelper().RefreshCursor();
}

void CVxPolygonEditor::BeginPointDrag(int vertex, const CVxPoint& pixel)
{
    m_state = State::DraggingPoint;
    m_draggedVertex = vertex;
    m_drag = {pixel, m_points.vertices[vertex], true};
}

void CVxPolygonEditor::EndPointDrag()
{
    m_state = State::Editing;
    GetAppHelper().RepaintPlan();
}

void CVxPolygonEditor::TrackMouse(EVxModifiers modifiers, const CVxPoint& pixel)
{
    constexpr int kRoomForLengths = 60;
    std::vector<CVxPoint>& vertices = m_points.vertices;
    const int count = m_points.GetVertexCount();
    const bool adding = m_state == State::AddingPoints;
    const int moved = adding ? count - 1 : m_draggedVertex;
    const CVxPoint& previous = vertices[(moved + count - 1) % count];

    CVxPoint point = adding ? pixel / GetZoom() : m_drag.GetTarget(pixel);
    const double snapDistance = CVxHandleMetrics::GetSnapDistance() / GetZoom();
    point = AlignWithPoint(point, adding ? vertices.front() : previous, snapDistance);
    point = AlignWithPoint(point, adding ? previous : vertices[(moved + 1) % count], snapDistance);
    if (adding && modifiers.testFlag(EVxModifier::Shift))
        point = ConstrainPolygonPoint(point, previous);
    m_project->RoundPoint(point, EVxRoundKind::Position);

    const CVxRect before = m_points.GetBounds();
    vertices[moved] = point;
    const CVxRect after = m_points.GetBounds();
    if (!adding)
        UpdateHandles();
    RepaintAround({before.TopLeft(), before.BottomRight(), after.TopLeft(), after.BottomRight()}, kRoomForLengths);
}
