#include "editors/walls/WallEditor.h"

#include "core/AppDoc.h"
#include "editors/walls/WallSnapping.h"

namespace {

using Kind = EVxWallElementKind;
using Tool = EVxWallTool;

[[nodiscard]] CVxPoint ToPlan(double x, double y)
{
    return CVxAppDoc::GetInstance().View.CanvasToPlan({x, y});
}

/// The arrows point across the wall.
[[nodiscard]] EVxCursor GetWallCursor(double wallAngle)
{
    constexpr EVxCursor kCursors[] = {EVxCursor::ResizeVertical, EVxCursor::ResizeRising, EVxCursor::ResizeHorizontal,
                                      EVxCursor::ResizeFalling};
    constexpr int kSector = 45;
    constexpr int kRoundingDegrees = 22; ///< Up to 23 degrees past a sector stay with it, as in every mode.
    return kCursors[ClampToInt(NormalizeAngle(wallAngle) + kRoundingDegrees) / kSector % std::size(kCursors)];
}

} // namespace

const CVxHandle* CVxWallEditor::FindHandleAt(const CVxPoint& point)
{
    const CVxPoint device = point * GetZoom();
    const bool hit = m_handles.HitTestHandles(device.x, device.y) != CVxSelectionHolder::kNoHit;
    return hit ? m_handles.GetActiveHandle() : nullptr;
}

CVxWallElement CVxWallEditor::FindHandleElementAt(const CVxPoint& point)
{
    const CVxHandle* handle = FindHandleAt(point);
    const int index = m_handles.GetActiveHandleIndex();
    switch (handle ? handle->Owner : EVxHandleOwner::None) {
    case EVxHandleOwner::WallVertex:
        return {Kind::ControlPoint, index};
    case EVxHandleOwner::CurveControlPoint:
        return {Kind::CurveControlPoint, index};
    case EVxHandleOwner::HolePoint:
        return {Kind::OpeningPoint, index};
    case EVxHandleOwner::Hole:
        return {Kind::Opening, handle->Id};
    default:
        return {};
    }
}

CVxWallElement CVxWallEditor::FindWallNear(const CVxPoint& point) const
{
    const std::optional<CVxWallSpot> spot = SnapPointToWall(GetWalls(), point, GetZoom());
    return spot ? CVxWallElement{Kind::Wall, spot->Wall} : CVxWallElement();
}

CVxWallElement CVxWallEditor::FindOpeningAt(const CVxPoint& point) const
{
    const CVxPoint device = point * GetZoom();
    const int index = GetWalls().FindHoleAt(device.x, device.y, GetZoom());
    return index >= 0 ? CVxWallElement{Kind::Opening, index} : CVxWallElement();
}

CVxWallElement CVxWallEditor::FindElementToDrag(const CVxPoint& point)
{
    if (const CVxWallElement handle = FindHandleElementAt(point))
        return handle;
    const CVxWallElement opening = FindOpeningAt(point);
    return opening ? opening : FindWallNear(point);
}

CVxWallElement CVxWallEditor::FindElementForMenu(const CVxPoint& point)
{
    if (const CVxWallElement handle = FindHandleElementAt(point))
        return handle.Kind == Kind::CurveControlPoint ? GetOwner(handle) : handle;
    const CVxWallElement wall = FindWallNear(point);
    return wall ? wall : FindOpeningAt(point);
}

CVxWallElement CVxWallEditor::FindElementToOpen(const CVxPoint& point)
{
    if (const CVxHandle* handle = FindHandleAt(point)) {
        const CVxWallElement element = FindHandleElementAt(point);
        // The handle of a curve belongs to its wall, whose dialog shapes the curve.
        if (handle->Kind == EVxHandleKind::Move)
            return element.Kind == Kind::CurveControlPoint ? GetOwner(element) : element;
    }
    if (const CVxWallElement wall = FindWallNear(point))
        return wall;
    const CVxWallElement opening = FindOpeningAt(point);
    const CVxWallHole* hole = GetHole(opening);
    return hole && hole->Kind != EVxPartType::Polygon ? opening : CVxWallElement();
}

int CVxWallEditor::FindOutlineEdgeAt(const CVxWallElement& opening, const CVxPoint& point) const
{
    int edge = -1;
    if (const CVxWallHole* hole = GetHole(opening); hole && hole->Kind == EVxPartType::Polygon)
        hole->Polygon.FindEdgeAt(point, kOutlinePickDistance / GetZoom(), edge, false);
    return edge;
}

bool CVxWallEditor::OnMouseDown(EVxMouseButton button, EVxModifiers modifiers, double x, double y, bool& /*useDefault*/)
{
    if (m_dialogMode || IsDragging())
        return true;
    const CVxPoint point = ToPlan(x, y);
    m_menuSelection = {};
    m_polygonEnded = false;
    RemoveTemporaryParts(true);

    const bool left = button == EVxMouseButton::Left;
    const auto showFinishButton = [](EVxCommand tool) {
        GetAppHelper().ShowInteractionPanel(true, CVxAppDoc::GetInstance().GetCommandName(tool));
    };
    switch (m_tool) {
    case Tool::Select:
        return left ? PressToSelect(point) : button == EVxMouseButton::Right && ShowContextMenu(point);
    case Tool::DrawWallPolygon:
        // The press ends the segment where the rubber line shows it, Shift and snapping included.
        TrackNewWall(point, modifiers);
        showFinishButton(EVxCommand::NewWallPolygon);
        return true;
    case Tool::DrawPolygonalOpening:
        PressInOpeningPolygon(button, point);
        showFinishButton(EVxCommand::NewPolygonalFloorOpening);
        return true;
    case Tool::CalibrateImage:
        m_imageGrabbed = left && IsOverImage(point);
        m_pressPoint = point;
        return m_imageGrabbed || !left;
    default:
        // A second button while a wall or an opening is dragged out is the document's.
        if (left && IsWaitingForFirstPoint())
            BeginDrawing(point);
        return left && IsDrawing();
    }
}

