#include "core/AppDoc.h"
#include "core/MouseInput.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"

namespace {

/// One press of a button. Each step answers whether it has used the press.
class Press {
public:
    Press(CVxAppDoc& doc, EVxMouseButton button, EVxModifiers modifiers, const CVxPoint& canvasPoint)
        : m_doc(doc),
          m_button(button),
          m_modifiers(modifiers),
          m_canvasPoint(canvasPoint),
          m_point(canvasPoint - doc.View.GetOrigin())
    {}

    bool Handle()
    {
        if (m_gesture.Mode == EVxMouseMode::Placing)
            return true;
        if (m_gesture.DragMoved)
            m_doc.FinishGesture(); // A second button in mid-drag.
        m_gesture.DragMoved = false;

        if (TogglePanning())
            return true;
        if (m_gesture.Mode == EVxMouseMode::MeasurementArmed)
            return StartMeasurement();
        if (m_gesture.Mode == EVxMouseMode::Measuring)
            return FinishMeasurement();
        if (m_gesture.IsCopyingProperties())
            return CopyProperties();

        if (m_doc.ActiveEditor) {
            bool useDefault = true;
            const bool used =
                m_doc.ActiveEditor->OnMouseDown(m_button, m_modifiers, m_canvasPoint.x, m_canvasPoint.y, useDefault);
            if (used || !useDefault) {
                m_doc.DeselectAll(true);
                return used;
            }
        }
        return PressOnPlan();
    }

    /// Cleared when the press has opened or finished something, so that no release is to be waited for.
    bool GrabsMouse = true;

private:
    [[nodiscard]] bool IsLeft() const { return m_button == EVxMouseButton::Left; }
    void FollowPointer() { m_doc.OnMouseMove(m_modifiers, m_canvasPoint.x, m_canvasPoint.y); }

    /// Any button ends panning; only the middle one is used up by that.
    bool TogglePanning()
    {
        const bool middle = m_button == EVxMouseButton::Middle;
        if (m_gesture.Mode == EVxMouseMode::Panning) {
            m_gesture.Mode = EVxMouseMode::None;
            m_helper.RepaintPlan();
        } else if (middle && m_gesture.Mode == EVxMouseMode::None &&
                   (m_helper.IsScrollBarVisible(true) || m_helper.IsScrollBarVisible(false))) {
            m_gesture.Mode = EVxMouseMode::Panning;
        }
        return middle;
    }

    bool StartMeasurement()
    {
        m_gesture.Mode = EVxMouseMode::Measuring;
        m_gesture.MouseDown = m_gesture.DragAnchor = m_canvasPoint;
        FollowPointer();
        return true;
    }

    bool FinishMeasurement()
    {
        FollowPointer();
        m_doc.View.Overlay.Kind = EVxOverlayKind::None;
        m_helper.SetMeasurementMode(false);
        if (!IsLeft() || m_gesture.MeasuredLength < 0)
            return false;
        m_doc.AddMeasuredLine();
        return true;
    }

    bool CopyProperties()
    {
        if (const int index = FindPartUnder(m_doc, m_point); index != -1)
            m_doc.CopyPropertiesToPart(index);
        if (m_gesture.Mode == EVxMouseMode::CopyPropertiesOnce)
            m_doc.SetCopyPropertiesMode(false, false);
        GrabsMouse = false;
        return true;
    }

    bool PressOnPlan()
    {
        m_gesture.MouseDown = m_point;
        if (IsLeft() && !m_gesture.SelectMore && PressOnHandle())
            return true;
        if (IsLeft() && m_modifiers.testFlag(EVxModifier::Control))
            return StartRubberBand(EVxMouseMode::RubberBandAdding);

        const int index = m_helper.IsTouchGestureActive() ? m_doc.SelectedIndex : FindPartUnder(m_doc, m_point);
        const CVxPart* part = m_doc.GetFloor().GetUsedPart(index);
        if (!part)
            return PressOnBackground();
        if (!IsOnlyShown(m_doc, *part))
            PressOnPart(index);
        return true;
    }

