#include "draw/PartShapes.h"
#include "foundation/graphics/ShapeDrawing.h"

#include <algorithm>

namespace {

/// How the box of a tilted part is shared between its side and its top face. Depths are hundredths of a unit.
struct Tilt {
    /// The stretch of the box between two depths.
    [[nodiscard]] CVxIntCorners Band(int from, int to) const
    {
        const auto at = [this](int u, int depth) { return MapFractionToCorners(corners, u, 1, depth, total); };
        return {at(0, from), at(1, from), at(1, to), at(0, to)};
    }
    [[nodiscard]] CVxIntCorners NearFace() const { return Band(0, top); }
    [[nodiscard]] CVxIntCorners FarFace() const { return Band(side, total); }
    [[nodiscard]] CVxIntCorners HiddenFace() const { return sideFirst ? NearFace() : FarFace(); }
    [[nodiscard]] CVxIntCorners VisibleFace() const { return sideFirst ? FarFace() : NearFace(); }

    CVxIntCorners corners;
    int side = 0;
    int top = 0;
    int total = 0;
    bool sideFirst = false; ///< The side face lies at corner 0.
    bool upsideDown = false;
};

/// None for an upright part, and for one too small to show a tilt.
[[nodiscard]] std::optional<Tilt> GetTilt(const CVxPartDrawing& drawing)
{
    const CVxPart& part = drawing.Part;
    if (IsNearZero(part.Rotation3D) || IsAngleMarker(part.Rotation3D))
        return std::nullopt;

    const bool fromSide = drawing.Side != EVxViewSide::None;
    const double angle = fromSide ? NormalizeAngle(part.Rotation3D + 90) : part.Rotation3D;
    const double side = std::abs(std::sin(DegToRad(angle))) * (fromSide ? part.Height : part.ZHeight);
    const double top = std::abs(std::cos(DegToRad(angle))) * (fromSide ? part.ZHeight : part.Height);

    Tilt tilt{drawing.Corners, ClampToInt(100 * side), ClampToInt(100 * top), ClampToInt(100 * (side + top))};
    if (tilt.total <= 0 || tilt.side < 0 || tilt.top < 0)
        return std::nullopt;
    tilt.sideFirst = angle <= 90 || (angle > 180 && angle < 270);
    tilt.upsideDown = angle > 90 && angle < 270;
    if (drawing.Side == EVxViewSide::Top)
        tilt.sideFirst = !tilt.sideFirst;
    else if (fromSide)
        std::rotate(tilt.corners.begin(), tilt.corners.begin() + 2, tilt.corners.end());
    return tilt;
}

/// Selects the hatched brush of a side face.
class SideBrush {
public:
    explicit SideBrush(const CVxPartDrawing& drawing)
        : m_background(drawing.DC),
          m_brush(drawing.DC, FillColor(drawing), EVxFillStyle::ForwardDiagonal, kOpaque,
                  BlendColors(drawing.DC.GetBrushColor(), MakeGrey(0x80), 0.2))
    {}

private:
    [[nodiscard]] static uint32_t FillColor(const CVxPartDrawing& drawing)
    {
        const uint32_t color = drawing.DC.GetBrushColor();
        return IsColorOff(drawing.Part.AppearFill.Main.Color) ? SwitchColorOff(color) : color;
    }

