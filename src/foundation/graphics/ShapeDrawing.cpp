#include "foundation/graphics/ShapeDrawing.h"

#include "foundation/geometry/CornerMapping.h"
#include "foundation/graphics/DCScopes.h"

#include <algorithm>

namespace {

/// Adds a half and truncates, which pulls negative coordinates towards the origin.
[[nodiscard]] int ToPixel(double coordinate)
{
    return ClampToInt(coordinate + 0.5);
}

/// A polygon in device points whose edges may be curved.
class CurvedOutline {
public:
    CurvedOutline(const std::vector<CVxIntPoint>& points, const std::vector<bool>& curvedFlags,
                  const std::vector<CVxIntPoint>& controlPoints, bool open)
        : m_points(points), m_curvedFlags(curvedFlags), m_controlPoints(controlPoints), m_open(open)
    {}

    [[nodiscard]] int GetEdgeCount() const { return static_cast<int>(m_points.size()) - (m_open ? 1 : 0); }
    [[nodiscard]] bool HasFlags() const { return static_cast<int>(m_curvedFlags.size()) >= GetEdgeCount(); }
    [[nodiscard]] bool IsCurved(int edge) const { return HasFlags() && m_curvedFlags[Wrap(edge)]; }

    [[nodiscard]] int CountCurvesBefore(int edge) const
    {
        return HasFlags() ? static_cast<int>(std::count(m_curvedFlags.begin(), m_curvedFlags.begin() + edge, true)) : 0;
    }

    /// Continues from the edge's start, where the current position must be.
    void DrawEdge(CVxDC& dc, int edge, int curvesBefore) const
    {
        if (!IsCurved(edge)) {
            dc.LineToPt(PointAt(edge + 1));
            return;
        }
        const auto [first, second] = GetControlPoints(edge, curvesBefore);
        const CVxIntPoint curve[] = {first, second, PointAt(edge + 1)};
        dc.PolyBezierTo(curve, 3);
    }

private:
    [[nodiscard]] size_t Wrap(int index) const { return (index + m_points.size()) % m_points.size(); }
    [[nodiscard]] CVxIntPoint PointAt(int index) const { return m_points[Wrap(index)]; }

    [[nodiscard]] std::pair<CVxIntPoint, CVxIntPoint> GetControlPoints(int edge, int curvesBefore) const
    {
        if (const size_t stored = 2 * size_t(curvesBefore); stored + 1 < m_controlPoints.size())
            return {m_controlPoints[stored], m_controlPoints[stored + 1]};
        const bool isFirst = m_open && edge == 0;
        const bool isLast = m_open && edge == GetEdgeCount() - 1;
        return ComputeCurveControlPointsInt(PointAt(isFirst ? edge : edge - 1), PointAt(edge), PointAt(edge + 1),
                                            PointAt(isLast ? edge + 1 : edge + 2), !isFirst && IsCurved(edge - 1),
                                            !isLast && IsCurved(edge + 1));
    }

    const std::vector<CVxIntPoint>& m_points;
    const std::vector<bool>& m_curvedFlags;
    const std::vector<CVxIntPoint>& m_controlPoints;
    bool m_open;
};

/// Kept once loaded; one that is missing is looked for again.
[[nodiscard]] CVxBitmapRef GetMarkerPicture(EVxPartMarker marker, const CVxString& applicationFolder)
{
    static constexpr const char* files[] = {"textures/mk_soundclip.png", "textures/mk_link.png"};
    static CVxBitmapRef pictures[std::size(files)];
    static std::mutex mutex;

    const auto index = static_cast<size_t>(marker);
    if (index >= std::size(files))
        return nullptr;
    const std::lock_guard lock(mutex);
    if (!pictures[index])
        pictures[index] = LoadCachedBitmap(applicationFolder + files[index], EVxBitmapKind::Unlimited);
    return pictures[index];
}

} // namespace

void DrawEllipseInCorners(CVxDC& dc, const CVxIntCorners& corners)
{
    // Thousandths. Control points at 0.552 of a half-side make a cubic curve follow a quarter ellipse closely.
    static constexpr CVxIntPoint outline[] = {{0, 500},    {0, 224},    {224, 0},    {500, 0},    {776, 0},
                                              {1000, 224}, {1000, 500}, {1000, 776}, {776, 1000}, {500, 1000},
                                              {224, 1000}, {0, 776},    {0, 500}};
    CVxIntPoint points[std::size(outline)];
    std::transform(std::begin(outline), std::end(outline), points,
                   [&](CVxIntPoint at) { return MapFractionToCorners(corners, at.x, 1000, at.y, 1000); });
    dc.BeginPath();
    dc.PolyBezier(points, std::size(points));
    dc.EndPath();
    dc.StrokeAndFillPath();
}

void DrawRoundedRectInCorners(CVxDC& dc, const CVxIntCorners& corners, bool largeCorners)
{
    const int radius = largeCorners ? 16 : 8;
    const int handle = radius / 4;
    const auto at = [&](int u, int v) { return MapFractionToCorners(corners, u, 100, v, 100); };
    // Each row is the end of a straight side and the curve that follows it.
    const CVxIntPoint sides[4][4] = {
        {at(100 - radius, 0), at(100 - handle, 0), at(100, handle), at(100, radius)},
        {at(100, 100 - radius), at(100, 100 - handle), at(100 - handle, 100), at(100 - radius, 100)},
        {at(radius, 100), at(handle, 100), at(0, 100 - handle), at(0, 100 - radius)},
        {at(0, radius), at(0, handle), at(handle, 0), at(radius, 0)},
    };
    dc.BeginPath();
    dc.MoveToPt(at(radius, 0));
    for (const auto& side : sides) {
        dc.LineToPt(side[0]);
        dc.PolyBezierTo(side + 1, 3);
    }
    dc.EndPath();
    dc.StrokeAndFillPath();
}

