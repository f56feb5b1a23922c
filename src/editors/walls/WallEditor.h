#pragma once

#include "editors/SpecialEditor.h"
#include "editors/walls/DrawingAids.h"
#include "editors/walls/GuideLayer.h"
#include "model/selection/PartSelection.h"
#include "model/selection/WallSelection.h"

class CVxShownFloor;
struct CVxWallCanvas;

/// The tool in hand and, where it is in the middle of something, what that is.
enum class EVxWallTool {
    Select,
    DragControlPoint,
    DragWall,
    DragOpening,
    DragOpeningPoint,
    NewWall,
    DrawWall,
    NewWallPolygon,
    DrawWallPolygon,
    NewOpening,
    DrawOpening,
    NewEllipticalOpening,
    DrawEllipticalOpening,
    NewPolygonalOpening,
    DrawPolygonalOpening,
    CalibrateImage,
    DragCurveControlPoint,
};

enum class EVxWallElementKind { None, ControlPoint, Wall, Opening, OpeningPoint, CurveControlPoint };

/// Something that the wall editor can act on.
struct CVxWallElement {
    explicit operator bool() const { return Kind != EVxWallElementKind::None; }
    [[nodiscard]] bool operator==(const CVxWallElement& other) const
    {
        return Kind == other.Kind && Index == other.Index;
    }
    [[nodiscard]] bool operator!=(const CVxWallElement& other) const { return !(*this == other); }

    EVxWallElementKind Kind = EVxWallElementKind::None;
    int Index = -1; ///< Of the wall or the floor opening; for the three kinds of point, of its handle.
};

/// The editing mode for walls and floor openings. While it runs, the floors keep only their dimension lines; all other
/// objects wait in the saved project. Points are plan units unless stated.
///
/// The wall graph is traced anew after every change, so the editor remembers indexes into it, never pointers.
class CVxWallEditor final : public IVxSpecialEditor, public IVxReadIniClient {
public:
    static constexpr EVxEditingMode kMode = EVxEditingMode::Wall;
    /// The heights of a control point whose walls disagree, and of a point that has none.
    static constexpr double kHeightsDiffer = kAngleMarkerDiffers;
    static constexpr double kNoHeight = kAngleMarkerUnset;

    // Start, end and undo (WallEditor.cpp)

    /// What the editor works on until it ends. `rooms` is that of the project's current floor.
    void SetTarget(CVxProject& project, CVxRoomModel& rooms);
    /// In dialog mode the editor only guards the live project, which End(true) restores, while a dialog changes a
    /// project of its own; it neither paints nor takes input.
    void Start(bool backup, bool dialogMode);
    /// Shows a dialog's project in the main window by copying it over the live one.
    void ApplyToLiveProject();

    [[nodiscard]] CVxString GetName() const override;
    bool End(bool discard) override;
    [[nodiscard]] bool IsModified(bool* projectChanged = nullptr) const override;
    bool ConfirmDiscard() override;
    void SetModified(bool newStepAfter) override;
    [[nodiscard]] bool CanUndo() const override { return !IsCalibrating() && IVxSpecialEditor::CanUndo(); }
    [[nodiscard]] bool CanRedo() const override { return !IsCalibrating() && IVxSpecialEditor::CanRedo(); }
    bool Undo() override;
    bool Redo() override;
    bool PrepareFloorChange() override;
    void UpdateHandles() override;

    // Commands and keys (WallEditorCommands.cpp)

    bool OnCommand(EVxCommand command) override;
    [[nodiscard]] bool IsCommandEnabled(EVxCommand command) const override;
    [[nodiscard]] std::optional<bool> GetCommandState(EVxCommand command) const override;
    [[nodiscard]] std::optional<CVxString> GetCommandText(EVxCommand command, bool longForm) const override;
    bool OnKeyDown(EVxKey key, EVxModifiers modifiers) override;
    bool OnKeyUp(EVxKey key, EVxModifiers modifiers) override;
    bool CancelAction(bool forAnotherAction) override;
    [[nodiscard]] EVxWallTool GetTool() const { return m_tool; }
    void SetTool(EVxWallTool tool);
    /// A wall, a wall polygon or a floor opening is under way.
    [[nodiscard]] bool IsDrawing() const;

    // The selected element (WallEditorSelection.cpp)

    /// What a finger has chosen, or else what the context menu or a double click was last used on.
    [[nodiscard]] CVxWallElement GetSelected() const;
    bool ShowSelectedProperties();
    bool RemoveSelected();
    void AddControlPoint();
    /// The results of the three dialogs. Each does nothing unless such an element is selected.
    void ApplyControlPointDialog(const CVxPoint& position, double height);
    void ApplyWallDialog(const CVxWall& edited);
    void SetSelectedHole(const CVxWallHole& edited);
    bool OnArrowKey(EVxKey key, EVxModifiers modifiers) override;

    // Room shapes (RoomTemplates.cpp)

