#include "core/AppDoc.h"
#include "core/MouseInput.h"
#include "model/parts/PartTexts.h"

namespace {

/// In pixels: how far an object must be pulled before it follows.
constexpr double kDragThreshold = 6;
/// In square pixels.
constexpr double kRubberBandThreshold = 6;
/// In pixels: released farther than this from its first point, a measurement was dragged and is complete.
constexpr double kMeasurementDragDistance = 30;

[[nodiscard]] CVxIntRect BandBetween(const CVxPoint& from, const CVxPoint& to)
{
    return {ClampToInt(from.x), ClampToInt(from.y), ClampToInt(to.x), ClampToInt(to.y)};
}

void StretchRubberBand(CVxAppDoc& doc, const CVxPoint& point)
{
    doc.Gesture.DragMoved |= point.SquaredDistanceTo(doc.Gesture.MouseDown) > kRubberBandThreshold;
    if (doc.Gesture.DragMoved)
        doc.UpdateRubberBand(ClampToInt(point.x), ClampToInt(point.y));
}

void DragHandle(CVxAppDoc& doc, const CVxPoint& point, EVxModifiers modifiers)
{
    doc.Gesture.DragMoved = true;
    doc.SetModified(false, EVxStepChanges::ObjectsOnly);
    CVxIntRect dirty;
    if (doc.Selection.DragActiveHandle(doc.GetFloor(), point.x, point.y, doc.View.Zoom, modifiers, &dirty)) {
        OffsetIntRect(dirty, doc.View.Margins.Left, doc.View.Margins.Top);
        GetAppHelper().RepaintPlan(&dirty);
    }
}

[[nodiscard]] CVxPoint HoldToOneAxis(const CVxPoint& point, const CVxPoint& start)
{
    const bool upright = std::abs(point.y - start.y) > std::abs(point.x - start.x);
    return upright ? CVxPoint(start.x, point.y) : CVxPoint(point.x, start.y);
}

/// The rest of the selection moves along with the dragged object.
void DragPart(CVxAppDoc& doc, const CVxPart& part, CVxPoint point, EVxModifiers modifiers)
{
    CVxGestureState& gesture = doc.Gesture;
    if (modifiers.testFlag(EVxModifier::Shift))
        point = HoldToOneAxis(point, gesture.MouseDown);
    CVxPoint target = (point - gesture.DragAnchor) / doc.View.Zoom;
    doc.Project.RoundPoint(target, EVxRoundKind::Position);
    CVxPoint offset = target - CVxPoint(part.PosX, part.PosY);
    if (offset.IsZero() || (!gesture.DragMoved && offset.Length() * doc.View.Zoom <= kDragThreshold))
        return;

    CVxIntRect dirty;
    doc.GetPartScreenRect(&dirty, &part, true);
    if (!std::exchange(gesture.DragMoved, true))
        GetAppHelper().OnDragStarted(CVxRect(dirty));
    doc.SetModified(false, EVxStepChanges::ObjectsOnly);
    if (!modifiers.testFlag(EVxModifier::Alt))
        doc.SnapOffsetToRoomWalls(offset.x, offset.y);
    doc.OffsetSelectedParts(offset.x, offset.y, &dirty);
    doc.UpdateWallDistanceLines(&dirty);
    GetAppHelper().RepaintPlan(&dirty);
}

[[nodiscard]] CVxString DescribePart(const CVxAppDoc& doc, int index)
{
    const CVxFloor& floor = doc.GetFloor();
    const CVxPart* part = floor.GetUsedPart(index);
    if (!part || doc.Gesture.DraggedIndex != -1)
        return {};
    if (!doc.IsModeActive(EVxEditingMode::Side))
        return FormatPartTooltip(*part, &floor.Layers);
    CVxPart onPlan = *part;
    doc.ActiveEditor->PartToPlan(onPlan);
    return FormatPartTooltip(onPlan, &floor.Layers);
}

void FinishRubberBand(CVxAppDoc& doc, const CVxPoint& point)
{
    const bool adding = std::exchange(doc.Gesture.Mode, EVxMouseMode::None) == EVxMouseMode::RubberBandAdding;
    const bool moved = std::exchange(doc.Gesture.DragMoved, false);
    doc.View.Overlay.Kind = EVxOverlayKind::None;

    if (adding || moved) {
        const CVxIntRect band = BandBetween(doc.Gesture.MouseDown, point);
        if (!doc.ActiveEditor || !doc.ActiveEditor->OnSelectionRect(band)) {
            if (!adding)
                doc.DeselectAll(false);
            doc.SelectInRect(band, !adding, false);
        }
        GetAppHelper().RepaintPlan();
    } else if (!doc.IsModeActive(EVxEditingMode::PageLayout)) {
        const int room = doc.RoomModel.FindRoomAt(doc.Gesture.MouseDown / doc.View.Zoom);
        doc.SetAppearanceTarget(room == -1 ? EVxAppearanceTarget::None : EVxAppearanceTarget::RoomFloor, room);
    }
}

[[nodiscard]] EVxCursor GetPanningCursor()
{
    if (!GetAppHelper().IsScrollBarVisible(true))
        return EVxCursor::ResizeVertical;
    return GetAppHelper().IsScrollBarVisible(false) ? EVxCursor::Move : EVxCursor::ResizeHorizontal;
}

/// Empty when the cursor depends on the object under it.
std::optional<EVxCursor> GetModeCursor(CVxAppDoc& doc, EVxModifiers modifiers, const CVxPoint& canvasPoint)
{
    const CVxGestureState& gesture = doc.Gesture;
    const CVxPoint point = canvasPoint - doc.View.GetOrigin();
    if (gesture.Mode == EVxMouseMode::Placing || gesture.IsMeasuring())
        return EVxCursor::Place;
    if (gesture.Mode == EVxMouseMode::HandleDrag)
        return doc.Selection.HitTestHandles(point.x, point.y);
    if (gesture.Mode == EVxMouseMode::Panning)
        return GetPanningCursor();
    if (doc.ActiveEditor) {
        const EVxCursor cursor = doc.ActiveEditor->GetCursor(modifiers, canvasPoint.x, canvasPoint.y);
        if (cursor != EVxCursor::Default)
            return cursor;
    }
    if (gesture.Mode == EVxMouseMode::RubberBandAdding || modifiers.testFlag(EVxModifier::Control))
        return doc.GetCurrentPart() ? EVxCursor::SelectMore : EVxCursor::Select;
    if (gesture.IsCopyingProperties())
        return EVxCursor::CopyProperties;
    if (const EVxCursor cursor = doc.Selection.HitTestHandles(point.x, point.y); cursor != CVxSelectionHolder::kNoHit)
        return cursor;
    return {};
}

} // namespace

