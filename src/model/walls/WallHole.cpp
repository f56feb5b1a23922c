#include "model/walls/WallHole.h"

#include "foundation/geometry/Lines.h"
#include "foundation/text/NumberText.h"
#include "model/walls/WallPoints.h"

namespace {

[[nodiscard]] std::vector<CVxPoint> EllipsePoints(const CVxCorners& corners)
{
    constexpr int kPoints = 128;

    std::vector<CVxPoint> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const CVxPoint radius = UnitVector(360.0 * i / kPoints) / 2;
        points.push_back(BilinearQuadPoint(corners, 0.5 + radius.x, 0.5 - radius.y));
    }
    return points;
}

void MirrorAcrossAxis(CVxPolygon& polygon, bool vertical)
{
    for (std::vector<CVxPoint>* points : {&polygon.vertices, &polygon.controlPoints}) {
        for (CVxPoint& point : *points)
            point = Mirrored(point, vertical);
    }
    if (polygon.orientation == EVxOrientation::Hole)
        polygon.orientation = EVxOrientation::Outline;
    else if (polygon.orientation == EVxOrientation::Outline)
        polygon.orientation = EVxOrientation::Hole;
}

} // namespace

void CVxWallHole::Reset()
{
    *this = {};
}

bool CVxWallHole::HasArea() const
{
    return Polygon.GetVertexCount() >= 3 || (Width > 0 && Length > 0);
}

CVxString CVxWallHole::ToText() const
{
    CVxString text = PartTypeToKeyword(Kind) + "|";
    if (Kind == EVxPartType::Polygon)
        return text + Polygon.ToText();
    for (const double field : {Position.x, Position.y, Width, Length, Rotation})
        text += DoubleToWStr(field) + "|";
    return text;
}

void CVxWallHole::FromText(const CVxString& text)
{
    const int separator = text.Find(QChar('|'));
    if (separator < 0)
        return;
    Kind = PartTypeFromKeyword(text.Left(separator));
    const CVxString fields = text.Mid(separator + 1);
    if (Kind == EVxPartType::Polygon)
        Polygon.FromText(fields);
    else
        ScanWideText(fields, "%lf|%lf|%lf|%lf|%lf", &Position.x, &Position.y, &Width, &Length, &Rotation);
    InvalidateCorners();
}

CVxCorners CVxWallHole::ComputeCorners(double scale) const
{
    if (Kind == EVxPartType::Polygon) {
        CVxPolygon scaled = Polygon;
        scaled.Scale(scale, scale);
        return scaled.GetBounds().GetCorners();
    }
    const CVxPoint along = UnitVector(Rotation) * Width;
    const CVxPoint across = RightNormal(Rotation) * Length;
    return {Position * scale, (Position + along) * scale, (Position + along + across) * scale,
            (Position + across) * scale};
}

CVxIntCorners CVxWallHole::GetDeviceCorners(double originX, double originY, double scale) const
{
    const CVxCorners corners = ComputeCorners(scale);
    CVxIntCorners device{};
    for (size_t i = 0; i < corners.size(); ++i)
        device[i] = ToDevicePoint(corners[i], originX, originY, 1);
    return device;
}

bool CVxWallHole::ContainsPoint(double x, double y, double scale) const
{
    const CVxPoint point = CVxPoint(x, y) / scale;
    if (Kind == EVxPartType::Polygon)
        return Polygon.HitTest(point);

    const double along = (point - Position).Dot(UnitVector(Rotation));
    const double across = (point - Position).Dot(RightNormal(Rotation));
    if (!(along >= 0 && along < Width && across >= 0 && across < Length))
        return false;
    return Kind != EVxPartType::Ellipse ||
           CVxPoint(2 * along / Width - 1, 2 * across / Length - 1).SquaredLength() <= 1;
}

CVxPolygon CVxWallHole::GetOutline() const
{
    CVxPolygon outline;
    if (Kind == EVxPartType::Rectangle) {
        const CVxCorners corners = ComputeCorners(1);
        outline.vertices.assign(corners.rbegin(), corners.rend());
    } else if (Kind == EVxPartType::Ellipse) {
        outline.vertices = EllipsePoints(ComputeCorners(1));
    } else if (Kind == EVxPartType::Polygon) {
        outline = Polygon;
        bool anticlockwise = false;
        outline.GetArea(&anticlockwise);
        if (!anticlockwise)
            outline.Reverse();
    }
    outline.orientation = EVxOrientation::Hole;
    return outline;
}

void CVxWallHole::Offset(double dx, double dy)
{
    if (Kind == EVxPartType::Polygon)
        Polygon.Offset(dx, dy);
    else
        Position = RoundedToProject(Position + CVxPoint(dx, dy));
    InvalidateCorners();
}

void CVxWallHole::Scale(double sx, double sy)
{
    if (Kind == EVxPartType::Polygon) {
        Polygon.Scale(sx, sy);
    } else {
        Position = RoundedToProject({Position.x * sx, Position.y * sy});
        Width = RoundToHundredths(Width * sx);
        Length = RoundToHundredths(Length * sy);
    }
    InvalidateCorners();
}

void CVxWallHole::Rotate(int degrees)
{
    if (Kind == EVxPartType::Polygon) {
        Polygon.Rotate(degrees, false);
    } else {
        Rotation = NormalizeAngle(Rotation + degrees);
        Position = RoundedToProject(Position.Rotated(degrees));
    }
    InvalidateCorners();
}

void CVxWallHole::Mirror(bool vertical)
{
    if (Kind == EVxPartType::Polygon) {
        MirrorAcrossAxis(Polygon, vertical);
    } else if (std::fmod(Rotation, 90) == 0) {
        // An upright rectangle is its own mirror image, and only has to move.
        const CVxPoint opposite = Mirrored(ComputeCorners(1)[2], vertical);
        Position = vertical ? CVxPoint(Position.x, opposite.y) : CVxPoint(opposite.x, Position.y);
    } else {
        Position = Mirrored(ComputeCorners(1)[vertical ? 3 : 1], vertical);
        Rotation = NormalizeAngle(360 - Rotation);
    }
    InvalidateCorners();
}
