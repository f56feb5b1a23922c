#include "editors/TerrainEditor.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"

namespace {

[[nodiscard]] CVxViewState& GetView()
{
    return CVxAppDoc::GetInstance().View;
}

/// Shift or Ctrl, each on its own.
[[nodiscard]] bool TogglesSelection(EVxModifiers modifiers)
{
    return modifiers == EVxModifiers(EVxModifier::Shift) || modifiers == EVxModifiers(EVxModifier::Control);
}

} // namespace

int CVxTerrainEditor::HitTestPoint(const CVxPoint& pixel) const
{
    const double distance = GetMarkerPickDistance();
    for (int index = 0; index < GetPointCount(); ++index) {
        if (IsWithinSquare(pixel, GetPoints()[index].GetPlanPoint() * GetView().Zoom, distance))
            return index;
    }
    return -1;
}

EVxCursor CVxTerrainEditor::GetCursor(EVxModifiers /*modifiers*/, double x, double y)
{
    if (m_state == State::AddArmed)
        return EVxCursor::Place;
    return m_state == State::Moving || HitTestPoint(CanvasToPixel(x, y)) != -1 ? EVxCursor::Move : EVxCursor::Arrow;
}

bool CVxTerrainEditor::OnMouseDown(EVxMouseButton button, EVxModifiers modifiers, double x, double y, bool& useDefault)
{
    useDefault = false;
    EndGesture();
    IVxAppHelperCallback& helper = GetAppHelper();
    const CVxPoint pixel = CanvasToPixel(x, y);
    if (helper.IsTouchGestureActive() && m_selection.empty())
        return false;
    const int hit = helper.IsTouchGestureActive() ? m_selection.front() : HitTestPoint(pixel);

    if (button == EVxMouseButton::Right) {
        SelectPoint(hit, false);
        if (!m_selection.empty())
            helper.ShowEditingModeMenu();
        return true;
    }
    if (button != EVxMouseButton::Left)
        return false;

    if (m_state == State::AddArmed) {
        if (!CVxAppDoc::GetInstance().IsInsidePlanArea(x, y))
            return false;
        PlacePoint(pixel);
    } else if (hit != -1) {
        PressOnPoint(hit, pixel, TogglesSelection(modifiers));
    } else if (helper.IsTouchMode()) {
        SetSelection({});
        return false;
    } else {
        m_state = State::RubberBand;
        m_drag = {pixel, pixel / GetView().Zoom};
    }
    return true;
}

void CVxTerrainEditor::PlacePoint(const CVxPoint& pixel)
{
    SetModified(true);
    m_drag = {pixel, pixel / GetView().Zoom, true};
    GetPoints().emplace_back(m_drag.StartPosition, 0);
    m_hotPoint = GetPointCount() - 1;
    m_state = State::Placing;
    SetSelection({m_hotPoint});
}

void CVxTerrainEditor::PressOnPoint(int index, const CVxPoint& pixel, bool toggle)
{
    const bool wasSelected = IsSelected(index);
    if (wasSelected && toggle)
        DeselectPoint(index);
    else
        SelectPoint(index, toggle);
    if (m_selection.empty() || !(wasSelected || CVxOptions::GetInstance()->MoveNonSelected))
        return;
    m_hotPoint = IsSelected(index) ? index : m_selection.front();
    m_state = State::Moving;
    m_drag = {pixel, GetPoints()[m_hotPoint].GetPlanPoint()};
}

bool CVxTerrainEditor::OnMouseMove(EVxModifiers modifiers, double x, double y, bool& /*useDefault*/)
{
    if (m_state == State::Idle || m_state == State::AddArmed)
        return false;
    if (!IsLeftButtonHeld())
        OnMouseUp(EVxMouseButton::Left, modifiers, x, y);
    else if (m_state == State::RubberBand)
        StretchBand(CanvasToPixel(x, y));
    else
        DragTo(CanvasToPixel(x, y));
    return true;
}

void CVxTerrainEditor::StretchBand(const CVxPoint& pixel)
{
    constexpr int kMargin = 10;
    CVxOverlay& band = GetView().Overlay;
    const CVxPoint before = std::exchange(m_drag.Started, true) ? band.To : m_drag.StartPosition;
    band = {EVxOverlayKind::Rectangle, m_drag.StartPosition, pixel / GetView().Zoom};
    RepaintAround({band.From, before, band.To}, kMargin);
}

void CVxTerrainEditor::SelectInBand(bool add)
{
    if (!add)
        m_selection.clear();
    const CVxRect band(GetView().Overlay.From, GetView().Overlay.To);
    for (int index = 0; m_drag.Started && index < GetPointCount(); ++index) {
        if (band.Contains(GetPoints()[index].GetPlanPoint()) && !IsSelected(index))
            m_selection.push_back(index);
    }
    ShowSelectionChange();
}

void CVxTerrainEditor::DragTo(const CVxPoint& pixel)
{
    constexpr int kRoomForHeights = 100;
    if (!m_drag.Started && !m_drag.IsBeyondThreshold(pixel))
        return;
    if (!std::exchange(m_drag.Started, true))
        SetModified(true);

    const CVxPoint shift = m_drag.GetTarget(pixel) - GetPoints()[m_hotPoint].GetPlanPoint();
    std::vector<CVxPoint> changed;
    for (const int index : m_selection) {
        CVxPoint3D& point = GetPoints()[index];
        changed.push_back(point.GetPlanPoint());
        point.Offset(shift.x, shift.y, 0);
        m_project->RoundCoords(point.x, point.y, EVxRoundKind::Position);
        changed.push_back(point.GetPlanPoint());
    }
    RepaintAround(changed, kRoomForHeights);
}

void CVxTerrainEditor::EndGesture()
{
    if (m_state == State::RubberBand)
        GetView().Overlay.Kind = EVxOverlayKind::None;
    else if (m_state == State::Placing)
        GetAppHelper().SetCurrentTool(EVxCommand::SelectionTool);
    if (m_state != State::AddArmed)
        m_state = State::Idle;
}

bool CVxTerrainEditor::OnMouseUp(EVxMouseButton /*button*/, EVxModifiers modifiers, double /*x*/, double /*y*/)
{
    const State ended = m_state;
    EndGesture();
    if (ended == State::AddArmed)
        OnCommand(EVxCommand::SelectionTool);
    else if (ended == State::Placing)
        ShowProperties();
    else if (ended == State::RubberBand)
        SelectInBand(TogglesSelection(modifiers));
    return true;
}

bool CVxTerrainEditor::OnDoubleClick(double /*x*/, double /*y*/)
{
    ShowProperties();
    return true;
}
