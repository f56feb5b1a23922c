#include "draw/symbols/Sketch.h"

#include "foundation/geometry/CornerMapping.h"
#include "foundation/graphics/ShapeDrawing.h"
#include "model/parts/Part.h"

namespace {

/// How far along its tangents the control points of a quarter circle lie.
constexpr double kArcHandle = 0.552;

/// Thirds and tenths are not exact in binary. The nudge rounds a true half the same way whichever sum led to it, so
/// that shapes which share an edge, and mirror images, agree to the pixel.
[[nodiscard]] CVxIntPoint ToPixel(const CVxPoint& point)
{
    constexpr double nudge = 1e-8;
    return CVxPoint(point.x + std::copysign(nudge, point.x), point.y + std::copysign(nudge, point.y)).GetIntPoint();
}

[[nodiscard]] double RatioOrZero(double dividend, double divisor)
{
    return IsNearZero(divisor) ? 0 : dividend / divisor;
}

} // namespace

CVxSketch::Selection::Selection(const CVxSketch& sketch) : m_sketch(sketch)
{
    if (const auto& pen = sketch.m_pen)
        DC().PushPen(pen->Style, pen->Width, pen->Color, pen->Alpha);
    if (const auto& brush = sketch.m_brush)
        DC().PushBrush(brush->Style, brush->Color, EVxHatch::Horizontal, brush->Alpha);
}

CVxSketch::Selection::~Selection()
{
    if (m_sketch.m_brush)
        DC().PopBrush();
    if (m_sketch.m_pen)
        DC().PopPen();
}

double CVxSketch::PartWidth() const
{
    return Part().Width * m_subject->Scale;
}

double CVxSketch::PartHeight() const
{
    return Part().Height * m_subject->Scale;
}

double CVxSketch::ShorterSide() const
{
    return std::min(PartWidth(), PartHeight());
}

double CVxSketch::DepthPerWidth() const
{
    return RatioOrZero(Part().Height, Part().Width);
}

double CVxSketch::WidthPerDepth() const
{
    return RatioOrZero(Part().Width, Part().Height);
}

CVxIntPoint CVxSketch::At(double u, double v) const
{
    return ToPixel(MapUVToPlanCornersExact(m_corners, u, v));
}

CVxIntCorners CVxSketch::DeviceCorners() const
{
    return {ToPixel(m_corners[0]), ToPixel(m_corners[1]), ToPixel(m_corners[2]), ToPixel(m_corners[3])};
}

std::array<CVxIntPoint, CVxSketch::kMaxPoints> CVxSketch::MapPoints(const CVxPoint* points, int count) const
{
    Q_ASSERT(count <= kMaxPoints);
    std::array<CVxIntPoint, kMaxPoints> mapped;
    std::transform(points, points + count, mapped.begin(), [this](const CVxPoint& p) { return At(p.x, p.y); });
    return mapped;
}

CVxSketch CVxSketch::InCorners(const CVxCorners& corners) const
{
    CVxSketch sketch = *this;
    sketch.m_corners = corners;
    return sketch;
}

CVxSketch CVxSketch::Reordered(int a, int b, int c, int d) const
{
    return InCorners({m_corners[a], m_corners[b], m_corners[c], m_corners[d]});
}

CVxSketch CVxSketch::Within(double u0, double u1, double v0, double v1) const
{
    const auto at = [this](double u, double v) { return MapUVToPlanCornersExact(m_corners, u, v); };
    return InCorners({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)});
}

CVxSketch CVxSketch::Turned(double degrees) const
{
    const CVxPoint arm = CVxPoint(-0.5, -0.5).Rotated(degrees);
    const auto at = [this](double du, double dv) { return MapUVToPlanCornersExact(m_corners, 0.5 + du, 0.5 + dv); };
    return InCorners({at(arm.x, arm.y), at(-arm.y, arm.x), at(-arm.x, -arm.y), at(arm.y, -arm.x)});
}

CVxSketch CVxSketch::Filled(uint32_t color, uint8_t alpha) const
{
    CVxSketch sketch = *this;
    sketch.m_brush = Brush{EVxBrushStyle::Solid, color, alpha};
    return sketch;
}

CVxSketch CVxSketch::Hollow() const
{
    CVxSketch sketch = *this;
    sketch.m_brush = Brush{EVxBrushStyle::None, kColorWhite, kOpaque};
    return sketch;
}

CVxSketch CVxSketch::Front() const
{
    return m_subject->UseFrontColor ? Filled(Part().AppearFront.Main.Color) : *this;
}

