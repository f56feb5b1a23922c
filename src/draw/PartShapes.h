#pragma once

#include "draw/DrawScopes.h"
#include "foundation/geometry/CornerMapping.h"
#include "model/parts/Part.h"

#include <optional>

// What the drawing members of CVxPart are made of. Shapes use the selected pen and brush.

/// The point at (a/b, c/d) of a part's box.
struct CVxBoxPoint {
    int a;
    int b;
    int c;
    int d;
};

/// One part on its way to the context: the arguments of CVxPart::DrawPlanShape, and the part's device corners.
struct CVxPartDrawing {
    [[nodiscard]] CVxIntPoint At(const CVxBoxPoint& point) const
    {
        return MapFractionToCorners(Corners, point.a, point.b, point.c, point.d);
    }
    void Line(const CVxBoxPoint& from, const CVxBoxPoint& to) const { DC.DrawLinePt(At(from), At(to)); }
    /// A line that also covers its last pixel.
    void FullLine(const CVxBoxPoint& from, const CVxBoxPoint& to) const;
    void Polygon(std::initializer_list<CVxBoxPoint> points) const { Polygon(points.begin(), points.size()); }
    void Polygon(const CVxBoxPoint* points, size_t count) const;
    void Quad(const CVxIntCorners& quad) const { DC.Polygon(quad.data(), static_cast<int>(quad.size())); }
    void Circle(CVxIntPoint centre, int radius) const;

    const CVxPart& Part;
    CVxDC& DC;
    const CVxFloor* Floor = nullptr;
    EVxUnit Unit = EVxUnit::Centimetre;
    CVxPoint Origin;
    double Scale = 1;
    EVxDrawFlags Flags = {};
    int FadePercent = 0;
    double TextScale = 1;
    EVxViewSide Side = EVxViewSide::None;
    CVxCorners ExactCorners = {};
    CVxIntCorners Corners = Part.GetScreenCorners(Origin.x, Origin.y, Scale, &ExactCorners);
};

/// What a polygon of fewer than three points and a polyline without points show. The library's polygon and polyline
/// store these points, so that their points can be edited as they are seen.
inline constexpr CVxBoxPoint kPolygonPlaceholder[] = {{3, 10, 0, 1}, {7, 10, 0, 1}, {1, 1, 2, 10},
                                                      {6, 10, 1, 2}, {6, 10, 1, 1}, {0, 1, 5, 10}};
inline constexpr CVxBoxPoint kPolylinePlaceholder[] = {{0, 1, 1, 1}, {1, 3, 0, 1}, {2, 3, 1, 2}, {1, 1, 1, 2}};

/// Drawing changes nothing that the user has set, so it is const. But it places cells and members for a moment, and
/// leaves in a part what it had to make up: the picture of a QR code, the points of a triangle.
[[nodiscard]] inline CVxPart& ForDrawing(const CVxPart& part)
{
    return const_cast<CVxPart&>(part);
}

/// False for a part whose place or size, as read from a damaged file, is no number.
[[nodiscard]] bool HasFiniteGeometry(const CVxPart& part);
/// The outline that the part's line colour and style ask for.
[[nodiscard]] EVxPenStyle GetOutlineStyle(const CVxPart& part);
[[nodiscard]] bool IsBlackAndWhite(const CVxDC& dc, EVxDrawFlags flags);
/// The alpha of the part's pen and fill, faded by `fadePercent`.
[[nodiscard]] uint8_t GetPartAlpha(const CVxPart& part, int fadePercent);
/// The brush of a door or window frame for as long as the result lives, or none to keep the selected one.
std::optional<CVxBrushScope> SelectFrameBrush(CVxDC& dc, const CVxPart& part);
[[nodiscard]] bool HasFrame(const CVxPart& part);

/// `text` in place of the part's caption; see CVxPart::DrawCaption.
void DrawTextInRect(const CVxPart& part, CVxDC& dc, const CVxString& text, CVxIntRect rect);

// Shapes that can be tilted (TiltedShapes.cpp)

void DrawBoxShape(const CVxPartDrawing& drawing);
void DrawEllipseShape(const CVxPartDrawing& drawing);
void DrawPolygonShape(const CVxPartDrawing& drawing);
void DrawPolylineShape(const CVxPartDrawing& drawing);

// Lines and signs (SignShapes.cpp)

void DrawArrowShape(const CVxPartDrawing& drawing);
void DrawMeasLineShape(const CVxPartDrawing& drawing);
void DrawCompassShape(const CVxPartDrawing& drawing);
void DrawAngleShape(const CVxPartDrawing& drawing);
/// The opening of an angle part; negative when its variant shows the shorter arc, and that runs the other way.
[[nodiscard]] double GetShownAngle(const CVxPart& part);

// Doors and windows from above (OpeningShapes.cpp)

void DrawDoorShape(const CVxPartDrawing& drawing);
void DrawWindowShape(const CVxPartDrawing& drawing);

// Parts that hold others (CompoundShapes.cpp)

void DrawTableShape(const CVxPartDrawing& drawing);
void DrawGroupShape(const CVxPartDrawing& drawing);
