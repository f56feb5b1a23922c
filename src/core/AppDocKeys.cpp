#include "core/AppDoc.h"

#include <algorithm>

namespace {

constexpr double kLargeArrowStep = 5;

struct ArrowKey {
    EVxKey Key;
    CVxPoint Direction;
    EVxAlignment Alignment; ///< With Alt.
};

constexpr ArrowKey kArrowKeys[] = {
    {EVxKey::Left, {-1, 0}, EVxAlignment::Left},
    {EVxKey::Right, {1, 0}, EVxAlignment::Right},
    {EVxKey::Up, {0, -1}, EVxAlignment::Top},
    {EVxKey::Down, {0, 1}, EVxAlignment::Bottom},
};

/// In plan units. Ctrl counts in pixels; otherwise a unit too small to be seen gives way to one pixel at 100 %.
[[nodiscard]] double GetArrowStep(const CVxProject& project, const CVxViewState& view, EVxModifiers modifiers)
{
    const double step = modifiers.testFlag(EVxModifier::Shift) ? kLargeArrowStep : 1;
    if (modifiers.testFlag(EVxModifier::Control))
        return std::max(step / view.DisplayedScale, project.SubUnitMoves ? 0.0 : 1.0);
    return project.BaseZoom < 1 && project.BaseZoom >= view.Zoom ? step / project.BaseZoom : step;
}

} // namespace

void CVxAppDoc::OnArrowKey(EVxKey key, EVxModifiers modifiers)
{
    if (ActiveEditor && ActiveEditor->OnArrowKey(key, modifiers))
        return;
    const auto arrow =
        std::find_if(std::begin(kArrowKeys), std::end(kArrowKeys), [key](const ArrowKey& a) { return a.Key == key; });
    if (!GetCurrentPart() || arrow == std::end(kArrowKeys))
        return;
    if (modifiers.testFlag(EVxModifier::Alt)) {
        AlignSelection(arrow->Alignment);
        return;
    }

    // Repeated moves of one object make one undo step, unless the project was saved in between.
    if (UndoStep.ArrowTarget != SelectedIndex || (!ActiveEditor && !Project.IsModified())) {
        SetModified(true, EVxStepChanges::ObjectsOnly);
        UndoStep.ArrowTarget = SelectedIndex;
    }
    CVxPoint offset = arrow->Direction * GetArrowStep(Project, View, modifiers);
    Project.RoundPoint(offset, EVxRoundKind::Position);
    CVxIntRect dirty;
    GetPartScreenRect(&dirty, GetCurrentPart(), true);
    OffsetSelectedParts(offset.x, offset.y, &dirty);
    GetAppHelper().RefreshObjectListing();
    GetAppHelper().RepaintPlan(&dirty);
}

void CVxAppDoc::OnEscapeKey()
{
    if (Gesture.IsMeasuring()) {
        View.Overlay.Kind = EVxOverlayKind::None;
        GetAppHelper().SetMeasurementMode(false);
    } else if (Gesture.Mode == EVxMouseMode::Placing) {
        if (GetCurrentPart())
            RemoveSelection();
        FinishGesture();
    } else if (Gesture.IsCopyingProperties()) {
        SetCopyPropertiesMode(false, false);
    } else if (Gesture.DraggedIndex != -1) {
        if (Gesture.Mode == EVxMouseMode::None && Gesture.DragMoved) {
            FinishGesture();
            TakeBackLastStep();
        }
    } else if (GetCurrentPart()) {
        DeselectAll(true);
    } else if (AppearanceTarget.Kind != EVxAppearanceTarget::None) {
        SetAppearanceTarget(EVxAppearanceTarget::None);
    }
}