    CVxBackgroundScope m_background;
    CVxBrushScope m_brush;
};

[[nodiscard]] std::vector<CVxIntPoint> MapFramePoints(const std::vector<CVxPoint>& points, const CVxIntCorners& face)
{
    constexpr int kFrame = static_cast<int>(kPartFrameSize);
    std::vector<CVxIntPoint> mapped;
    mapped.reserve(points.size());
    for (const CVxPoint& point : points)
        mapped.push_back(MapFractionToCorners(face, ClampToInt(point.x), kFrame, ClampToInt(point.y), kFrame));
    return mapped;
}

void DrawPartPolygon(const CVxPartDrawing& drawing, const CVxIntCorners& face, bool open)
{
    const CVxPolygon& polygon = drawing.Part.Polygon;
    DrawCurvedPolygon(drawing.DC, MapFramePoints(polygon.vertices, face), polygon.curvedFlags,
                      MapFramePoints(polygon.controlPoints, face), open);
}

/// Answers the face that the sides lead up to.
[[nodiscard]] CVxIntCorners DrawExtrusionSides(const CVxPartDrawing& drawing, const Tilt& tilt)
{
    CVxIntCorners hiddenFace = tilt.HiddenFace();
    CVxIntCorners visibleFace = tilt.VisibleFace();
    if (tilt.upsideDown) {
        std::reverse(hiddenFace.begin(), hiddenFace.end());
        std::reverse(visibleFace.begin(), visibleFace.end());
    }
    const std::vector<CVxIntPoint> hidden = MapFramePoints(drawing.Part.Polygon.vertices, hiddenFace);
    const std::vector<CVxIntPoint> visible = MapFramePoints(drawing.Part.Polygon.vertices, visibleFace);

    const SideBrush brush(drawing);
    for (size_t i = 0; i < hidden.size(); ++i) {
        const size_t next = (i + 1) % hidden.size();
        drawing.Quad({hidden[i], hidden[next], visible[next], visible[i]});
    }
    return visibleFace;
}

void DrawCylinderBody(const CVxPartDrawing& drawing, const Tilt& tilt)
{
    const SideBrush brush(drawing);
    DrawEllipseInCorners(drawing.DC, tilt.HiddenFace());
    const CVxIntCorners body = tilt.Band(tilt.top / 2, tilt.total - tilt.top / 2);
    {
        const CVxPenScope noPen(drawing.DC, EVxPenStyle::None, 0, kColorBlack);
        drawing.Quad(body);
    }
    drawing.DC.DrawLinePt(body[0], body[3]);
    drawing.DC.DrawLinePt(body[1], body[2]);
}

} // namespace

void DrawBoxShape(const CVxPartDrawing& drawing)
{
    const std::optional<Tilt> tilt = GetTilt(drawing);
    if (!tilt) {
        drawing.Quad(drawing.Corners);
        return;
    }
    {
        const SideBrush brush(drawing);
        drawing.Quad(tilt->sideFirst ? tilt->Band(0, tilt->side) : tilt->Band(tilt->top, tilt->total));
    }
    drawing.Quad(tilt->VisibleFace());
}

void DrawEllipseShape(const CVxPartDrawing& drawing)
{
    const std::optional<Tilt> tilt = GetTilt(drawing);
    if (tilt)
        DrawCylinderBody(drawing, *tilt);
    DrawEllipseInCorners(drawing.DC, tilt ? tilt->VisibleFace() : drawing.Corners);
}

void DrawPolygonShape(const CVxPartDrawing& drawing)
{
    const CVxPart& part = drawing.Part;
    if (part.Type == EVxPartType::Triangle && part.Polygon.IsEmpty())
        ForDrawing(part).Polygon.vertices = {{0, 0}, {kPartFrameSize, 0}, {0, kPartFrameSize}};
    if (part.Polygon.GetVertexCount() < 3) {
        drawing.Polygon(kPolygonPlaceholder, std::size(kPolygonPlaceholder));
        return;
    }

    const std::optional<Tilt> tilt = GetTilt(drawing);
    const CVxIntCorners face = tilt ? DrawExtrusionSides(drawing, *tilt) : drawing.Corners;

    std::optional<CVxTextureScope> texture;
    if (drawing.Flags.testFlag(EVxDrawFlag::Textures) && !drawing.Flags.testFlag(EVxDrawFlag::BlackAndWhite)) {
        const CVxPoint anchor = drawing.Origin + CVxPoint(part.PosX, part.PosY) * drawing.Scale;
        texture.emplace(drawing.DC, part.AppearFill, drawing.Scale / drawing.TextScale, part.Rotation,
                        CVxIntPoint(ClampToInt(anchor.x), ClampToInt(anchor.y)));
    }
    DrawPartPolygon(drawing, face, false);
}

void DrawPolylineShape(const CVxPartDrawing& drawing)
{
    if (!drawing.Part.Polygon.IsEmpty()) {
        DrawPartPolygon(drawing, drawing.Corners, true);
        return;
    }
    CVxIntPoint zigzag[std::size(kPolylinePlaceholder)];
    std::transform(std::begin(kPolylinePlaceholder), std::end(kPolylinePlaceholder), zigzag,
                   [&drawing](const CVxBoxPoint& point) { return drawing.At(point); });
    drawing.DC.Polyline(zigzag, std::size(zigzag));
}
