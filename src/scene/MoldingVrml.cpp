#include "scene/MoldingVrml.h"

#include "model/floor/Floor.h"
#include "model/rooms/Room.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlBox.h"
#include "model/vrml/VrmlContext.h"
#include "scene/VrmlText.h"
#include "scene/WallOpenings.h"

#include <algorithm>

namespace {

// In scene units.
constexpr double kMinimumSize = 0.004;
constexpr double kMinimumBodyThickness = 0.005; ///< A thinner moulding is only a strip on the wall.

/// An edge of a room as a stretch of its wall, measured like the wall's openings.
struct Stretch {
    double start = 0;
    bool alongWall = true; ///< The edge runs the way the wall does.
};

[[nodiscard]] Stretch MeasureEdge(const CVxWall& wall, int piece, const CVxPoint& from, const CVxPoint& to)
{
    const bool curved = piece >= 0 && piece < static_cast<int>(wall.Pieces.size());
    const CVxWall& body = curved ? wall.Pieces[piece] : wall;
    const bool reversed = curved && wall.PieceReversed[piece];
    const auto measure = [&](const CVxPoint& point) {
        const double along = (point - body.From).Dot(body.Dir);
        return (curved ? GetPieceStart(wall, piece) : 0) + (reversed ? body.Length - along : along);
    };
    return {std::min(measure(from), measure(to)), measure(from) < measure(to)};
}

[[nodiscard]] std::vector<CVxRect> SubtractGap(const std::vector<CVxRect>& spans, const CVxRect& gap)
{
    std::vector<CVxRect> rest;
    for (const CVxRect& span : spans) {
        CVxRect cut;
        if (!cut.Intersect(span, gap)) {
            rest.push_back(span);
            continue;
        }
        const CVxRect pieces[] = {{span.left, span.top, cut.left, span.bottom},
                                  {cut.right, span.top, span.right, span.bottom},
                                  {cut.left, span.top, cut.right, cut.top},
                                  {cut.left, cut.bottom, cut.right, span.bottom}};
        std::copy_if(std::begin(pieces), std::end(pieces), std::back_inserter(rest),
                     [](const CVxRect& piece) { return !piece.IsEmpty(); });
    }
    return rest;
}

class CVxMoldingWriter {
public:
    CVxMoldingWriter(const CVxMoldingDef& molding, double base, CVxVrmlContext& context, const CVxFloor& floor)
        : m_context(context),
          m_floor(floor),
          m_appearance(molding.Appear),
          m_thickness(std::max(molding.Thickness, kMinimumSize / context.Scale)),
          m_base(base),
          m_top(base + std::max(molding.Height, kMinimumSize / context.Scale))
    {
        if (m_thickness * context.Scale >= kMinimumBodyThickness) {
            m_faces |= EVxBoxFace::Top | EVxBoxFace::Left | EVxBoxFace::Right;
            m_faces.setFlag(EVxBoxFace::Bottom, base > 0);
        }
    }

    void WriteEdge(const CVxPoint& from, const CVxPoint& to, int tag)
    {
        const int wallIndex = WallTag::WallIndex(tag);
        if (tag == WallTag::kNone || !m_floor.Walls.HasWall(wallIndex) || from == to)
            return;
        const CVxWall& wall = m_floor.Walls.Walls[wallIndex];
        if (std::min(wall.HeightFrom, wall.HeightTo) - m_top <= -kGeometryTolerance)
            return;

        const double length = from.DistanceTo(to);
        const Stretch stretch = MeasureEdge(wall, WallTag::Piece(tag), from, to);
        std::vector<CVxRect> spans{{0, m_base, length, m_top}};
        for (auto [part, gap] : FindWallOpenings(m_context, m_floor, wallIndex)) {
            if (part->Doorframe && part->IsOfKind(EVxPartKind::DoorOrWindow))
                gap.Inflate(part->Thickness, part->Thickness);
            spans = SubtractGap(spans, gap - CVxPoint(stretch.start, 0));
        }
        for (const CVxRect& span : spans) {
            const double t = stretch.alongWall ? span.left / length : 1 - span.right / length;
            WriteBox(LerpPoint(from, to, t), NormalizeAngle((to - from).GetAngle() - 90), span);
        }
    }

private:
    void WriteBox(const CVxPoint& start, double direction, const CVxRect& span)
    {
        const CVxStringA field = "appearance " + MakeVrmlAppearance(m_neutralPart, m_appearance, false, m_context,
                                                                    span.Width(), m_thickness);
        m_context.WriteFormatted(
            "Transform { translation %s rotation 0 1 0 %.3f scale %s\r\n  children %s}\r\n",
            FormatVrmlVector(CVxPoint3D(start, span.top) * m_context.Scale), DegToRad(0 - direction),
            FormatVrmlVector(CVxPoint3D(span.Width(), m_thickness, span.Height()) * m_context.Scale),
            MakeVrmlBoxShape(0, 1, 0, 1, 0, 1, m_faces, span.Height() / m_thickness, m_thickness / span.Width(),
                             field));
    }

    CVxVrmlContext& m_context;
    const CVxFloor& m_floor;
    const CVxAppearance& m_appearance;
    const CVxPart m_neutralPart;
    const double m_thickness;
    const double m_base;
    const double m_top;
    EVxBoxFaces m_faces = EVxBoxFace::Front;
};

} // namespace

void WriteVrmlMolding(const CVxMoldingDef& molding, double base, CVxVrmlContext& context,
                      const CVxPolygonList& polygons, const CVxFloor& floor)
{
    if (std::max(molding.Height, molding.Thickness) * context.Scale < kMinimumSize)
        return;
    CVxMoldingWriter writer(molding, base, context, floor);
    for (const CVxPolygon& polygon : polygons) {
        const int count = polygon.GetVertexCount();
        for (int i = 0; i < count; ++i)
            writer.WriteEdge(polygon.vertices[i], polygon.vertices[(i + 1) % count], polygon.GetVertexTag(i));
    }
}
