#include "draw/PartShapes.h"

#include <algorithm>

namespace {

enum class Compass { Needle = 0, NarrowPointer = 1, WidePointer = 2, DoubleBar = 3 };

constexpr CVxBoxPoint kCentre{1, 2, 1, 2};
constexpr CVxBoxPoint kTopMiddle{1, 2, 0, 1};
constexpr CVxBoxPoint kBottomMiddle{1, 2, 1, 1};

/// `reach` is how far the barbs lie inside the line's ends, in `parts` of its length.
void DrawArrowHeads(const CVxPartDrawing& drawing, int reach, int parts)
{
    for (int quarter : {1, 3}) {
        drawing.Line({quarter, 4, reach, parts}, kTopMiddle);
        drawing.Line({quarter, 4, parts - reach, parts}, kBottomMiddle);
    }
}

void DrawLineEnds(const CVxPartDrawing& drawing)
{
    constexpr int kParts = 10000;
    constexpr double kLongest = 1e9;
    const CVxPart& part = drawing.Part;
    const int quarterWidth = ClampToInt(std::clamp(part.Width / part.Height * kParts / 4, -kLongest, kLongest));

    switch (part.LineEnds) {
    case EVxLineEnds::Slashes:
        for (int end : {0, kParts})
            drawing.FullLine({1, 4, end - quarterWidth, kParts}, {3, 4, end + quarterWidth, kParts});
        break;
    case EVxLineEnds::OutwardArrows:
        DrawArrowHeads(drawing, quarterWidth, kParts / 2);
        break;
    case EVxLineEnds::InwardArrows:
        DrawArrowHeads(drawing, -quarterWidth, kParts / 2);
        break;
    case EVxLineEnds::Dots: {
        const CVxBrushScope brush(drawing.DC, part.LineColor, EVxFillStyle::Solid);
        for (const CVxBoxPoint& end : {kTopMiddle, kBottomMiddle})
            drawing.Circle(drawing.At(end), ClampToInt(part.Width * drawing.Scale / 8));
        break;
    }
    case EVxLineEnds::Ticks:
        break;
    }
}

void DrawNeedle(const CVxPartDrawing& drawing)
{
    drawing.Circle(drawing.At({1, 2, 3, 5}), ClampToInt(drawing.Scale * drawing.Part.Width / 6));
    drawing.Polygon({kTopMiddle, {9, 16, 1, 1}, {1, 2, 15, 16}, {7, 16, 1, 1}});
    drawing.Line(kTopMiddle, {1, 2, 15, 16});
    drawing.FullLine({1, 6, 3, 5}, {5, 6, 3, 5});
}

void DrawDial(const CVxPartDrawing& drawing, Compass variant)
{
    const double radius = variant == Compass::NarrowPointer ? 0.5 : 7.0 / 16;
    drawing.Circle(drawing.At(kCentre), NearestInt(drawing.Scale * drawing.Part.Width * radius));
    for (const CVxBoxPoint& edge : {CVxBoxPoint{0, 1, 1, 2}, CVxBoxPoint{1, 1, 1, 2}, kBottomMiddle})
        drawing.Line(edge, kCentre);

    const CVxBrushScope brush(drawing.DC, drawing.Part.LineColor, EVxFillStyle::Solid);
    if (variant == Compass::NarrowPointer) {
        drawing.Polygon({{5, 12, 1, 2}, {7, 12, 1, 2}, kTopMiddle});
    } else if (variant == Compass::WidePointer) {
        drawing.Polygon({{2, 5, 1, 2}, kTopMiddle, {3, 5, 1, 2}});
    } else {
        drawing.Line(kTopMiddle, {1, 2, 1, 16});
        drawing.Polygon({{7, 17, 1, 2}, {7, 17, 1, 16}, {9, 19, 1, 16}, {9, 19, 1, 2}});
        drawing.Polygon({{10, 19, 1, 2}, {10, 19, 1, 16}, {10, 17, 1, 16}, {10, 17, 1, 2}});
    }
}

} // namespace

double GetShownAngle(const CVxPart& part)
{
    constexpr int kShorterArc = 1;
    // Brought into one turn like the arms, so that a value from a file beyond it still draws the arc between them.
    const double angle = NormalizeAngle(part.Angle);
    return part.SubType == kShorterArc && angle > 180 ? angle - 360 : angle;
}

void DrawArrowShape(const CVxPartDrawing& drawing)
{
    const CVxPart& part = drawing.Part;
    if (part.Height <= 0) {
        drawing.Quad(drawing.Corners);
        return;
    }
    const double headLength = std::clamp(1.5 * part.Width, 0.0, part.Height / 4);
    const int head = 16 - ClampToInt(16 - 16 * headLength / part.Height);
    drawing.Polygon({kTopMiddle,
                     {0, 1, head, 16},
                     {2, 5, head, 16},
                     {2, 5, 1, 1},
                     {3, 5, 1, 1},
                     {3, 5, head, 16},
                     {1, 1, head, 16}});
}

void DrawMeasLineShape(const CVxPartDrawing& drawing)
{
    drawing.Line(kTopMiddle, kBottomMiddle);
    for (int end : {0, 1})
        drawing.FullLine({0, 1, end, 1}, {1, 1, end, 1});
    if (drawing.Part.Height > 0)
        DrawLineEnds(drawing);
}

void DrawCompassShape(const CVxPartDrawing& drawing)
{
    const CVxBrushScope noFill(drawing.DC, EVxBrushStyle::None);
    const auto variant = static_cast<Compass>(drawing.Part.SubType);
    if (variant == Compass::Needle || variant > Compass::DoubleBar)
        DrawNeedle(drawing);
    else
        DrawDial(drawing, variant);
}

void DrawAngleShape(const CVxPartDrawing& drawing)
{
    const CVxPart& part = drawing.Part;
    CVxPoint vertex, firstArm, secondArm;
    part.GetAngleShapePoints(vertex, firstArm, secondArm);
    const auto at = [&](const CVxPoint& point) { return MapUVToCorners(drawing.Corners, point.x, point.y); };
    const CVxIntPoint arms[] = {at(firstArm), at(vertex), at(secondArm)};
    drawing.DC.Polyline(arms, std::size(arms));

    const int radius = NearestInt(vertex.DistanceTo(firstArm) * part.Width * drawing.Scale / 2);
    CVxIntRect circle(arms[1].x, arms[1].y, arms[1].x, arms[1].y);
    InflateIntRect(circle, radius, radius);
    drawing.DC.Arc(circle.left, circle.top, circle.right, circle.bottom, part.Rotation, -GetShownAngle(part));
}
