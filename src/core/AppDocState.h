#pragma once

#include "foundation/graphics/Appearance.h"
#include "model/parts/Part.h"

// The state of the application document besides the project. Three coordinate systems meet here:
// - canvas pixels count from the top left corner of the space around the plan;
// - plan-origin pixels are canvas pixels less the left and top margins;
// - plan units are plan-origin pixels divided by the zoom.

/// The space around the plan in pixels.
struct CVxViewMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

/// The model's axes (1 x, 2 y, 3 z) that run across, down and into the view; negative when shown reversed.
struct CVxUserAxes {
    int Horizontal = 1;
    int Vertical = 2;
    int Depth = 3;
};

enum class EVxOverlayKind { None = 0, Line = 1, Rectangle = 2, Ellipse = 3 };

/// The rubber band or the measuring line, in plan units.
struct CVxOverlay {
    EVxOverlayKind Kind = EVxOverlayKind::None;
    CVxPoint From;
    CVxPoint To;
};

/// How the plan is shown. Whoever changes the zoom calls CVxAppDoc::UpdateZoomScale.
struct CVxViewState {
    [[nodiscard]] CVxPoint GetOrigin() const { return CVxPoint(Margins.Left, Margins.Top); }
    [[nodiscard]] CVxPoint CanvasToPlan(const CVxPoint& point) const { return (point - GetOrigin()) / Zoom; }
    [[nodiscard]] CVxPoint PlanToCanvas(const CVxPoint& point) const { return point * Zoom + GetOrigin(); }

    double Zoom = 1;           ///< Pixels per plan unit.
    double DisplayedScale = 1; ///< The zoom, or in touch mode the nearest round one; sets the finest step of a move.
    CVxViewMargins Margins;
    CVxUserAxes UserAxes; ///< The side editor changes them while it runs.
    CVxPoint UserOrigin;  ///< Added to the coordinates that the user sees.
    CVxOverlay Overlay;
    bool BlackAndWhite = false;
    bool ShowAnnotations = true;
};

enum class EVxMouseMode {
    None = 0,
    Placing = 1, ///< A new, pasted or duplicated object follows the mouse until a click fixes it.
    MeasurementArmed = 2,
    Measuring = 3,
    RubberBand = 4,
    RubberBandAdding = 5,
    HandleDrag = 6,
    Panning = 7,
    CopyPropertiesOnce = 9,
    CopyPropertiesToSeveral = 10,
};

/// What the mouse is in the middle of.
struct CVxGestureState {
    [[nodiscard]] bool IsMeasuring() const
    {
        return Mode == EVxMouseMode::MeasurementArmed || Mode == EVxMouseMode::Measuring;
    }
    [[nodiscard]] bool IsRubberBand() const
    {
        return Mode == EVxMouseMode::RubberBand || Mode == EVxMouseMode::RubberBandAdding;
    }
    [[nodiscard]] bool IsCopyingProperties() const
    {
        return Mode == EVxMouseMode::CopyPropertiesOnce || Mode == EVxMouseMode::CopyPropertiesToSeveral;
    }

    EVxMouseMode Mode = EVxMouseMode::None;
    /// In plan-origin pixels; for a measurement in canvas pixels, and while panning on the screen.
    CVxPoint MouseDown;
    /// The cursor's offset from the dragged object, the free corner of the rubber band or the end of the measurement.
    CVxPoint DragAnchor;
    int DraggedIndex = -1;  ///< The slot of the object that is dragged or placed.
    bool DragMoved = false; ///< The drag has passed its threshold.
    bool DistanceLinesShown = false;
    bool SelectMore = false;    ///< Every left click counts as one with Ctrl; the touch interaction panel is open.
    bool MeasureAsLine = false; ///< The measurement becomes a plain line instead of a dimension line.
    double MeasuredLength = -1; ///< In plan units.
    CVxPart CopyPropertiesSource;
};

enum class EVxAppearanceTarget { None = 0, Fill = 1, Front = 2, RoomFloor = 3 };

/// What the colour panel shows and edits.
struct CVxAppearanceTarget {
    [[nodiscard]] bool IsObject() const
    {
        return Kind == EVxAppearanceTarget::Fill || Kind == EVxAppearanceTarget::Front;
    }

    EVxAppearanceTarget Kind = EVxAppearanceTarget::None;
    int Index = -1; ///< A slot of the current floor, or a room.
    CVxAppearance Appearance;
    EVxFillStyle FillStyle = EVxFillStyle::Solid;
    uint32_t LineColor = 0;
};

enum class EVxAlignment { Left = 1, HorizontalCenter, Right, Top, VerticalCenter, Bottom };

enum class EVxDistribution { Horizontally = 7, Vertically, SnapHorizontally, SnapVertically };
