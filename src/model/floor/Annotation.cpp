#include "model/floor/Annotation.h"

#include "foundation/graphics/DC.h"
#include "foundation/graphics/ShapeDrawing.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/text/NumberText.h"

#include <algorithm>

namespace {

/// Whole pixels as everywhere on the plan: a half is added and the rest cut off, also below zero.
[[nodiscard]] double ToPixels(double value)
{
    return std::trunc(value + 0.5);
}

void DrawDot(CVxDC& dc, const CVxPoint& centre, double width, uint32_t color, uint8_t alpha)
{
    const double x = ToPixels(centre.x);
    const double y = ToPixels(centre.y);
    const double radius = ToPixels(width / 2);
    dc.PushPen(EVxPenStyle::None, 0, kColorBlack, kOpaque);
    dc.PushBrush(EVxBrushStyle::Solid, color, EVxHatch::Horizontal, alpha);
    dc.Ellipse(ClampToInt(x - radius), ClampToInt(y - radius), ClampToInt(x + radius + 1), ClampToInt(y + radius + 1));
    dc.PopBrush();
    dc.PopPen();
}

} // namespace

void CVxAnnotationStroke::Draw(CVxDC& dc, double zoom, int originX, int originY) const
{
    const double width = ScaleWithZoom ? Width * zoom : Width;
    const auto alpha = static_cast<uint8_t>(std::clamp<int>(Alpha, 0, kOpaque));
    if (Points.GetVertexCount() == 1) {
        DrawDot(dc, Points.vertices.front() * zoom + CVxPoint(originX, originY), width, Color, alpha);
    } else if (!Points.IsEmpty()) {
        const EVxPenStyle style = ScaleWithZoom ? UnscaledPen(EVxPenStyle::Solid) : EVxPenStyle::Solid;
        dc.PushPen(style, ClampToInt(ToPixels(width)), Color, alpha);
        DrawPlanPolygon(dc, Points, zoom, originX, originY, true);
        dc.PopPen();
    }
}

void CVxAnnotation::RemoveStroke(int index)
{
    if (index >= 0 && index < static_cast<int>(Strokes.size()))
        Strokes.erase(Strokes.begin() + index);
}

void CVxAnnotation::Draw(CVxDC& dc, double zoom, int originX, int originY) const
{
    for (const CVxAnnotationStroke& stroke : Strokes)
        stroke.Draw(dc, zoom, originX, originY);
}

void CVxAnnotation::Shift(double dx, double dy)
{
    for (CVxAnnotationStroke& stroke : Strokes)
        stroke.Points.Offset(dx, dy);
}

void CVxAnnotation::Scale(double sx, double sy)
{
    for (CVxAnnotationStroke& stroke : Strokes)
        stroke.Points.Scale(sx, sy);
}

void CVxAnnotation::Rotate(int degrees)
{
    for (CVxAnnotationStroke& stroke : Strokes)
        stroke.Points.Rotate(degrees, false);
}

void CVxAnnotation::WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const
{
    if (Strokes.empty())
        return;
    writer.BeginSection(section);
    for (const CVxAnnotationStroke& stroke : Strokes) {
        writer.WriteListString("ItemPoly", stroke.Points.ToText());
        writer.WriteListString("ItemProps",
                               CVxString::Formatted("%s|%i|%s|%d", FormatHex(stroke.Color, 6, true), stroke.Alpha,
                                                    DoubleToWStr(stroke.Width), int(stroke.ScaleWithZoom)));
    }
}

void CVxAnnotation::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key == "ItemPoly" && Strokes.size() >= kMaxStrokes) {
        reader.Failure = EVxReadFailure::TooManyStrokes;
    } else if (key == "ItemPoly") {
        if (CVxAnnotationStroke stroke; stroke.Points.FromText(value))
            Strokes.push_back(std::move(stroke));
    } else if (key == "ItemProps" && !Strokes.empty()) {
        CVxStringTokenizer fields(value, "|");
        CVxAnnotationStroke& stroke = Strokes.back();
        stroke.Color = fields.NextInt(stroke.Color);
        stroke.Alpha = fields.NextInt(stroke.Alpha);
        stroke.Width = fields.NextDouble(stroke.Width);
        if (fields.HasMoreTokens())
            stroke.ScaleWithZoom = fields.NextInt() != 0;
    }
}
