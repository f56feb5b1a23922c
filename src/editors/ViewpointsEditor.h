#pragma once

#include "editors/EditorInput.h"
#include "editors/SpecialEditor.h"

/// The editing mode of the 3D set-up: shows the saved viewpoints as cameras on the plan, joined in their order, and
/// lets the user add, move, turn, reorder and delete them. An index outside the list is ignored.
class CVxViewpointsEditor final : public IVxSpecialEditor {
public:
    static constexpr EVxEditingMode kMode = EVxEditingMode::Viewpoints;

    CVxViewpointsEditor() : IVxSpecialEditor(false) {}

    bool Start();
    /// Goes to the viewpoint's floor; -1 selects none.
    void SelectViewpoint(int index);
    /// Selects it too. One at (0, 0) goes to the centre of the plan.
    void AddViewpoint(CVxViewpoint viewpoint);
    /// Overwrites the selected one.
    void SetViewpoint(const CVxViewpoint& viewpoint);
    bool RemoveViewpoint(int index);
    void MoveViewpoint(int index, bool towardsStart);
    /// Its row in the set-up panel's list.
    [[nodiscard]] CVxString GetViewpointLabel(int index) const;

    [[nodiscard]] CVxString GetName() const override;
    bool OnCommand(EVxCommand command) override;
    [[nodiscard]] bool IsCommandEnabled(EVxCommand command) const override;
    [[nodiscard]] std::optional<bool> GetCommandState(EVxCommand command) const override;
    [[nodiscard]] std::optional<CVxString> GetCommandText(EVxCommand command, bool longForm) const override;
    bool OnMouseMove(EVxModifiers modifiers, double x, double y, bool& useDefault) override;
    bool OnMouseDown(EVxMouseButton button, EVxModifiers modifiers, double x, double y, bool& useDefault) override;
    bool OnMouseUp(EVxMouseButton button, EVxModifiers modifiers, double x, double y) override;
    bool OnDoubleClick(double x, double y) override;
    EVxCursor GetCursor(EVxModifiers modifiers, double x, double y) override;
    bool OnKeyDown(EVxKey key, EVxModifiers modifiers) override;
    bool OnArrowKey(EVxKey key, EVxModifiers modifiers) override;
    void Paint(CVxDC& dc, double scale, int originX, int originY) override;
    bool PrepareFloorChange() override;
    bool Undo() override { return StepHistory(true); }
    bool Redo() override { return StepHistory(false); }
    /// The other settings of the set-up panel need saving, but no undo step.
    [[nodiscard]] bool IsModified(bool* projectChanged = nullptr) const override;
    bool End(bool discard) override;

private:
    enum class Tool { Select, Add, Move, Turn };

    struct Hit {
        int Index = -1;
        Tool Grip = Tool::Select;
    };

    [[nodiscard]] std::vector<CVxViewpoint>& GetViewpoints() const { return m_project->Viewpoints.Items; }
    /// The panel may still call after the mode has ended, and then finds none.
    [[nodiscard]] bool HasViewpoint(int index) const
    {
        return m_active && index >= 0 && index < static_cast<int>(GetViewpoints().size());
    }
    [[nodiscard]] bool IsOnCurrentFloor(int index) const
    {
        return GetViewpoints()[index].Floor == m_project->GetCurrentFloorIndex();
    }

    /// Refreshes the plan and the list even when the index is the selected one.
    void ShowSelection(int index);
    void ShowProperties();
    bool StepHistory(bool back);

    // The mouse and painting (ViewpointsEditorView.cpp). Pixels count from the plan's origin.

    [[nodiscard]] Hit HitTest(const CVxPoint& pixel) const;
    void AddAt(const CVxPoint& pixel);
    void DragTo(const CVxPoint& pixel, EVxModifiers modifiers);
    void EndDrag();
    void PaintRoute(CVxDC& dc, const std::vector<CVxIntPoint>& points) const;
    void PaintMarker(CVxDC& dc, const CVxIntPoint& point, double heading) const;

    int m_selected = -1; ///< Also the one that is dragged.
    Tool m_tool = Tool::Select;
    CVxPointDrag m_drag;
    CVxBitmapRef m_marker;
};
