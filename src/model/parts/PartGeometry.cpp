#include "foundation/geometry/CornerMapping.h"
#include "foundation/geometry/Lines.h"
#include "model/parts/Part.h"
#include "model/selection/HandleMetrics.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kMinBoundingSize = 0.0001;

/// The stretch of its own y axis that a part covers on the plan.
struct Footprint {
    double start = 0; ///< Negative once a tilted part leans back over its front edge.
    double depth = 0;
};

[[nodiscard]] Footprint GetFootprint(const CVxPart& part, double zHeight)
{
    const double tilt = part.Rotation3D;
    if (IsNearZero(tilt) || IsAngleMarker(tilt) || !part.IsOfKind(EVxPartKind::CanTilt))
        return {0, part.Type == EVxPartType::Door ? part.Width : part.Height};

    const double base = std::abs(std::cos(DegToRad(tilt))) * part.Height;
    const double side = std::abs(std::sin(DegToRad(tilt))) * zHeight;
    if (tilt <= 90 + kGeometryTolerance)
        return {0, base + side};
    return {-(tilt <= 180 ? base : tilt <= 270 ? base + side : side), base + side};
}

[[nodiscard]] double AwayFromZero(double value)
{
    return value == 0 ? 0 : value + std::copysign(0.5, value);
}

[[nodiscard]] CVxRect BoundsOf(const CVxCorners& corners)
{
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right, bottom};
}

[[nodiscard]] bool SwingsOut(const CVxPart& part)
{
    return part.Type == EVxPartType::Door || part.Type == EVxPartType::Angle || IsOpenWindow(part.LibObjID) ||
           (IsLibraryDoor(part.LibObjID) && part.LibObjID != LibObj::kPocketDoor);
}

/// A point to test in the frame of a part, whose box reaches from (0, 0) to `size`.
struct Probe {
    CVxPoint point;
    CVxPoint size;
    double tolerance = 0;

    [[nodiscard]] bool HasArea() const { return size.x > 0 && size.y > 0; }
};

/// Seen from above, a shape that is tilted this far shows its side rather than its outline.
bool ShowsItsSide(const CVxPart& part)
{
    return part.Rotation3D > 70 && part.Rotation3D < 290;
}

[[nodiscard]] bool HitsEllipse(const Probe& probe)
{
    return CVxPoint(2 * probe.point.x / probe.size.x - 1, 2 * probe.point.y / probe.size.y - 1).SquaredLength() <= 1;
}

[[nodiscard]] CVxPolygon StretchedToBox(CVxPolygon polygon, const Probe& probe)
{
    polygon.Scale(probe.size.x / kPartFrameSize, probe.size.y / kPartFrameSize);
    return polygon;
}

[[nodiscard]] bool HitsPolygon(const CVxPolygon& polygon, const Probe& probe)
{
    // Only computed control points depend on the proportions; otherwise it is cheaper to move the point.
    if (std::count(polygon.curvedFlags.begin(), polygon.curvedFlags.end(), true) > 0)
        return StretchedToBox(polygon, probe).HitTest(probe.point);
    return polygon.HitTest(CVxPoint(probe.point.x / probe.size.x, probe.point.y / probe.size.y) * kPartFrameSize);
}

[[nodiscard]] bool HitsPolyline(const CVxPolygon& polyline, const Probe& probe)
{
    int edge = -1;
    return StretchedToBox(polyline, probe).FindEdgeAt(probe.point, probe.tolerance, edge, true);
}

[[nodiscard]] bool HitsAngle(const CVxPart& part, const Probe& probe)
{
    CVxPoint vertex, firstArm, secondArm;
    part.GetAngleShapePoints(vertex, firstArm, secondArm);
    for (CVxPoint* point : {&vertex, &firstArm, &secondArm})
        point->Scale(probe.size.x, probe.size.y);
    return DistanceToSegment(vertex, firstArm, probe.point) < probe.tolerance ||
           DistanceToSegment(vertex, secondArm, probe.point) < probe.tolerance;
}

[[nodiscard]] bool Hits(const CVxPart& part, double zHeight, const CVxPoint& point, double tolerance, bool asRectangle);

[[nodiscard]] bool HitsMember(const CVxPart& group, double zHeight, const Probe& probe)
{
    if (group.Width <= 0)
        return !group.SubParts.empty();
    const double toFrame = kPartFrameSize / group.Width;
    return std::any_of(group.SubParts.begin(), group.SubParts.end(), [&](const CVxPart& member) {
        return Hits(member, member.ZHeight * zHeight / group.Width, probe.point * toFrame, probe.tolerance * toFrame,
                    false);
    });
}

/// `zHeight` is the part's in the unit of its plan values, which a member's `ZHeight` is not.
[[nodiscard]] bool Hits(const CVxPart& part, double zHeight, const CVxPoint& point, double tolerance, bool asRectangle)
{
    const Footprint footprint = GetFootprint(part, zHeight);
    const CVxPoint local = (point - CVxPoint(part.PosX, part.PosY)).Rotated(-part.Rotation);
    const Probe probe{{local.x, local.y - footprint.start}, {part.Width, footprint.depth}, tolerance};
    const auto [x, y] = probe.point;
    if (!(x >= -tolerance && y >= -tolerance && x < probe.size.x + tolerance && y < probe.size.y + tolerance))
        return false;

    switch (part.GetShapeType(asRectangle)) {
    case EVxPartType::Circle:
    case EVxPartType::Ellipse:
    case EVxPartType::Hexagon:
    case EVxPartType::Octagon:
    case EVxPartType::Compass:
        return !probe.HasArea() || HitsEllipse(probe);
    case EVxPartType::Triangle:
        return !probe.HasArea() || ShowsItsSide(part) || y < probe.size.y * (probe.size.x - x) / probe.size.x;
    case EVxPartType::Line:
        return x < tolerance;
    case EVxPartType::Polygon:
        return !probe.HasArea() || ShowsItsSide(part) || part.Polygon.GetVertexCount() < 3 ||
               HitsPolygon(part.Polygon, probe);
    case EVxPartType::Polyline:
        return part.Polygon.GetVertexCount() < 2 || HitsPolyline(part.Polygon, probe);
    case EVxPartType::Angle:
        return HitsAngle(part, probe);
    case EVxPartType::ComplexObject:
        return HitsMember(part, zHeight, probe);
    default:
        return true;
    }
}

} // namespace