void DrawCurvedPolygon(CVxDC& dc, const std::vector<CVxIntPoint>& points, const std::vector<bool>& curvedFlags,
                       const std::vector<CVxIntPoint>& controlPoints, bool open)
{
    if (points.size() == 1)
        dc.SetPixel(points[0].x, points[0].y, dc.GetPenColor());
    if (points.size() <= 1)
        return;

    const CurvedOutline outline(points, curvedFlags, controlPoints, open);
    if (!outline.HasFlags()) {
        if (open)
            dc.Polyline(points.data(), static_cast<int>(points.size()));
        else
            dc.Polygon(points.data(), static_cast<int>(points.size()));
        return;
    }

    dc.BeginPath();
    dc.MoveToPt(points[0]);
    for (int edge = 0, curves = 0; edge < outline.GetEdgeCount(); ++edge) {
        outline.DrawEdge(dc, edge, curves);
        curves += outline.IsCurved(edge) ? 1 : 0;
    }
    dc.EndPath();

    std::optional<CVxBrushScope> noFill;
    if (open)
        noFill.emplace(dc, EVxBrushStyle::None);
    dc.StrokeAndFillPath();
}

void DrawCurvedPolygonEdge(CVxDC& dc, const std::vector<CVxIntPoint>& points, const std::vector<bool>& curvedFlags,
                           const std::vector<CVxIntPoint>& controlPoints, int edge, bool open)
{
    const CurvedOutline outline(points, curvedFlags, controlPoints, open);
    if (edge < 0 || edge >= outline.GetEdgeCount())
        return;
    dc.MoveToPt(points[edge]);
    outline.DrawEdge(dc, edge, outline.CountCurvesBefore(edge));
}

std::vector<CVxIntPoint> MapPlanPoints(const std::vector<CVxPoint>& points, double scale, int originX, int originY)
{
    std::vector<CVxIntPoint> mapped;
    mapped.reserve(points.size());
    for (const CVxPoint& point : points)
        mapped.emplace_back(ToPixel(originX + scale * point.x), ToPixel(originY + scale * point.y));
    return mapped;
}

void DrawPlanPolygon(CVxDC& dc, const CVxPolygon& polygon, double scale, int originX, int originY, bool open)
{
    DrawCurvedPolygon(dc, MapPlanPoints(polygon.vertices, scale, originX, originY), polygon.curvedFlags,
                      MapPlanPoints(polygon.controlPoints, scale, originX, originY), open);
}

void DrawPlanRectangle(CVxDC& dc, double offsetX, double offsetY, double scaleX, double scaleY, double left, double top,
                       double right, double bottom)
{
    CVxRect rect(left, top, right, bottom);
    rect.Normalize();
    rect.Scale(scaleX, scaleY);
    rect.Offset(offsetX, offsetY);
    dc.Rectangle(ToPixel(rect.left), ToPixel(rect.top), ToPixel(rect.right + 1), ToPixel(rect.bottom + 1));
}

void DrawPlanLine(CVxDC& dc, double offsetX, double offsetY, double scaleX, double scaleY, double x1, double y1,
                  double x2, double y2)
{
    dc.DrawLine(ToPixel(x1 * scaleX + offsetX), ToPixel(y1 * scaleY + offsetY), ToPixel(x2 * scaleX + offsetX),
                ToPixel(y2 * scaleY + offsetY));
}

void DrawOpeningQuad(CVxDC& dc, const CVxIntCorners& corners, uint32_t partColor, bool keepPenForFaces,
                     const CVxOpeningColors* floor)
{
    uint32_t fillColor = kColorWhite;
    uint32_t endColor = partColor;
    if (floor && dc.ColorMode != EVxColorMode::Grey) {
        fillColor = floor->Floor;
        const bool hasContour = (floor->WallsContour & kColorOff) == 0; // Neither switched off nor unset.
        endColor = hasContour ? floor->WallsContour : floor->Walls;
    }

    {
        const CVxPenScope pen(dc, fillColor);
        const CVxBrushScope brush(dc, fillColor);
        dc.Polygon(corners.data(), corners.size());
    }
    {
        const CVxPenScope pen(dc, endColor);
        dc.DrawLinePt(corners[1], corners[2]);
        dc.DrawLinePt(corners[3], corners[0]);
    }
    std::optional<CVxPenScope> facePen;
    if (!keepPenForFaces)
        facePen.emplace(dc, floor ? BlendColors(partColor, fillColor, 0.7) : partColor);
    dc.DrawLinePt(corners[0], corners[1]);
    dc.DrawLinePt(corners[2], corners[3]);
}

void DrawPartMarker(CVxDC& dc, int x, int y, EVxPictureAlign align, EVxPartMarker marker,
                    const CVxString& applicationFolder)
{
    const CVxBitmapRef picture = GetMarkerPicture(marker, applicationFolder);
    if (!picture)
        return;
    const QSize size = picture->GetSize();
    const CVxIntPoint topLeft =
        CVxIntPoint(x, y) - CVxIntPoint(align.testFlag(EVxPictureAlignFlag::Right) ? size.width() : 0,
                                        align.testFlag(EVxPictureAlignFlag::Bottom) ? size.height() : 0);
    dc.DrawBitmap(topLeft.x, topLeft.y, size.width(), size.height(), 0, picture, true);
}
