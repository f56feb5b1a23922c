#pragma once

#include "editors/SpecialEditor.h"

/// The editing mode for freehand strokes on the current floor: three pens, a highlighter and an eraser. Nothing but
/// those strokes is carried over when it ends.
class CVxAnnotationsEditor final : public IVxSpecialEditor {
public:
    static constexpr EVxEditingMode kMode = EVxEditingMode::Annotations;

    CVxAnnotationsEditor() : IVxSpecialEditor(false) {}

    bool Start();
    /// Removes every stroke that passes the plan point.
    void EraseAt(const CVxPoint& point);
    /// Thins the points out and replaces them by a chain of curves, as finely as that zoom shows.
    static void FitStroke(CVxPolygon& stroke, double zoom);

    [[nodiscard]] CVxString GetName() const override;
    bool OnCommand(EVxCommand command) override;
    [[nodiscard]] bool IsCommandEnabled(EVxCommand command) const override;
    bool OnMouseMove(EVxModifiers modifiers, double x, double y, bool& useDefault) override;
    bool OnMouseDown(EVxMouseButton button, EVxModifiers modifiers, double x, double y, bool& useDefault) override;
    bool OnMouseUp(EVxMouseButton button, EVxModifiers modifiers, double x, double y) override;
    EVxCursor GetCursor(EVxModifiers modifiers, double x, double y) override;
    bool OnKeyDown(EVxKey key, EVxModifiers modifiers) override;
    void Paint(CVxDC& dc, double scale, int originX, int originY) override;
    bool PrepareFloorChange() override { return false; }
    bool End(bool discard) override;

private:
    [[nodiscard]] CVxAnnotation& GetAnnotations() const { return m_project->GetCurrentFloor().Annotations; }
    void OnSnapshotRestored() override { DropGesture(); }
    void DropGesture();
    void ExtendStroke(const CVxPoint& point);

    EVxCommand m_tool = EVxCommand::Pen1;
    std::optional<CVxAnnotationStroke> m_stroke; ///< The one being drawn.
    bool m_erasing = false;
    bool m_erasedAny = false; ///< The eraser's gesture has its undo step.
};
