#pragma once

#include "editors/SideView.h"
#include "editors/SpecialEditor.h"

/// The editing mode that shows the selected objects as an elevation, which the document's own tools then edit.
///
/// The current floor holds converted copies, each linked to its source in the saved project by its `AppTag`. The link
/// is negative for an object on a wall, which is shown but never written back.
class CVxSideEditor final : public IVxSpecialEditor {
public:
    static constexpr EVxEditingMode kMode = EVxEditingMode::Side;

    /// Deselects what cannot be seen from the side. False, after a message, when that leaves nothing.
    bool Start(EVxViewSide side);

    /// These two convert every object of the floor. A dialog that shows plan values converts from the view and back
    /// with `keepOffset`, which leaves out the shift that puts the leftmost object at x = 0.
    void ConvertToSideView(bool keepOffset);
    void ConvertFromSideView(bool keepOffset);
    /// These two convert one object, without that shift.
    void PartToSideView(CVxPart& part) const { ::PartToSideView(part, m_frame); }
    void PartToPlan(CVxPart& part) const override { PartFromSideView(part, m_frame); }
    /// Gives a complex object of the view the members that it has on the plan, in its present colours.
    void RestoreGroupParts(CVxPart& part) const;

    [[nodiscard]] CVxString GetName() const override;
    [[nodiscard]] bool IsCommandEnabled(EVxCommand command) const override;
    bool OnKeyDown(EVxKey key, EVxModifiers modifiers) override;
    [[nodiscard]] EVxViewSide GetViewSide() const override { return m_frame.Side; }
    bool PrepareFloorChange() override { return false; }
    bool End(bool discard) override;

private:
    void MoveLeftmostToZero();
    /// `extent` is that of the objects on the plan, and `top` the highest of their tops.
    void FitPlanToView(const CVxRect& extent, double top);
    void WriteBack();

    CVxSideViewFrame m_frame;
    double m_sideOffset = 0;
};

/// Whether the selection of the current floor holds an object that is worth an elevation.
[[nodiscard]] bool CanEditSelectionFromSide();