CVxCorners CVxPart::ComputeCorners(double scale, bool bias) const
{
    const Footprint footprint = GetFootprint(*this, ZHeight);
    const CVxPoint xAxis(std::cos(DegToRad(Rotation)), std::sin(DegToRad(Rotation)));
    const CVxPoint yAxis(-xAxis.y, xAxis.x);
    const CVxPoint origin = CVxPoint(PosX, PosY) + yAxis * footprint.start;
    const CVxPoint along = Type == EVxPartType::Line ? CVxPoint() : xAxis * Width;
    const CVxPoint across = yAxis * footprint.depth;

    CVxCorners corners{origin, origin + along, origin + along + across, origin + across};
    for (CVxPoint& corner : corners) {
        corner *= scale;
        if (bias)
            corner = {AwayFromZero(corner.x), AwayFromZero(corner.y)};
    }
    return corners;
}

CVxRect CVxPart::GetBoundingRect(double scale) const
{
    CVxRect bounds = BoundsOf(ComputeCorners(scale));
    if (bounds.left == bounds.right)
        bounds.right += kMinBoundingSize;
    if (bounds.top == bounds.bottom)
        bounds.bottom += kMinBoundingSize;
    return bounds;
}

CVxIntCorners CVxPart::GetScreenCorners(double originX, double originY, double zoom, CVxCorners* exact) const
{
    if (zoom != m_cachedZoom || m_cachedZoom == 0) {
        m_cachedCorners = ComputeCorners(zoom);
        m_cachedZoom = zoom;
        m_keptScreenRects = {};
    }
    CVxCorners corners = m_cachedCorners;
    for (CVxPoint& corner : corners)
        corner.Offset(originX, originY);
    if (exact)
        *exact = corners;
    return ToIntCorners(corners);
}

CVxIntRect CVxPart::GetScreenRect(int originX, int originY, double zoom) const
{
    // Each paint and hover asks it of every object of the floor. It is kept where the corners are kept, and so is
    // written only where they are: the threads that paint bands of the plan find both made and only read them.
    const CVxIntPoint origin(originX, originY);
    KeptScreenRect& kept = m_keptScreenRects[origin == CVxIntPoint() ? 0 : 1];
    if (zoom == m_cachedZoom && m_cachedZoom != 0 && kept.Kept && kept.Origin == origin)
        return kept.Rect;

    const CVxIntCorners corners = GetScreenCorners(originX, originY, zoom);
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const auto atLeastOneAfter = [](int end, int start) {
        return start == std::numeric_limits<int>::max() ? end : std::max(end, start + 1);
    };
    kept = {true, origin, {left, top, atLeastOneAfter(right, left), atLeastOneAfter(bottom, top)}};
    return kept.Rect;
}

CVxIntRect CVxPart::GetRedrawRect(int originX, int originY, double zoom) const
{
    CVxIntRect rect = GetScreenRect(originX, originY, zoom);
    if (Thickness > 0) {
        const int frame = NearestInt(zoom * Thickness);
        InflateIntRect(rect, frame, frame);
    }
    if (SwingsOut(*this)) {
        const double reach = NearestInt(zoom * 2 * Width);
        InflateIntRect(rect, ClampToInt((reach - rect.Width()) / 2), ClampToInt((reach - rect.Height()) / 2));
    }
    return rect;
}

void CVxPart::InvalidateCorners()
{
    m_cachedZoom = 0;
    m_keptScreenRects = {};
    for (CVxPart& subPart : SubParts)
        subPart.InvalidateCorners();
}

void CVxPart::SetPlanRect(const CVxRect& place)
{
    PosX = place.left;
    PosY = place.top;
    Width = place.Width();
    Height = place.Height();
    InvalidateCorners();
}

bool CVxPart::HitTest(double x, double y, double zoom, bool asRectangle, double tolerance) const
{
    if (tolerance < kGeometryTolerance)
        tolerance = CVxHandleMetrics::GetHandleSize() / zoom;
    return Hits(*this, ZHeight, CVxPoint(x, y) / zoom, tolerance, asRectangle);
}

void CVxPart::GetAngleShapePoints(CVxPoint& vertex, CVxPoint& firstArm, CVxPoint& secondArm) const
{
    const double angle = NormalizeAngle(Angle);
    const double cosine = std::cos(DegToRad(angle));
    const bool obtuse = angle > 90 && angle <= 270;
    const double baseY = angle <= 180 ? 1 : 0;
    vertex = {obtuse ? 1 - 1 / (1 - cosine) : 0, baseY};
    firstArm = {1, baseY};
    secondArm = {obtuse ? 0 : cosine, 1 - baseY};
}
