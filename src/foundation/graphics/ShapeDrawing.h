#pragma once

#include "foundation/geometry/Polygon.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/DC.h"

// Shapes that objects, rooms, symbols and editing modes share. They use the current pen and brush.

void DrawEllipseInCorners(CVxDC& dc, const CVxIntCorners& corners);
void DrawRoundedRectInCorners(CVxDC& dc, const CVxIntCorners& corners, bool largeCorners);

/// A polygon, or a polyline when `open`. The flags count when there is one for each edge. `controlPoints` holds a pair
/// for each curved edge in order; curved edges beyond the stored pairs get computed ones.
void DrawCurvedPolygon(CVxDC& dc, const std::vector<CVxIntPoint>& points, const std::vector<bool>& curvedFlags,
                       const std::vector<CVxIntPoint>& controlPoints, bool open);
/// One edge of such a shape.
void DrawCurvedPolygonEdge(CVxDC& dc, const std::vector<CVxIntPoint>& points, const std::vector<bool>& curvedFlags,
                           const std::vector<CVxIntPoint>& controlPoints, int edge, bool open);

/// The device points at which `DrawPlanPolygon` puts these plan points.
[[nodiscard]] std::vector<CVxIntPoint> MapPlanPoints(const std::vector<CVxPoint>& points, double scale, int originX,
                                                     int originY);
void DrawPlanPolygon(CVxDC& dc, const CVxPolygon& polygon, double scale, int originX, int originY, bool open);
/// Scaled, then offset; the outline includes the right and bottom edges.
void DrawPlanRectangle(CVxDC& dc, double offsetX, double offsetY, double scaleX, double scaleY, double left, double top,
                       double right, double bottom);
void DrawPlanLine(CVxDC& dc, double offsetX, double offsetY, double scaleX, double scaleY, double x1, double y1,
                  double x2, double y2);

/// The colours of a floor that an opening in one of its walls takes on.
struct CVxOpeningColors {
    uint32_t Floor = kColorWhite;
    uint32_t Walls = kColorBlack;
    uint32_t WallsContour = kColorOff;
};

/// The gap that a door or window leaves in a wall: its faces run from corner 0 to 1 and from 2 to 3. `floor` may be
/// null.
void DrawOpeningQuad(CVxDC& dc, const CVxIntCorners& corners, uint32_t partColor, bool keepPenForFaces,
                     const CVxOpeningColors* floor);

enum class EVxPartMarker { SoundClip = 0, Link = 1 };

/// The small picture that shows that an object has a sound clip or a link. `applicationFolder` ends in "/".
void DrawPartMarker(CVxDC& dc, int x, int y, EVxPictureAlign align, EVxPartMarker marker,
                    const CVxString& applicationFolder);
