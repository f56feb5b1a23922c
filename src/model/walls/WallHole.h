#pragma once

#include "foundation/geometry/Polygon.h"
#include "foundation/text/String.h"
#include "model/parts/PartType.h"

/// An opening in the floor of a storey, for a stair well or a shaft. Doors and windows are parts, not holes.
class CVxWallHole {
public:
    void Reset();
    /// False for an opening with neither a polygon nor a size, which readers drop.
    [[nodiscard]] bool HasArea() const;

    [[nodiscard]] CVxString ToText() const;
    /// Values that the text lacks stay as they are.
    void FromText(const CVxString& text);

    /// Position, then round the rectangle along the width; for a polygon its bounds, clockwise from the top left.
    [[nodiscard]] CVxCorners ComputeCorners(double scale) const;
    [[nodiscard]] CVxIntCorners GetDeviceCorners(double originX, double originY, double scale) const;
    /// Kept for the callers that change a field: the corners are worked out afresh at each call.
    void InvalidateCorners() {}

    /// Tests the plan point (x / scale, y / scale).
    [[nodiscard]] bool ContainsPoint(double x, double y, double scale) const;
    /// Runs against the floors of rooms, as the polygon difference requires.
    [[nodiscard]] CVxPolygon GetOutline() const;

    // Transformations about the plan origin.
    void Offset(double dx, double dy);
    void Scale(double sx, double sy);
    void Rotate(int degrees);
    /// Negates y when `vertical`, else x.
    void Mirror(bool vertical);

    EVxPartType Kind = EVxPartType::Rectangle; ///< Rectangle, Ellipse or Polygon.
    CVxPoint Position;
    double Width = 0;  ///< Along the direction of Rotation.
    double Length = 0; ///< Across it.
    double Rotation = 0;
    CVxPolygon Polygon;
};
