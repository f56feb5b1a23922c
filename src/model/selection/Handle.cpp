#include "model/selection/Handle.h"

#include "foundation/geometry/CornerMapping.h"
#include "foundation/graphics/DCScopes.h"

namespace {

/// Moves the fractions 0 and 1 outwards by `gap` pixels, on an edge that is longer than that.
[[nodiscard]] double StandOff(double fraction, double edgeLength, int gap)
{
    return edgeLength > gap ? fraction + (2 * fraction - 1) * gap / edgeLength : fraction;
}

[[nodiscard]] CVxIntRect SquareAround(int x, int y, int before, int after)
{
    CVxIntRect square(-before, -before, after, after);
    OffsetIntRect(square, x, y);
    return square;
}

void DrawDisc(CVxDC& dc, const CVxIntRect& box)
{
    dc.Ellipse(box.left, box.top, box.right, box.bottom);
}

} // namespace

CVxPoint GetHandleFractions(EVxHandleKind kind)
{
    static constexpr CVxPoint kPlaces[] = {{0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}, {0, 0}};
    const auto place = static_cast<size_t>(GetHandlePlace(kind));
    return place < std::size(kPlaces) ? kPlaces[place] : CVxPoint(0.5, 0.5);
}

bool CVxHandle::Contains(double x, double y) const
{
    const int reach = CVxHandleMetrics::GetPickTolerance() + Size;
    return std::abs(x - Position.x) <= reach && std::abs(y - Position.y) <= reach;
}

EVxCursor CVxHandle::GetCursor() const
{
    if (Kind == EVxHandleKind::Move)
        return EVxCursor::Move;
    if (Kind == EVxHandleKind::Point)
        return EVxCursor::Place;
    if (IsRotationHandle(Kind) && !IsLineEndHandle(Kind))
        return EVxCursor::Rotate;

    static constexpr EVxCursor kByEighth[] = {EVxCursor::ResizeVertical, EVxCursor::ResizeRising,
                                              EVxCursor::ResizeHorizontal, EVxCursor::ResizeFalling};
    const int eighths = static_cast<int>(NormalizeAngle(Rotation + 22) / 45);
    return kByEighth[static_cast<size_t>(static_cast<int>(GetHandlePlace(Kind)) + eighths) % std::size(kByEighth)];
}

void CVxHandle::PlaceAround(const CVxIntCorners& corners, int gap)
{
    CVxPoint place = GetHandleFractions(Kind);
    if (!IsLineEndHandle(Kind)) {
        place = {StandOff(place.x, DistanceInt(corners[0], corners[1]), gap),
                 StandOff(place.y, DistanceInt(corners[0], corners[3]), gap)};
    }
    Position = MapUVToCorners(corners, place.x, place.y);
    if (Kind == EVxHandleKind::RotateOnStalk)
        Position = Position + CVxIntPoint(CVxHandleMetrics::GetStalkLength(), 0);
}

void DrawHandle(CVxDC& dc, int x, int y, uint32_t color, EVxHandleStyle style)
{
    const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, kColorBlack);
    const CVxBrushScope brush(dc, color);
    const CVxIntPoint centre(x, y);
    const int half = CVxHandleMetrics::GetPickTolerance();

    switch (style) {
    case EVxHandleStyle::Square: {
        // As two fills, which cost a tenth of a framed rectangle: everything selected shows thousands of them.
        const CVxIntRect box = SquareAround(x, y, half, half + 1);
        dc.FillSolidRect(box, kColorBlack);
        dc.FillSolidRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, color);
        break;
    }
    case EVxHandleStyle::Circle:
        DrawDisc(dc, SquareAround(x, y, half + 1, half + 2));
        break;
    case EVxHandleStyle::Triangle: {
        const CVxIntPoint points[] = {centre + CVxIntPoint(0, -half - 1), centre + CVxIntPoint(-half - 1, half),
                                      centre + CVxIntPoint(half + 1, half)};
        dc.Polygon(points, std::size(points));
        break;
    }
    case EVxHandleStyle::StalkAndCircle:
        dc.DrawLinePt(centre - CVxIntPoint(CVxHandleMetrics::GetStalkLength(), 0), centre);
        DrawDisc(dc, SquareAround(x, y, half + 1, half + 1));
        break;
    }
}

void DrawControlPoint(CVxDC& dc, int x, int y)
{
    const CVxPenScope pen(dc, kControlPointColor);
    const CVxBrushScope brush(dc, kControlPointColor);
    const int radius = CVxHandleMetrics::GetControlPointRadius();
    DrawDisc(dc, SquareAround(x, y, radius, radius));
}