    /// Lengthens the measured wall of the first room by moving another wall parallel to itself, or with `cornerOnly`
    /// just the corner that the two share. False, changing nothing, unless both are walls of that room.
    bool MoveRoomWall(int movedWall, double change, int measuredWall, bool cornerOnly);

    // The scanned floor plan (WallEditorImage.cpp). Only ToggleFloorPlanImage works while the editor is not active.

    /// Asks for a file when the path is empty, and goes on to calibrate the picture.
    void LoadFloorPlanImage(CVxString path = {});
    void ToggleFloorPlanImage();
    void RemoveFloorPlanImage();
    /// Leaves nothing on the floor but a line for the user to stretch over a known distance.
    void StartImageCalibration();
    [[nodiscard]] bool IsCalibrating() const { return m_tool == EVxWallTool::CalibrateImage; }
    /// Scales the picture and the line, so that the line has this length.
    void SetCalibrationLength(double length);
    bool FinishImageCalibration();

    // The mouse (WallEditorMouse.cpp)

    bool OnMouseDown(EVxMouseButton button, EVxModifiers modifiers, double x, double y, bool& useDefault) override;
    bool OnMouseMove(EVxModifiers modifiers, double x, double y, bool& useDefault) override;
    bool OnMouseUp(EVxMouseButton button, EVxModifiers modifiers, double x, double y) override;
    bool OnDoubleClick(double x, double y) override;
    EVxCursor GetCursor(EVxModifiers modifiers, double x, double y) override;

    // The clipboard (WallEditorClipboard.cpp)

    std::optional<CVxString> GetCopyText() override;
    bool PasteText(const CVxString& text) override;
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    // Painting (WallEditorPainting.cpp)

    void Paint(CVxDC& dc, double scale, int originX, int originY) override;
    void PaintStage(CVxDC& dc, double scale, int originX, int originY, const CVxIntRect& clip, EVxDrawFlags flags,
                    EVxPaintStage stage) override;

private:
    /// How near the outline of a polygonal opening a press adds a point to it, in pixels.
    static constexpr double kOutlinePickDistance = 8;
    static constexpr int kMinPolygonPoints = 3;

    struct Drag {
        CVxWallElement Element;
        EVxHandleKind HandleKind = EVxHandleKind::Move;
        double HandleRotation = 0;
        CVxPoint Start;    ///< Of the pointer.
        CVxPoint Origin;   ///< Where the element's point was at the start.
        CVxPoint Residual; ///< By how much rounding has put the wall ahead of the pointer.
        CVxRect BoundsAtPress;
        bool Moved = false; ///< It has passed the threshold and recorded its undo step.
    };

    /// An end of a new wall, or a corner of a new opening.
    struct DrawnEnd {
        CVxPoint Point;
        double Height = 0;
        bool SplitsWall = false;
    };

    // WallEditor.cpp
    [[nodiscard]] static double GetZoom();
    static void RefreshView();
    [[nodiscard]] CVxShownFloor TakeShownFloor() const;
    /// Repaints where the plan differs from what it showed.
    void RefreshChangedView(const CVxShownFloor& before) const;
    [[nodiscard]] CVxFloor& GetFloor() const { return m_project->GetCurrentFloor(); }
    [[nodiscard]] CVxRoomWalls& GetWalls() const { return GetFloor().Walls; }
    void OnSnapshotRestored() override;
    void RemoveTemporaryParts(bool refresh);
    /// Ends a drag where it stands and drops what is half drawn.
    void EndGesture();
    /// Keys the rooms' settings on the graph's corners again, after those have moved with their walls.
    void KeepRoomSettings();
    /// Fits the plan, traces the rooms and shows the result.
    void FinishWallChange(const CVxRect& boundsBefore);
    void FinishOpeningChange();

    // WallEditorCommands.cpp
    bool RunCommand(EVxCommand command);
    void OpenNumericalEditor();
    void OnEscape();
    void ReturnToSelectionTool();

    // WallEditorSelection.cpp. The four getters answer null for another kind of element, or one that is gone.
    [[nodiscard]] CVxWallVertex* GetVertex(const CVxWallElement& element) const;
    [[nodiscard]] CVxWall* GetWall(const CVxWallElement& element) const;
    [[nodiscard]] CVxWallHole* GetHole(const CVxWallElement& element) const;
    [[nodiscard]] CVxPoint* GetHolePoint(const CVxWallElement& element) const;
    /// The wall or opening that the handle of a curve control point or an opening point belongs to.
    [[nodiscard]] CVxWallElement GetOwner(const CVxWallElement& point) const;
    /// Does nothing but deselect outside touch mode.
    void SelectByTouch(const CVxWallElement& element);
    [[nodiscard]] CVxWallElement FindControlPointAt(const CVxPoint& position) const;
    /// FinishWallChange, after which a finger has the vertex selected again.
    void FinishVertexMove(const CVxWallVertex& vertex, const CVxRect& boundsBefore);

