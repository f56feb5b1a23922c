#include "foundation/graphics/QtDC.h"

#include "foundation/graphics/DCScopes.h"

#include <QPaintEngine>

namespace {

[[nodiscard]] QPointF PixelCentre(int x, int y)
{
    return {x + 0.5, y + 0.5};
}

[[nodiscard]] QPointF PixelCentre(CVxIntPoint point)
{
    return PixelCentre(point.x, point.y);
}

/// The rectangle through the centres of the outermost pixels.
[[nodiscard]] QRectF OutlineOf(int left, int top, int right, int bottom)
{
    return {PixelCentre(left, top), QSizeF(double(right) - left - 1, double(bottom) - top - 1)};
}

/// Qt counts anticlockwise, in sixteenths of a degree.
[[nodiscard]] int ToQtArcAngle(double degrees)
{
    constexpr double fullTurn = 360;
    return ClampToInt(-16 * (std::abs(degrees) > 100 * fullTurn ? std::fmod(degrees, fullTurn) : degrees));
}

void AddCurves(QPainterPath& path, const CVxIntPoint* points, int count)
{
    for (; count >= 3; count -= 3, points += 3)
        path.cubicTo(PixelCentre(points[0]), PixelCentre(points[1]), PixelCentre(points[2]));
}

void StrokeCurves(QPainter& painter, QPointF start, const CVxIntPoint* points, int count)
{
    QPainterPath path(start);
    AddCurves(path, points, count);
    painter.strokePath(path, painter.pen());
}

template <typename Shape>
QPainterPath PathOf(void (QPainterPath::*add)(const Shape&), const Shape& shape)
{
    QPainterPath path;
    (path.*add)(shape);
    path.closeSubpath();
    return path;
}

/// Qt's PDF engine, which also feeds printers, drops the scale, turn and origin of a texture brush.
[[nodiscard]] bool DropsBrushTransform(const QPainter& painter)
{
    return painter.brush().style() == Qt::TexturePattern && painter.paintEngine()->type() == QPaintEngine::Pdf;
}

/// It does follow the painter's own transform, so there the brush's is moved into that.
void DrawPath(QPainter& painter, const QPainterPath& path)
{
    if (!DropsBrushTransform(painter))
        return painter.drawPath(path);

    const QBrush brush = painter.brush();
    painter.save();
    painter.setTransform(brush.transform(), true);
    painter.fillPath(brush.transform().inverted().map(path), QBrush(brush.textureImage()));
    painter.restore();
    painter.strokePath(path, painter.pen());
}

} // namespace

const QPolygonF& CVxQtDC::ToPixelCentres(const CVxIntPoint* points, int count)
{
    m_points.resize(count);
    std::transform(points, points + count, m_points.begin(), [](CVxIntPoint point) { return PixelCentre(point); });
    return m_points;
}

void CVxQtDC::DrawLine(int x1, int y1, int x2, int y2)
{
    if (m_path) {
        m_path->moveTo(PixelCentre(x1, y1));
        m_path->lineTo(PixelCentre(x2, y2));
    } else {
        Stroker().drawLine(PixelCentre(x1, y1), PixelCentre(x2, y2));
    }
}

void CVxQtDC::MoveTo(int x, int y)
{
    m_position = {x, y};
    if (m_path)
        m_path->moveTo(PixelCentre(x, y));
}

void CVxQtDC::LineTo(int x, int y)
{
    if (m_path)
        m_path->lineTo(PixelCentre(x, y));
    else
        Stroker().drawLine(PixelCentre(m_position), PixelCentre(x, y));
    m_position = {x, y};
}

void CVxQtDC::Rectangle(int left, int top, int right, int bottom)
{
    if (left == -1 && top == -1 && right == -1 && bottom == -1)
        return;
    if (m_path)
        m_path->addRect(OutlineOf(left, top, right, bottom));
    else if (DropsBrushTransform(Filler()))
        DrawPath(*m_painter, PathOf(&QPainterPath::addRect, OutlineOf(left, top, right, bottom)));
    else
        m_painter->drawRect(OutlineOf(left, top, right, bottom));
}