bool CVxAppDoc::OnMouseMove(EVxModifiers modifiers, double x, double y)
{
    if (!Ready)
        return false;
    const CVxPoint canvasPoint = PrepareMouseEvent(*this, EVxMouseButton::Left, modifiers, x, y);
    const CVxIntPoint pixel(ClampToInt(canvasPoint.x), ClampToInt(canvasPoint.y));
    if (Gesture.Mode == EVxMouseMode::Measuring)
        UpdateMeasurement(modifiers, pixel.x, pixel.y);
    if (Gesture.Mode == EVxMouseMode::Panning)
        return true;

    IVxAppHelperCallback& helper = GetAppHelper();
    const CVxPoint point = canvasPoint - View.GetOrigin();
    const bool leftDown = helper.IsKeyPressed(EVxKey::LeftMouseButton);
    const auto makeUpForLostRelease = [&] { OnMouseUp(EVxMouseButton::Left, modifiers, canvasPoint.x, canvasPoint.y); };

    bool used = Gesture.IsRubberBand() || Gesture.Mode == EVxMouseMode::HandleDrag;
    if (used && !leftDown)
        makeUpForLostRelease();
    else if (Gesture.IsRubberBand())
        StretchRubberBand(*this, point);
    else if (Gesture.Mode == EVxMouseMode::HandleDrag)
        DragHandle(*this, point, modifiers);

    bool showToolTip = true;
    if (ActiveEditor)
        used = ActiveEditor->OnMouseMove(modifiers, canvasPoint.x, canvasPoint.y, showToolTip);

    if (Gesture.DraggedIndex != -1) {
        const CVxPart* dragged = GetDraggedPart();
        if (dragged && (leftDown || Gesture.Mode == EVxMouseMode::Placing))
            DragPart(*this, *dragged, point, modifiers);
        else
            makeUpForLostRelease();
        used = true;
    }

    if (!helper.IsTouchMode()) {
        helper.RepaintStatusBar();
        const int hovered = UpdateCursor(modifiers, pixel.x, pixel.y);
        if (showToolTip)
            helper.ShowToolTip(DescribePart(*this, hovered));
    }
    return used;
}

