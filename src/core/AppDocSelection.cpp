#include "core/AppDoc.h"
#include "core/SelectedParts.h"
#include "foundation/system/AppHelperCallback.h"
#include "model/selection/HandleMetrics.h"

namespace {

/// Much cheaper than the test against the true shape, which few objects need.
[[nodiscard]] bool IsNearPoint(const CVxPart& part, int x, int y, double zoom, int tolerance)
{
    CVxIntRect reach = part.GetRedrawRect(0, 0, zoom);
    InflateIntRect(reach, tolerance, tolerance);
    return IntRectContains(reach, x, y);
}

[[nodiscard]] bool IsShown(const CVxPart& part, const CVxFloor& floor)
{
    return part.Used && floor.Layers.IsVisible(part.Layer);
}

/// The colour by which the user knows an object.
[[nodiscard]] uint32_t GetKeyColor(const CVxPart& part)
{
    const uint32_t fill = part.AppearFill.Main.Color;
    return part.IsOfKind(EVxPartKind::HasFill) && !IsColorOff(fill) ? fill : part.LineColor;
}

/// Its own inverse.
void FlipReversedAxes(double& x, double& y, const CVxUserAxes& axes, const CVxProject& project)
{
    if (axes.Horizontal < 0)
        x = project.Width - x;
    if (axes.Vertical < 0)
        y = project.Height - y;
}

void FinishSelecting(CVxAppDoc& doc, bool repaint)
{
    doc.OnSelectionChanged();
    if (repaint)
        GetAppHelper().RepaintPlan();
}

void ClearSelectedFlags(CVxFloor& floor)
{
    for (CVxPart& part : floor.Parts)
        part.Selected = false;
}

} // namespace

int CVxAppDoc::GetSelectedCount() const
{
    return Selection.SelectedCount;
}

int CVxAppDoc::GetFirstSelectedIndex() const
{
    const CVxPartSlots& parts = GetFloor().Parts;
    const auto first = std::find_if(parts.begin(), parts.end(), IsSelected);
    return first == parts.end() ? -1 : parts.IndexOf(&*first);
}

CVxPart* CVxAppDoc::GetMultiSelectionReference()
{
    const std::vector<CVxPart*> selected = GetSelectedParts(GetFloor().Parts);
    if (!GetCurrentPart() || selected.size() < 2)
        return nullptr;
    return *std::find_if(selected.begin(), selected.end() - 1,
                         [](const CVxPart* part) { return part->Type != EVxPartType::Label; });
}

int CVxAppDoc::FindPartAt(int x, int y, bool preferSelected) const
{
    const bool asRectangles = IsModeActive(EVxEditingMode::Side);
    const bool selectedWins = preferSelected && !GetAppHelper().IsTouchMode();
    const CVxFloor& floor = GetFloor();

    const int tolerance = 2 * CVxHandleMetrics::GetHandleSize();
    int found = -1;
    int bestLayer = -1;
    for (int index = floor.Parts.GetSlotCount() - 1; index >= 0; --index) {
        const CVxPart& part = floor.Parts[index];
        const bool preferred = selectedWins && part.Selected;
        if (!IsShown(part, floor) || (part.Layer <= bestLayer && !preferred))
            continue;
        if (!IsNearPoint(part, x, y, View.Zoom, tolerance) || !part.HitTest(x, y, View.Zoom, asRectangles))
            continue;
        if (preferred)
            return index;
        found = index;
        bestLayer = part.Layer;
    }
    return found;
}

CVxRect CVxAppDoc::GetSelectionBounds() const
{
    return GetBoundsOfParts(GetFloor().Parts, IsSelected);
}

void CVxAppDoc::PlanToUserCoords(double& x, double& y) const
{
    if (Project.UserCoord)
        GetFloor().LocalCoords.PlanToLocal(x, y);
    FlipReversedAxes(x, y, View.UserAxes, Project);
    x += View.UserOrigin.x;
    y += View.UserOrigin.y;
}

void CVxAppDoc::UserToPlanCoords(double& x, double& y) const
{
    x -= View.UserOrigin.x;
    y -= View.UserOrigin.y;
    FlipReversedAxes(x, y, View.UserAxes, Project);
    if (Project.UserCoord)
        GetFloor().LocalCoords.LocalToPlan(x, y);
}

void CVxAppDoc::SelectPart(int index, bool repaint)
{
    CVxPart* part = GetFloor().GetUsedPart(index);
    if (!part)
        return;
    const bool changed = index != SelectedIndex || !part->Selected;
    part->Selected = true;
    SelectedIndex = index;
    UndoStep.ArrowTarget = -1;
    FinishSelecting(*this, repaint && changed);
}