void CVxQtDC::FillSolidRect(const CVxIntRect& rect, uint32_t color)
{
    if (m_path)
        return;
    const CVxBrushScope brush(*this, color);
    const bool smooth = m_painter->testRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), Filler().brush());
    m_painter->setRenderHint(QPainter::Antialiasing, smooth);
}

void CVxQtDC::RoundRect(int left, int top, int right, int bottom, int radius)
{
    Filler().drawRoundedRect(OutlineOf(left, top, right, bottom), radius, radius);
}

void CVxQtDC::Ellipse(int left, int top, int right, int bottom)
{
    if (m_path)
        m_path->addEllipse(OutlineOf(left, top, right, bottom));
    else if (DropsBrushTransform(Filler()))
        DrawPath(*m_painter, PathOf(&QPainterPath::addEllipse, OutlineOf(left, top, right, bottom)));
    else
        m_painter->drawEllipse(OutlineOf(left, top, right, bottom));
}

void CVxQtDC::Pie(int left, int top, int right, int bottom, double start, double sweep)
{
    if (m_path)
        return;
    const QRectF bounds(QPointF(left, top), OutlineOf(left, top, right, bottom).size());
    Filler().drawPie(bounds, ToQtArcAngle(start), ToQtArcAngle(sweep));
}

void CVxQtDC::Arc(int left, int top, int right, int bottom, double start, double sweep)
{
    const QRectF bounds = OutlineOf(left, top, right, bottom);
    if (m_path) {
        m_path->arcMoveTo(bounds, NormalizeAngle(start));
        m_path->arcTo(bounds, NormalizeAngle(start), sweep);
    } else {
        Stroker().drawArc(bounds, ToQtArcAngle(start), ToQtArcAngle(sweep));
    }
}

void CVxQtDC::Polygon(const CVxIntPoint* points, int count)
{
    if (count < 1)
        return;
    if (m_path) {
        m_path->addPolygon(ToPixelCentres(points, count));
        m_path->closeSubpath();
    } else if (DropsBrushTransform(Filler())) {
        DrawPath(*m_painter, PathOf(&QPainterPath::addPolygon, ToPixelCentres(points, count)));
    } else {
        m_painter->drawPolygon(ToPixelCentres(points, count), Qt::OddEvenFill);
    }
}

void CVxQtDC::Polyline(const CVxIntPoint* points, int count)
{
    if (count < 1)
        return;
    if (m_path)
        m_path->addPolygon(ToPixelCentres(points, count));
    else
        Stroker().drawPolyline(ToPixelCentres(points, count));
}

void CVxQtDC::PolyBezier(const CVxIntPoint* points, int count)
{
    if (count < 1)
        return;
    if (m_path) {
        m_path->moveTo(PixelCentre(points[0]));
        AddCurves(*m_path, points + 1, count - 1);
    } else {
        StrokeCurves(Stroker(), PixelCentre(points[0]), points + 1, count - 1);
    }
    m_position = points[count - 1];
}

void CVxQtDC::PolyBezierTo(const CVxIntPoint* points, int count)
{
    if (count < 1)
        return;
    if (m_path)
        AddCurves(*m_path, points, count);
    else // Starts at the pixel's corner, not its centre; the symbols are drawn against that.
        StrokeCurves(Stroker(), QPointF(m_position.x, m_position.y), points, count);
    m_position = points[count - 1];
}

void CVxQtDC::SetPixel(int x, int y, uint32_t color)
{
    m_painter->fillRect(QRectF(x, y, 1, 1), ToQColor(color));
}

void CVxQtDC::BeginPath()
{
    m_path.emplace();
}

void CVxQtDC::StrokeAndFillPath()
{
    if (m_path)
        DrawPath(Filler(), *m_path);
    m_path.reset();
}