bool CVxAppDoc::OnMouseUp(EVxMouseButton button, EVxModifiers modifiers, double x, double y)
{
    const CVxPoint canvasPoint = PrepareMouseEvent(*this, button, modifiers, x, y);
    if (Gesture.IsRubberBand()) {
        FinishRubberBand(*this, canvasPoint - View.GetOrigin());
        return true;
    }

    // A plain click on one of several selected objects picks it out.
    if (GetDraggedPart() && !Gesture.DragMoved && !ExtendsSelection(modifiers) && GetSelectedCount() != 1)
        SelectOnly(Gesture.DraggedIndex, true);

    IVxAppHelperCallback& helper = GetAppHelper();
    const bool handleDragged = Gesture.Mode == EVxMouseMode::HandleDrag;
    const bool moved = Gesture.DragMoved;
    FinishGesture();
    if (moved || handleDragged)
        helper.RefreshObjectListing();
    if (handleDragged) {
        UpdateSelectionHandles();
        helper.RepaintStatusBar();
        helper.RepaintPlan();
        return true;
    }

    if (Gesture.Mode == EVxMouseMode::Measuring) {
        View.Overlay.Kind = EVxOverlayKind::None;
        if (canvasPoint.DistanceTo(Gesture.MouseDown) > kMeasurementDragDistance)
            OnMouseDown(button, modifiers, canvasPoint.x, canvasPoint.y);
        return true;
    }
    return !ActiveEditor || ActiveEditor->OnMouseUp(button, modifiers, canvasPoint.x, canvasPoint.y);
}

bool CVxAppDoc::OnDoubleClick(double x, double y)
{
    if (Gesture.Mode != EVxMouseMode::None)
        return false;
    if (ActiveEditor && ActiveEditor->OnDoubleClick(x, y))
        return true;
    CVxPart* part = GetFloor().GetUsedPart(FindPartUnder(*this, CVxPoint(x, y) - View.GetOrigin(), true));
    if (!part || IsOnlyShown(*this, *part))
        return false;
    ShowPartProperties(part);
    return true;
}

int CVxAppDoc::UpdateCursor(EVxModifiers modifiers, double x, double y)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    if (const std::optional<EVxCursor> cursor = GetModeCursor(*this, modifiers, {x, y})) {
        helper.SetCursor(*cursor);
        return -1;
    }

    const CVxPoint point = CVxPoint(x, y) - View.GetOrigin();
    const int index = GetDraggedPart() ? Gesture.DraggedIndex : FindPartUnder(*this, point);
    CVxPart* part = GetFloor().GetUsedPart(index);
    if (!part || IsOnlyShown(*this, *part)) {
        helper.SetCursor(EVxCursor::Default);
        return -1;
    }
    helper.SetCursor(FindEditableCell(*part, point) ? EVxCursor::Text
                     : IsPinned(*part)              ? EVxCursor::Locked
                                                    : EVxCursor::Move);
    return index;
}

void CVxAppDoc::UpdateRubberBand(int x, int y)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    CVxRect before = CVxRect(Gesture.MouseDown, Gesture.DragAnchor) + View.GetOrigin();
    Gesture.DragAnchor = CVxPoint(x, y);
    CVxRect after = CVxRect(Gesture.MouseDown, Gesture.DragAnchor) + View.GetOrigin();

    const bool drawnDirectly = helper.DrawTrackingRect(before);
    helper.DrawTrackingRect(after);
    if (drawnDirectly)
        return;

    View.Overlay = {EVxOverlayKind::Rectangle, Gesture.MouseDown / View.Zoom, Gesture.DragAnchor / View.Zoom};
    before.Normalize();
    after.Normalize();
    CVxIntRect dirty;
    UnionIntRect(dirty, before.GetIntRect(), after.GetIntRect());
    helper.RepaintPlan(&dirty);
}

bool CVxAppDoc::RoundToDisplayScale(double& x, double& y) const
{
    if (!GetAppHelper().IsTouchMode())
        return false;
    const double factor = View.DisplayedScale / View.Zoom;
    x = RoundToInt(factor * x) / factor;
    y = RoundToInt(factor * y) / factor;
    return true;
}

bool CVxAppDoc::IsInsidePlanArea(double x, double y) const
{
    const CVxSpaceAround& space = Project.SpaceAround;
    const CVxRect area(-space.Left, -space.Top, Project.Width + space.Right, Project.Height + space.Bottom);
    return area.Contains(View.CanvasToPlan({x, y}));
}
