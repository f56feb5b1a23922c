#pragma once

#include "editors/EditorInput.h"
#include "editors/SpecialEditor.h"

/// The editing mode for the control points of the terrain. The objects of the current floor are hidden while it runs,
/// and nothing but the points is carried over when it ends.
class CVxTerrainEditor final : public IVxSpecialEditor {
public:
    static constexpr EVxEditingMode kMode = EVxEditingMode::Terrain;
    /// Stands for a coordinate in which the selected points differ.
    static constexpr double kDiffers = kAngleMarkerDiffers;

    bool Start();
    /// In the order of selection.
    [[nodiscard]] const std::vector<int>& GetSelection() const { return m_selection; }
    /// Without `add` it becomes the only selected point, unless it is selected already; -1 then selects none.
    void SelectPoint(int index, bool add);
    void DeselectPoint(int index);
    /// A coordinate given as kDiffers is left alone.
    void SetSelectedPointsPosition(const CVxPoint& position, double height);
    /// The first point at that pixel from the plan's origin, or -1.
    [[nodiscard]] int HitTestPoint(const CVxPoint& pixel) const;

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
    void PaintStage(CVxDC& dc, double scale, int originX, int originY, const CVxIntRect& clip, EVxDrawFlags flags,
                    EVxPaintStage stage) override;
    bool PrepareFloorChange() override { return false; }
    bool End(bool discard) override;

private:
    enum class State { Idle, AddArmed, Placing, RubberBand, Moving };

    [[nodiscard]] std::vector<CVxPoint3D>& GetPoints() const { return m_project->Terrain.Points; }
    [[nodiscard]] int GetPointCount() const { return static_cast<int>(GetPoints().size()); }
    [[nodiscard]] bool IsSelected(int index) const;

    void OnSnapshotRestored() override;
    void SetSelection(std::vector<int> selection);
    [[nodiscard]] std::vector<int> GetAllIndexes() const;
    void RemovePoints(std::vector<int> indexes);
    void ShowProperties();

    // The mouse (TerrainEditorMouse.cpp). Pixels count from the plan's origin.

    void PlacePoint(const CVxPoint& pixel);
    void PressOnPoint(int index, const CVxPoint& pixel, bool toggle);
    void StretchBand(const CVxPoint& pixel);
    void SelectInBand(bool add);
    void DragTo(const CVxPoint& pixel);
    /// Gives up a running gesture where it stands; an armed tool stays.
    void EndGesture();

    std::vector<int> m_selection;
    State m_state = State::Idle;
    int m_hotPoint = -1; ///< The selected point that follows the pointer.
    CVxPointDrag m_drag;
};