    /// A finger first taps a handle to choose it, and then drags it by a gesture anywhere on the plan.
    bool PressOnHandle()
    {
        CVxPartSelection& selection = m_doc.Selection;
        if (m_helper.IsTouchGestureActive()) {
            if (!selection.GetHandle(selection.HighlightedHandle))
                return false;
            selection.SetActiveHandleIndex(selection.HighlightedHandle);
            return StartHandleDrag();
        }

        const bool hit = selection.HitTestHandles(m_point.x, m_point.y) != CVxSelectionHolder::kNoHit;
        if (!m_helper.IsTouchMode())
            return hit && StartHandleDrag();
        if (hit || selection.HighlightedHandle != -1) {
            selection.HighlightedHandle = hit ? selection.GetActiveHandleIndex() : -1;
            m_helper.RepaintPlan();
        }
        return hit;
    }

    bool StartHandleDrag()
    {
        m_doc.Selection.BeginDrag(m_point.x, m_point.y);
        m_gesture.Mode = EVxMouseMode::HandleDrag;
        m_helper.RepaintStatusBar();
        return true;
    }

    bool StartRubberBand(EVxMouseMode mode)
    {
        m_gesture.Mode = mode;
        m_gesture.DragAnchor = m_point;
        FollowPointer();
        return true;
    }

    bool PressOnBackground()
    {
        m_doc.DeselectAll(true);
        if (IsLeft())
            return (!m_helper.IsTouchMode() || m_gesture.SelectMore) && StartRubberBand(EVxMouseMode::RubberBand);
        if (!m_doc.IsModeActive(EVxEditingMode::Side) && !m_doc.IsModeActive(EVxEditingMode::Wall))
            m_helper.ShowContextMenu(-1);
        return false;
    }

    void PressOnPart(int index)
    {
        CVxPartSlots& parts = m_doc.GetFloor().Parts;
        const bool extend = ExtendsSelection(m_modifiers);
        if (extend && parts[index].Selected) {
            m_doc.DeselectPart(index, true);
            return;
        }
        // A selected object stays within reach under the ones that cover it.
        if (!extend && !parts[index].Selected && m_doc.GetCurrentPart() && !m_helper.IsTouchMode())
            index = FindPartUnder(m_doc, m_point, true);

        const bool wasSelected = parts[index].Selected;
        CVxPart* cell = IsLeft() ? FindEditableCell(parts[index], m_point) : nullptr;
        if (extend)
            m_doc.SelectPart(index, true);
        else if (!wasSelected)
            m_doc.SelectOnly(index, true);

        if (!IsLeft()) {
            m_helper.ShowContextMenu(index);
        } else if (cell) {
            m_doc.ShowPartProperties(cell);
            GrabsMouse = false;
        } else if (!IsPinned(parts[index]) && (wasSelected || CVxOptions::GetInstance()->MoveNonSelected)) {
            StartPartDrag(index, parts[index]);
        }
    }

    void StartPartDrag(int index, const CVxPart& part)
    {
        m_gesture.DraggedIndex = index;
        m_gesture.DragAnchor = m_point - CVxPoint(part.PosX, part.PosY) * m_doc.View.Zoom;
        m_helper.SetStatusText(Localize("Messages", 118, "Use Shift to move object only horizontally or vertically."));
    }

    CVxAppDoc& m_doc;
    CVxGestureState& m_gesture = m_doc.Gesture;
    IVxAppHelperCallback& m_helper = GetAppHelper();
    const EVxMouseButton m_button;
    const EVxModifiers m_modifiers;
    const CVxPoint m_canvasPoint;
    const CVxPoint m_point; ///< In plan-origin pixels.
};

} // namespace

bool CVxAppDoc::OnMouseDown(EVxMouseButton button, EVxModifiers modifiers, double x, double y, bool* grab)
{
    const CVxPoint canvasPoint = PrepareMouseEvent(*this, button, modifiers, x, y);
    Press press(*this, button, modifiers, canvasPoint);
    const bool used = press.Handle();
    if (grab)
        *grab = press.GrabsMouse;
    return used;
}