bool CVxWallEditor::ShowContextMenu(const CVxPoint& point)
{
    m_touchSelection = {};
    m_menuSelection = FindElementForMenu(point);
    if (!m_menuSelection)
        return false;
    m_contextPoint = point;
    GetAppHelper().ShowEditingModeMenu();
    return true;
}

bool CVxWallEditor::PressToSelect(const CVxPoint& point)
{
    CVxWallElement element = FindElementToDrag(point);
    const bool onHandle = FindHandleAt(point);
    if (GetAppHelper().IsTouchMode()) {
        // A first tap selects. The finger then drags that element from anywhere, so as not to hide it.
        // A tap on nothing only takes the selection away, and is no press of the document's.
        if (!m_touchSelection || (onHandle && element != m_touchSelection)) {
            SelectByTouch(element);
            GetAppHelper().RepaintPlan();
            return true;
        }
        element = m_touchSelection;
    }

    if (const int edge = onHandle ? -1 : FindOutlineEdgeAt(element, point); edge >= 0) {
        BeginNewOpeningPointDrag(element.Index, edge, point);
        return true;
    }
    return BeginDrag(element, point);
}

bool CVxWallEditor::OnMouseMove(EVxModifiers modifiers, double x, double y, bool& /*useDefault*/)
{
    if (m_dialogMode)
        return false;
    const CVxPoint pointer = ToPlan(x, y);
    const bool held = GetAppHelper().IsKeyPressed(EVxKey::LeftMouseButton);
    if (IsCalibrating()) {
        m_imageGrabbed = m_imageGrabbed && held;
        if (m_imageGrabbed)
            DragImage(pointer);
        return m_imageGrabbed;
    }
    if (!IsDragging() && !IsDrawing()) {
        if (IsWaitingForFirstPoint())
            HoverBeforeDrawing(pointer);
        return false;
    }

    if (m_tool == Tool::DrawPolygonalOpening)
        TrackOpeningPolygon(pointer, modifiers);
    else if (m_tool == Tool::DrawWallPolygon || (held && m_tool == Tool::DrawWall))
        TrackNewWall(pointer, modifiers);
    else if (held && IsDragging())
        ContinueDrag(pointer, modifiers);
    else if (held)
        TrackOpeningRectangle(pointer);
    else
        MakeUpForLostRelease();
    return true;
}

void CVxWallEditor::MakeUpForLostRelease()
{
    if (IsDragging()) {
        AbandonDrag();
    } else {
        DropDrawing();
        RefreshView();
    }
}

bool CVxWallEditor::OnMouseUp(EVxMouseButton button, EVxModifiers /*modifiers*/, double /*x*/, double /*y*/)
{
    const bool endsPolygon = button == EVxMouseButton::Right && m_tool == Tool::DrawWallPolygon;
    if (m_dialogMode || (button != EVxMouseButton::Left && !endsPolygon))
        return false;
    if (IsDragging()) {
        const Drag drag = m_drag;
        FinishDrag();
        if (!drag.Moved && m_touchSelection) {
            SelectByTouch(FindElementToDrag(drag.Start));
            GetAppHelper().RepaintPlan();
        }
        return true;
    }
    if (IsDrawing() && m_tool != Tool::DrawPolygonalOpening) {
        FinishSegment(endsPolygon);
        return true;
    }
    return std::exchange(m_imageGrabbed, false);
}

bool CVxWallEditor::OnDoubleClick(double x, double y)
{
    if (m_dialogMode || IsCalibrating())
        return false;
    // The double click reaches the editor after its release has ended the polygon on the same point.
    if (std::exchange(m_polygonEnded, false))
        return true;
    if (m_tool == Tool::DrawWallPolygon) {
        m_polygonStarted = false;
        FinishSegment(true);
        m_polygonEnded = false;
        return true;
    }
    if (m_tool == Tool::DrawPolygonalOpening) {
        FinishOpeningPolygon();
        return true;
    }
    EndGesture();
    m_menuSelection = FindElementToOpen(ToPlan(x, y));
    SelectByTouch(m_menuSelection);
    const bool shown = ShowSelectedProperties();
    m_menuSelection = {};
    return shown;
}

EVxCursor CVxWallEditor::GetCursor(EVxModifiers /*modifiers*/, double x, double y)
{
    if (m_dialogMode)
        return EVxCursor::Default;
    const CVxPoint point = ToPlan(x, y);
    if (IsWaitingForFirstPoint() || IsDrawing())
        return EVxCursor::Place;
    if (IsCalibrating())
        return m_imageGrabbed || IsOverImage(point) ? EVxCursor::Move : EVxCursor::Default;
    if (const CVxWall* dragged = GetWall(m_drag.Element))
        return GetWallCursor(dragged->Angle);
    if (const CVxHandle* handle = FindHandleAt(point))
        return handle->GetCursor();
    if (IsDragging())
        return m_tool == Tool::DragOpeningPoint ? EVxCursor::Place : EVxCursor::Move;
    if (const CVxWall* wall = GetWall(FindWallNear(point)))
        return GetWallCursor(wall->Angle);
    if (const CVxWallElement opening = FindOpeningAt(point))
        return FindOutlineEdgeAt(opening, point) >= 0 ? EVxCursor::Place : EVxCursor::Move;
    return EVxCursor::Default;
}
