#pragma once

#include "foundation/geometry/Rect.h"
#include "model/selection/SelectionHolder.h"

class CVxFloor;
class CVxPart;

/// The handles of the selected parts of a floor, and what dragging one does to its part.
class CVxPartSelection : public CVxSelectionHolder {
public:
    /// Rebuilds the handles and counts the selected parts.
    void UpdateHandles(const CVxFloor& floor, double zoom);
    /// Moves the existing handles of one part to its new geometry.
    void UpdatePartHandles(const CVxPart& part, int id, double zoom);

    /// Lets the part of the dragged handle follow the pointer. True when it changed; `repaint` then covers its old and
    /// its new place, measured from the plan's origin.
    bool DragActiveHandle(CVxFloor& floor, double x, double y, double zoom, EVxModifiers modifiers,
                          CVxIntRect* repaint = nullptr);
    /// The same for any part and kind of handle, after BeginDrag. Shift asks for steps of 45 degrees or kept
    /// proportions.
    bool ApplyHandleDrag(EVxHandleKind kind, double handleRotation, CVxPart& part, double x, double y, double zoom,
                         EVxModifiers modifiers);

    /// The plan point that stays in place while that handle turns the part.
    [[nodiscard]] static CVxPoint GetRotationPivot(const CVxPart& part, EVxHandleKind kind);

private:
    /// The part as it was when the drag began; every move starts from here, so that rounding does not add up.
    struct DragSnapshot {
        CVxPoint Position;
        double Width = 0;
        double Height = 0;
        double ZHeight = 0;
        double Rotation = 0;
        double ReferenceRotation = 0; ///< Follows the quarter and half turns of a part on a wall.
        CVxPoint Pivot;
        CVxPoint HandlePosition;      ///< In pixels.
        std::vector<CVxPoint> Points; ///< See GetGrabPoints.
    };

    /// The plan points of a line, polyline or angle part that have a handle each; none for other parts.
    [[nodiscard]] static std::vector<CVxPoint> GetGrabPoints(const CVxPart& part);
    /// For points of the part's box, which is `frameSize` wide and deep.
    [[nodiscard]] static std::vector<CVxPoint> MapToPlan(const CVxPart& part, std::vector<CVxPoint> points,
                                                         double frameSize);
    void AddPartHandles(const CVxPart& part, int id, double zoom);
    /// Places the run of handles that starts at `first`.
    void PlaceHandles(size_t first, const CVxPart& part, double zoom);

    void TakeSnapshot(const CVxPart& part, EVxHandleKind kind);
    void Rotate(CVxPart& part, EVxHandleKind kind, const CVxPoint& pointer, double zoom, bool inSteps);
    void TurnOnWall(CVxPart& part, double angle);
    void DragLineEnd(CVxPart& part, EVxHandleKind kind, const CVxPoint& movement, double zoom, bool inSteps) const;
    bool DragPolylinePoint(CVxPart& part, const CVxPoint& movement, double zoom) const;
    void DragAnglePoint(CVxPart& part, EVxHandleKind kind, const CVxPoint& target, bool inSteps) const;
    bool Resize(CVxPart& part, EVxHandleKind kind, double handleRotation, CVxPoint movement,
                bool keepProportions) const;

    DragSnapshot m_start;
};
