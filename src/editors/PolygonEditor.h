#pragma once

#include "editors/EditorInput.h"
#include "editors/SpecialEditor.h"
#include "model/selection/SelectionHolder.h"

/// Only the first two have points to edit; the others are moved and sized by the document's own tools.
enum class EVxPolygonEditMode { Polygon, Polyline, OtherPart, NewPart };

enum class EVxPolygonEditState { Editing, AwaitingFirstPoint, AddingPoints, DraggingPoint };

/// The editing mode that draws and reshapes a polygon or polyline, and that lets the user place the print area.
///
/// While it runs the current floor has a single slot. It holds the edited object, or else, unused and so unseen, the
/// points, which thereby become part of every undo snapshot.
class CVxPolygonEditor final : public IVxSpecialEditor {
public:
    static constexpr EVxEditingMode kMode = EVxEditingMode::Polygon;

    /// Edits a copy of `newPart`, or else the object in that slot. False when there is neither.
    bool Start(int index, const CVxPart* newPart);
    [[nodiscard]] EVxPolygonEditState GetState() const { return m_state; }
    [[nodiscard]] int GetMinimumPointCount() const;
    /// In plan units.
    [[nodiscard]] const CVxPolygon& GetPoints() const { return m_points; }
    /// Whether the last Start was given a page area. Accepted, that becomes the print area and not an object.
    [[nodiscard]] bool IsForPrintArea() const
    {
        return m_mode == EVxPolygonEditMode::NewPart && m_original.Type == EVxPartType::PageArea;
    }

    // These act on the point or edge chosen by a right click or by a finger.

    void MoveCurrentPoint(const CVxPoint& point);
    void RemoveCurrentPoint();
    void ShowPointProperties();
    void SetEdgeCurved(bool curved);
    void AddControlPoint();

    void MirrorPolygon(bool horizontal);
    void RotatePolygon(double degrees);
    /// -1 when there is none at that plan point.
    [[nodiscard]] int FindEdgeAtPoint(const CVxPoint& point) const;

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
    bool CancelAction(bool forAnotherAction) override;
    void Paint(CVxDC& dc, double scale, int originX, int originY) override;
    void PaintStage(CVxDC& dc, double scale, int originX, int originY, const CVxIntRect& clip, EVxDrawFlags flags,
                    EVxPaintStage stage) override;
    void UpdateHandles() override;
    bool PrepareFloorChange() override { return false; }
    bool Undo() override;
    void SetModified(bool newStepAfter) override;
    bool End(bool discard) override;

private:
    using State = EVxPolygonEditState;

    [[nodiscard]] bool EditsPoints() const { return m_mode == EVxPolygonEditMode::Polygon || IsOpen(); }
    [[nodiscard]] bool IsOpen() const { return m_mode == EVxPolygonEditMode::Polyline; }
    [[nodiscard]] bool IsComplete() const { return m_points.GetVertexCount() >= GetMinimumPointCount(); }
    [[nodiscard]] bool IsDrawing() const
    {
        return m_state == State::AwaitingFirstPoint || m_state == State::AddingPoints;
    }

    void OnSnapshotRestored() override;
    void StorePoints();
    /// -1 for none; at most one of the two is chosen.
    void Select(int vertex, int edge);
    void ShowChange();
    void InsertPoint(int edge, const CVxPoint& point);
    /// Ends a drag, or makes a shape of the points placed so far.
    void FinishGesture();

    // The mouse (PolygonEditorMouse.cpp). Pixels count from the plan's origin.

    void StartDrawing(const CVxPoint& point);
    /// Drops the point that follows the mouse and keeps the rest, if that is enough for a shape.
    void CloseShape();
    void FinishDrawing();
    void TakeBackLastPoint(const CVxPoint& pointer);
    int FindVertexAt(const CVxPoint& pixel);
    void PressOnShape(const CVxPoint& pixel);
    void ShowMenu(const CVxPoint& pixel);
    void BeginPointDrag(int vertex, const CVxPoint& pixel);
    void EndPointDrag();
    void TrackMouse(EVxModifiers modifiers, const CVxPoint& pixel);

    // Painting (PolygonEditorPainting.cpp)

    void PaintStartHint(CVxDC& dc, const CVxPoint& at) const;
    void PaintShape(CVxDC& dc, double scale, int originX, int originY) const;
    void PaintLengths(CVxDC& dc, double scale, int originX, int originY) const;

    EVxPolygonEditMode m_mode = EVxPolygonEditMode::OtherPart;
    State m_state = State::Editing;
    int m_partIndex = -1;
    CVxPart m_original;  ///< Gives the shape its look, and the start hint its place.
    CVxPolygon m_points; ///< With a curved flag for each vertex, except while they are being placed.
    CVxSelectionHolder m_handles;
    int m_selectedVertex = -1;
    int m_selectedEdge = -1;
    int m_draggedVertex = -1;
    CVxPointDrag m_drag;
};