void CVxAppDoc::DeselectPart(int index, bool repaint)
{
    CVxPart* part = GetFloor().GetUsedPart(index);
    if (!part)
        return;
    part->Selected = false;
    if (index == SelectedIndex)
        SelectedIndex = GetFirstSelectedIndex();
    UndoStep.ArrowTarget = -1;
    FinishSelecting(*this, repaint);
}

void CVxAppDoc::SelectOnly(int index, bool repaint)
{
    CVxPart* part = GetFloor().GetUsedPart(index);
    const bool unchanged = part && part->Selected && index == SelectedIndex && GetSelectedCount() == 1;
    ClearSelectedFlags(GetFloor());
    if (part)
        part->Selected = true;
    SelectedIndex = part ? index : -1;
    UndoStep.ArrowTarget = -1;
    FinishSelecting(*this, repaint && !unchanged);
}

void CVxAppDoc::DeselectAll(bool refresh)
{
    if (SelectedIndex == -1 && GetSelectedCount() == 0)
        return;
    ClearSelectedFlags(GetFloor());
    SelectedIndex = -1;
    UndoStep.ArrowTarget = -1;
    if (refresh) {
        FinishSelecting(*this, true);
        return;
    }
    UpdateSelectionHandles();
    if (AppearanceTarget.IsObject())
        SetAppearanceTarget(EVxAppearanceTarget::None);
}

void CVxAppDoc::SelectAll()
{
    CVxFloor& floor = GetFloor();
    for (CVxPart& part : floor.Parts) {
        if (IsShown(part, floor) && !part.SnapsToWall) {
            part.Selected = true;
            SelectedIndex = floor.Parts.IndexOf(&part);
        }
    }
    FinishSelecting(*this, true);
}

void CVxAppDoc::SelectInRect(CVxIntRect band, bool partial, bool repaint)
{
    CVxFloor& floor = GetFloor();
    const CVxIntPoint start(band.left, band.top);
    NormalizeIntRect(band);
    if (band.Width() <= 1 && band.Height() <= 1) {
        const int clicked = FindPartAt(start.x, start.y);
        if (clicked != -1 && floor.Parts[clicked].Selected)
            DeselectPart(clicked, true);
        else
            SelectPart(clicked, true);
        return;
    }

    const bool touchingCounts = partial || GetAppHelper().IsTouchMode();
    for (CVxPart& part : floor.Parts) {
        if (!IsShown(part, floor))
            continue;
        const CVxIntRect rect = part.GetScreenRect(0, 0, View.Zoom);
        CVxIntRect overlap;
        if (IntersectIntRect(overlap, rect, band) && (touchingCounts || overlap == rect)) {
            part.Selected = true;
            SelectedIndex = floor.Parts.IndexOf(&part);
        }
    }
    FinishSelecting(*this, repaint);
}

void CVxAppDoc::SelectSameColor()
{
    if (Gesture.Mode != EVxMouseMode::None || !GetCurrentPart())
        return;
    const uint32_t color = GetKeyColor(*GetCurrentPart());
    CVxFloor& floor = GetFloor();
    for (CVxPart& part : floor.Parts) {
        if (IsShown(part, floor) && GetKeyColor(part) == color)
            part.Selected = true;
    }
    FinishSelecting(*this, true);
}

void CVxAppDoc::OnSelectionChanged()
{
    UpdateSelectionHandles();
    Selection.HighlightedHandle = -1;
    GetAppHelper().UpdateAllCommands();
    SetAppearanceTarget(EVxAppearanceTarget::Fill, SelectedIndex);
}

void CVxAppDoc::UpdateSelectionHandles()
{
    Selection.UpdateHandles(GetFloor(), View.Zoom);
}

void CVxAppDoc::SetCopyPropertiesMode(bool start, bool severalTargets)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    if (!start) {
        Gesture.Mode = EVxMouseMode::None;
        helper.ShowInteractionPanel(false, {});
    } else if (GetSelectedCount() > 0 && GetCurrentPart()) {
        FinishGesture();
        Gesture.CopyPropertiesSource = *GetCurrentPart();
        Gesture.Mode = severalTargets ? EVxMouseMode::CopyPropertiesToSeveral : EVxMouseMode::CopyPropertiesOnce;
        if (severalTargets)
            helper.ShowInteractionPanel(true, GetCommandName(EVxCommand::CopyProperties));
    }

    if (helper.IsTouchMode())
        helper.UpdateObjectToolbar();
    else
        helper.UpdateEditCommands();
    helper.RefreshCursor();
}

void CVxAppDoc::CancelCurrentMode(bool forAnotherAction)
{
    FinishGesture();
    if (Gesture.IsCopyingProperties())
        SetCopyPropertiesMode(false);
    Gesture.Mode = EVxMouseMode::None;

    if (std::exchange(Gesture.SelectMore, false))
        GetAppHelper().ShowInteractionPanel(false, {});
    else if (ActiveEditor)
        ActiveEditor->CancelAction(forAnotherAction);
}