CVxSketch CVxSketch::WithPen(uint32_t color, int width, EVxPenStyle style, uint8_t alpha) const
{
    CVxSketch sketch = *this;
    sketch.m_pen = Pen{style, width, color, alpha};
    return sketch;
}

CVxSketch CVxSketch::Dotted() const
{
    return WithPen(Part().LineColor, 1, EVxPenStyle::Dot);
}

void CVxSketch::Outline() const
{
    const CVxIntCorners corners = DeviceCorners();
    Selection(*this).DC().Polygon(corners.data(), int(corners.size()));
}

void CVxSketch::Rounded(double u0, double u1, double v0, double v1) const
{
    DrawRoundedRectInCorners(Selection(*this).DC(), Within(u0, u1, v0, v1).DeviceCorners(), false);
}

void CVxSketch::Oval(double u0, double u1, double v0, double v1) const
{
    DrawEllipseInCorners(Selection(*this).DC(), Within(u0, u1, v0, v1).DeviceCorners());
}

void CVxSketch::Ring(double width) const
{
    Path ring = From(0, 0.5);
    for (const double low : {0., width}) {
        const double high = 1 - low;
        ring.To(low, 0.5).Arc(low, low, 0.5, low).Arc(high, low, high, 0.5);
        ring.Arc(high, high, 0.5, high).Arc(low, high, low, 0.5);
    }
    ring.Close();
}

void CVxSketch::Circle(double u, double v, double radius) const
{
    const CVxIntPoint centre = At(u, v);
    const double r = std::trunc(radius);
    DeviceEllipse(centre.x - r, centre.y - r, centre.x + r + 1, centre.y + r + 1);
}

void CVxSketch::Polygon(const CVxPoint* points, int count) const
{
    Selection(*this).DC().Polygon(MapPoints(points, count).data(), count);
}

void CVxSketch::DeviceEllipse(double left, double top, double right, double bottom) const
{
    Selection(*this).DC().Ellipse(ClampToInt(left), ClampToInt(top), ClampToInt(right), ClampToInt(bottom));
}

void CVxSketch::DevicePie(double left, double top, double right, double bottom, double start, double sweep) const
{
    Selection(*this).DC().Pie(ClampToInt(left), ClampToInt(top), ClampToInt(right), ClampToInt(bottom), start, sweep);
}

void CVxSketch::Line(double u0, double v0, double u1, double v1) const
{
    Selection(*this).DC().DrawLinePt(At(u0, v0), At(u1, v1));
}

void CVxSketch::Polyline(Points points) const
{
    const int count = int(points.size());
    Selection(*this).DC().Polyline(MapPoints(points.begin(), count).data(), count);
}

void CVxSketch::Curve(CVxPoint start, CVxPoint first, CVxPoint second, CVxPoint end) const
{
    const CVxPoint points[] = {start, first, second, end};
    constexpr int count = std::size(points);
    Selection(*this).DC().PolyBezier(MapPoints(points, count).data(), count);
}

void CVxSketch::Diagonals() const
{
    Line(0, 0, 1, 1);
    Line(1, 0, 0, 1);
}

void CVxSketch::Grid(int columns, int rows) const
{
    for (int i = 1; i < columns; ++i)
        LineAtU(double(i) / columns);
    for (int i = 1; i < rows; ++i)
        LineAtV(double(i) / rows);
}

CVxSketch::Path CVxSketch::From(double u, double v) const
{
    return Path(*this, {u, v});
}

CVxSketch::Path::Path(const CVxSketch& sketch, CVxPoint start)
    : m_sketch(sketch), m_selection(m_sketch), m_start(start), m_position(start)
{
    m_selection.DC().BeginPath();
    m_selection.DC().MoveToPt(m_sketch.At(start.x, start.y));
}

CVxSketch::Path::~Path()
{
    m_selection.DC().EndPath();
    m_selection.DC().StrokeAndFillPath();
}

CVxSketch::Path& CVxSketch::Path::To(double u, double v)
{
    m_selection.DC().LineToPt(m_sketch.At(u, v));
    m_position = {u, v};
    return *this;
}

CVxSketch::Path& CVxSketch::Path::Curve(CVxPoint first, CVxPoint second, CVxPoint end)
{
    const CVxPoint points[] = {first, second, end};
    constexpr int count = std::size(points);
    m_selection.DC().PolyBezierTo(m_sketch.MapPoints(points, count).data(), count);
    m_position = end;
    return *this;
}

CVxSketch::Path& CVxSketch::Path::Arc(double cornerU, double cornerV, double u, double v)
{
    const CVxPoint corner(cornerU, cornerV);
    const CVxPoint end(u, v);
    return Curve(LerpPoint(m_position, corner, kArcHandle), LerpPoint(end, corner, kArcHandle), end);
}
