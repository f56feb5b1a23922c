#include "foundation/geometry/Polygon.h"

#include "foundation/system/DebugLog.h"
#include "foundation/text/NumberText.h"

namespace {

[[nodiscard]] CVxStringA PointText(const CVxPoint& point)
{
    return DoubleToStr(point.x) + ';' + DoubleToStr(point.y);
}

/// A field that stops early gives what it has reached, but never half a pair of control points.
void AppendVertexField(CVxPolygon& polygon, const CVxString& field)
{
    const CVxStringArray pieces = CVxStringTokenizer(field, ";").GetAllTokens();
    const auto pointAt = [&](size_t i) { return CVxPoint(ScanDouble(pieces[i]), ScanDouble(pieces[i + 1])); };
    if (pieces.size() >= 2)
        polygon.vertices.push_back(pointAt(0));
    if (pieces.size() >= 3)
        polygon.curvedFlags.push_back(pieces[2].ToBool());
    if (pieces.size() >= 7)
        polygon.controlPoints.insert(polygon.controlPoints.end(), {pointAt(3), pointAt(5)});
}

} // namespace

CVxString CVxPolygon::ToText() const
{
    CVxStringA text = CVxStringA::Formatted("%d|%d|", GetVertexCount(), int(orientation));
    for (size_t k = 0; k < vertices.size(); ++k) {
        text += PointText(vertices[k]);
        text += k < curvedFlags.size() && curvedFlags[k] ? ";1;" : ";0;";
        // Pair k goes into field k, whichever edge it belongs to.
        if (2 * k + 1 < controlPoints.size())
            text += PointText(controlPoints[2 * k]) + ';' + PointText(controlPoints[2 * k + 1]);
        text += '|';
    }
    return CVxString(text);
}

bool CVxPolygon::FromText(const CVxString& text)
{
    const size_t countBefore = vertices.size();
    CVxStringTokenizer fields(text, "|");
    fields.NextToken(); // The announced count is not to be trusted; the fields decide.
    if (fields.HasMoreTokens())
        orientation = EVxOrientation(fields.NextInt());
    while (fields.HasMoreTokens())
        AppendVertexField(*this, fields.NextToken());
    return vertices.size() > countBefore;
}

void CVxPolygon::DumpSvg() const
{
    constexpr int kWidth = 500;
    CVxRect view;
    CVxStringA points;
    for (const CVxPoint& vertex : vertices) {
        view.UnionPoint(view, vertex);
        points += CVxStringA::Formatted("%.2f,%.2f ", vertex.x, vertex.y);
    }
    DebugLog(R"(<svg width="%d" height="%d" viewBox="%.2f %.2f %.2f %.2f">)"
             R"(<polygon points="%s" style="fill:lime;fill-opacity:0.4;stroke:black"/></svg>)",
             kWidth, ClampToInt(std::ceil(kWidth / view.GetAspectRatio())), view.left, view.top, view.Width(),
             view.Height(), points);
}
