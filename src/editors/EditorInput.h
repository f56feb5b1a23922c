#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/system/Command.h"
#include "foundation/system/InputCodes.h"

#include <initializer_list>
#include <vector>

// What the editing modes have in common in reading the mouse and the keyboard. Pixels count from the plan's origin.

/// Accepting, discarding and the given commands.
[[nodiscard]] bool IsClosingCommandOr(EVxCommand command, std::initializer_list<EVxCommand> others);
[[nodiscard]] bool IsUndoCommand(EVxCommand command);
[[nodiscard]] bool IsZoomCommand(EVxCommand command);

/// On the keypad or on the main keyboard.
[[nodiscard]] bool IsEnterKey(EVxKey key);
/// Esc discards the active mode, after asking, and Ctrl+Enter accepts it. False for other keys, and for all keys while
/// the document is in a mouse mode.
bool HandleClosingKey(EVxKey key, EVxModifiers modifiers);
/// One pixel in the arrow's direction, in plan units.
[[nodiscard]] CVxPoint GetArrowOffset(EVxKey key);

[[nodiscard]] CVxPoint CanvasToPixel(double x, double y);
/// False also when the release has gone to another window.
[[nodiscard]] bool IsLeftButtonHeld();

inline constexpr double kMarkerPickDistance = 8;
/// kMarkerPickDistance, doubled for a finger.
[[nodiscard]] double GetMarkerPickDistance();
[[nodiscard]] bool IsWithinSquare(const CVxPoint& a, const CVxPoint& b, double halfSide);
/// The handle that turns a marker which points in that direction.
[[nodiscard]] CVxPoint GetTurnHandle(const CVxPoint& pixel, double degrees);
/// The direction from a marker to the pointer in whole degrees from 0 to 359; with Shift the nearest multiple of 45.
[[nodiscard]] int GetTurnAngle(const CVxPoint& offset, EVxModifiers modifiers);

/// Repaints the plan and brings the commands for the selected element up to date.
void ShowSelectionChange();
/// Repaints the box round these plan points and `margin` pixels more.
void RepaintAround(const std::vector<CVxPoint>& points, int margin);

/// A press on a point of the plan that may become a drag.
struct CVxPointDrag {
    /// Whether the pointer is far enough from the press to start the drag.
    [[nodiscard]] bool IsBeyondThreshold(const CVxPoint& pixel) const;
    /// Where the point belongs, in plan units: under the pointer, or as far from the finger as it was at the press.
    [[nodiscard]] CVxPoint GetTarget(const CVxPoint& pixel) const;

    CVxPoint PressPixel;
    CVxPoint StartPosition; ///< In plan units.
    bool Started = false;
};
