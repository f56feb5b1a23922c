#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/graphics/Color.h"
#include "foundation/system/InputCodes.h"
#include "model/selection/HandleMetrics.h"

class CVxDC;

/// What dragging a handle does. The sides are those of the unturned object, and the last digit names the place.
enum class EVxHandleKind {
    Top = 0, ///< Also the start of a line.
    TopRight = 1,
    Right = 2,
    BottomRight = 3,
    Bottom = 4,     ///< Also the end of a line and the vertex of an angle.
    BottomLeft = 5, ///< Also the first arm of an angle.
    Left = 6,       ///< Also the second arm of an angle.
    TopLeft = 7,
    Move = 8,
    RotateOnStalk = 9,
    Point = 10, ///< Moves one point of a polyline or a floor opening.
    RotateTopRight = 21,
    RotateBottomRight = 23,
    RotateBottomLeft = 25,
    RotateTopLeft = 27,
    LineEndTopRight = 31, ///< These four turn and stretch a measurement line about its other end.
    LineEndBottomRight = 33,
    LineEndBottomLeft = 35,
    LineEndTopLeft = 37,
};

/// The handles that the ends of a line and the points of an angle part borrow.
namespace HandleKind {
inline constexpr EVxHandleKind kLineStart = EVxHandleKind::Top;
inline constexpr EVxHandleKind kLineEnd = EVxHandleKind::Bottom;
inline constexpr EVxHandleKind kAngleVertex = EVxHandleKind::Bottom;
inline constexpr EVxHandleKind kAngleFirstArm = EVxHandleKind::BottomLeft;
inline constexpr EVxHandleKind kAngleSecondArm = EVxHandleKind::Left;
} // namespace HandleKind

[[nodiscard]] constexpr bool IsLineEndHandle(EVxHandleKind kind)
{
    return kind >= EVxHandleKind::LineEndTopRight;
}

/// Line ends count too.
[[nodiscard]] constexpr bool IsRotationHandle(EVxHandleKind kind)
{
    return kind == EVxHandleKind::RotateOnStalk || kind >= EVxHandleKind::RotateTopRight;
}

/// The resize handle in whose place a rotation or line end handle stands; any other kind itself.
[[nodiscard]] constexpr EVxHandleKind GetHandlePlace(EVxHandleKind kind)
{
    return kind > EVxHandleKind::Point ? static_cast<EVxHandleKind>(static_cast<int>(kind) % 10) : kind;
}

/// Where a handle stands, in fractions of the object's width and depth: 0, 0.5 or 1 each.
[[nodiscard]] CVxPoint GetHandleFractions(EVxHandleKind kind);

enum class EVxHandleStyle { Square = 0, Circle = 1, Triangle = 2, StalkAndCircle = 3 };

/// What the id of a handle refers to.
enum class EVxHandleOwner {
    None = 0,
    Part = 1,
    WallVertex = 3,
    CurveControlPoint = 4, ///< The id is the wall; the sub-index is 1 at its start and 2 at its end.
    Hole = 5,
    HolePoint = 6,
};

/// One grab handle.
struct CVxHandle {
    CVxIntPoint Position; ///< In device pixels from the plan's origin.
    int Id = -1;
    int SubIndex = -1;   ///< The point within the object.
    double Rotation = 0; ///< Of the object; it chooses the cursor and the axes of the drag.
    EVxHandleKind Kind = EVxHandleKind::Top;
    bool Disabled = false;
    uint32_t Color = kColorWhite;
    int Size = CVxHandleMetrics::GetHandleSize(); ///< Half the width of the hit area, beside the pick tolerance.
    EVxHandleStyle Style = EVxHandleStyle::Square;
    EVxHandleOwner Owner = EVxHandleOwner::None;

    [[nodiscard]] bool Contains(double x, double y) const;
    [[nodiscard]] EVxCursor GetCursor() const;
    /// Puts the handle at the place of its kind, `gap` pixels outside the corners along each axis longer than `gap`.
    void PlaceAround(const CVxIntCorners& corners, int gap);
};

void DrawHandle(CVxDC& dc, int x, int y, uint32_t color, EVxHandleStyle style = EVxHandleStyle::Square);
/// The marker behind a highlighted point.
void DrawControlPoint(CVxDC& dc, int x, int y);

inline constexpr uint32_t kControlPointColor = 0x3232FF;