    // WallEditorMouse.cpp
    const CVxHandle* FindHandleAt(const CVxPoint& point);
    CVxWallElement FindHandleElementAt(const CVxPoint& point);
    [[nodiscard]] CVxWallElement FindWallNear(const CVxPoint& point) const;
    [[nodiscard]] CVxWallElement FindOpeningAt(const CVxPoint& point) const;
    CVxWallElement FindElementToDrag(const CVxPoint& point);
    CVxWallElement FindElementForMenu(const CVxPoint& point);
    /// What a double click opens the dialog of: a control point or curve under a moving handle, a wall, a box opening.
    CVxWallElement FindElementToOpen(const CVxPoint& point);
    /// The edge of a polygonal opening on which the point lies, or -1.
    [[nodiscard]] int FindOutlineEdgeAt(const CVxWallElement& opening, const CVxPoint& point) const;
    bool ShowContextMenu(const CVxPoint& point);
    bool PressToSelect(const CVxPoint& point);
    void MakeUpForLostRelease();

    // WallEditorDragging.cpp
    [[nodiscard]] bool IsDragging() const { return bool(m_drag.Element); }
    bool BeginDrag(const CVxWallElement& element, const CVxPoint& point);
    void BeginNewOpeningPointDrag(int holeIndex, int edge, const CVxPoint& point);
    void ContinueDrag(CVxPoint pointer, EVxModifiers modifiers);
    void DragWall(const CVxPoint& pointer);
    void DragControlPoint(CVxPoint target);
    void DragCurveControlPoint(const CVxPoint& target);
    /// A polygon goes by the place of its first point, a rectangle or ellipse by the pointer.
    void DragOpening(const CVxPoint& firstPoint, const CVxPoint& pointer, EVxModifiers modifiers);
    void DragOpeningPoint(CVxPoint target);
    void FollowMovedWalls(const std::vector<int>& measuredWalls);
    /// Leaves the dragging state and answers what it was.
    Drag ReleaseDrag();
    void FinishDrag();
    void AbandonDrag();

    // WallEditorDrawing.cpp
    [[nodiscard]] bool IsWaitingForFirstPoint() const;
    std::optional<CVxPoint> SnapToHandle(const CVxPoint& point);
    /// The handle or the place on a wall that attracts the point.
    std::optional<CVxPoint> SnapDrawingPoint(const CVxPoint& point);
    void BeginDrawing(const CVxPoint& point);
    void HoverBeforeDrawing(const CVxPoint& pointer);
    void TrackNewWall(const CVxPoint& pointer, EVxModifiers modifiers);
    void TrackOpeningRectangle(const CVxPoint& pointer);
    void TrackOpeningPolygon(const CVxPoint& pointer, EVxModifiers modifiers);
    void PressInOpeningPolygon(EVxMouseButton button, const CVxPoint& pointer);
    /// Makes what lies between the anchor and the press point. A wall polygon goes on unless this is its `last` wall.
    void FinishSegment(bool last);
    DrawnEnd ResolveEnd(const CVxPoint& point);
    void AddWall(const DrawnEnd& start, const DrawnEnd& end);
    void FinishOpeningPolygon();
    /// Unless it has no area.
    void AddOpening(const CVxWallHole& hole);
    /// Back to waiting for a first point.
    void DropDrawing();

    // WallEditorPainting.cpp
    void PaintEdgeLengths(const CVxWallCanvas& canvas) const;
    void PaintTouchHighlight(const CVxWallCanvas& canvas) const;

    // WallEditorImage.cpp
    [[nodiscard]] bool IsOverImage(const CVxPoint& point) const;
    void DragImage(const CVxPoint& pointer);
    void LeaveCalibration();

    CVxRoomModel* m_rooms = nullptr; ///< Not owned.
    bool m_dialogMode = false;
    EVxWallTool m_tool = EVxWallTool::Select;
    EVxWallAlignment m_newWallAlignment = EVxWallAlignment::Centre;

    CVxWallSelection m_handles;
    CVxWallElement m_menuSelection;
    CVxWallElement m_touchSelection;
    CVxPoint m_contextPoint;

    Drag m_drag;
    CVxPartSelection m_openingDrag; ///< Lends a floor opening the drag rules of an object.
    CVxPoint m_anchor;              ///< The first point of what is being drawn.
    CVxPoint m_pressPoint;          ///< The free end of what is being drawn; in a drag the pointer's last place.
    bool m_polygonStarted = false;  ///< The press that began a wall polygon has not been released yet.
    bool m_polygonEnded = false;    ///< A release ended a wall polygon, and no press has come since.
    CVxPolygon m_openingPolygon;    ///< Its last point follows the pointer.
    CVxDrawingAids m_aids;
    CVxGuideLayer m_guides; ///< Kept while a drag repaints the plan step by step.

    bool m_imageChanged = false;
    bool m_imageGrabbed = false;
    CVxPartSlots m_partsBeforeCalibration;
};
