#include "foundation/geometry/PolygonDifference.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlContext.h"
#include "scene/Outlines.h"
#include "scene/VrmlText.h"

#include <algorithm>

namespace {

// How far the ground reaches beyond everything else, in scene units.
constexpr double kMeshMargin = 2;
constexpr double kFlatMargin = 5;

// The brightness that the ground has whatever the light; the less, the better its slopes and shadows show.
constexpr int kMeshGlow = 64;
constexpr int kShadowedGlow = 128;
constexpr int kFlatGlow = 255;

struct GroundLevel {
    double height = 0;
    const CVxFloor* floor = nullptr; ///< The one that the ground runs into, if any.
};

[[nodiscard]] GroundLevel FindGroundLevel(const CVxProject& project, double scale,
                                          const std::vector<double>& floorBases, double topHeight)
{
    const double height = project.GroundPosZ;
    if (floorBases.size() < 2) {
        const CVxFloor& floor = project.GetCurrentFloor();
        const double shown = project.GetCurrentFloorIndex() == 0 ? height : 0;
        return {shown, shown >= 0 && shown <= floor.Walls.GetMaxHeight() ? &floor : nullptr};
    }
    for (size_t i = 0; i < floorBases.size(); ++i) {
        const double top = i + 1 < floorBases.size() ? floorBases[i + 1] : topHeight;
        if (floorBases[i] / scale <= height && height <= top / scale)
            return {height, &project.Floors[i]};
    }
    return {height};
}

/// The plain outline would let the ground into the bay of a curved wall.
[[nodiscard]] CVxPolygon GetFootprint(const CVxRoom& building, const CVxRoomWalls& walls)
{
    const auto isCurved = [&](int wall) { return walls.HasWall(wall) && walls.Walls[wall].Curved; };
    if (std::none_of(building.WallIndices.begin(), building.WallIndices.end(), isCurved))
        return building.Outline;
    CVxPolygon outline;
    CVxPolygon detailed;
    building.BuildFaceOutlines(outline, detailed, walls);
    return FlattenCurves(detailed, CVxWall::kPieceCount);
}

/// They run clockwise, against the ground.
[[nodiscard]] CVxPolygonList GetFootprints(const CVxFloor* floor, EVxUnit unit)
{
    if (!floor)
        return {};
    CVxRoomModel rooms;
    rooms.Rebuild(*floor, unit);
    CVxPolygonList footprints;
    for (const CVxRoom& building : rooms.Outlines) {
        CVxPolygon footprint(GetFootprint(building, floor->Walls).vertices, EVxOrientation::Hole);
        if (IsAnticlockwise(footprint))
            footprint.Reverse();
        if (footprint.RemoveDuplicateVertices())
            footprints.push_back(std::move(footprint));
    }
    return footprints;
}

/// Collects the vertices and faces of the ground.
class CVxGroundShape {
public:
    CVxGroundShape(CVxVrmlContext& context, const CVxProject& project, double margin)
        : m_context(context), m_appearance(project.GroundAppear), m_bounds(project.GetSceneBounds())
    {
        m_bounds.Inflate(margin / context.Scale, margin / context.Scale);
    }

    [[nodiscard]] const CVxRect& GetBounds() const { return m_bounds; }
    void AddFace(const CVxStringA& indexes) { m_faces += indexes; }

    void AddVertex(const char* format, const CVxPoint3D& vertex)
    {
        const CVxPoint3D scaled = vertex * m_context.Scale;
        const CVxPoint texturePoint = (vertex.GetPlanPoint() - m_bounds.TopLeft()) / m_bounds.Width();
        m_points += CVxStringA::Formatted(format, scaled.x, scaled.z, scaled.y);
        m_texturePoints += CVxStringA::Formatted("%.5f %.5f, ", texturePoint.x, texturePoint.y);
    }

    void Write(int glow) const
    {
        CVxPart ground;
        ground.Type = EVxPartType::Polygon;
        ground.AppearFill = m_appearance;
        ground.EmissiveColor = glow;
        const double width = m_bounds.Width();
        m_context.WriteFormatted("Transform {translation 0 -.02 0\r\n children Shape {%s\r\n"
                                 "  geometry IndexedFaceSet {\r\n    coord Coordinate {point [%s",
                                 MakeVrmlAppearanceField(ground, m_context, width, width, EVxVrmlFaces::Both),
                                 m_points);
        if (m_appearance.Tiling != EVxTiling::Off)
            m_context.Write("]}\r\n    texCoord TextureCoordinate { point [" + m_texturePoints);
        m_context.WriteFormatted("]}\r\n    coordIndex [%s]\r\n    ccw TRUE solid TRUE convex FALSE}}}\r\n", m_faces);
    }

private:
    CVxVrmlContext& m_context;
    const CVxAppearance& m_appearance;
    CVxRect m_bounds;
    CVxStringA m_points;
    CVxStringA m_texturePoints;
    CVxStringA m_faces;
};

} // namespace

bool CVxTerrain::WriteVrmlMesh(CVxVrmlContext& context, const CVxProject& project,
                               const std::vector<double>& floorBases, double topHeight) const
{
    CVxGroundShape shape(context, project, kMeshMargin);
    const GroundLevel level = FindGroundLevel(project, context.Scale, floorBases, topHeight);
    const std::optional<CVxTerrainMesh> mesh = BuildMesh(shape.GetBounds(), GetFootprints(level.floor, project.Unit));
    if (!mesh)
        return false;
    for (const CVxPoint3D& vertex : mesh->vertices)
        shape.AddVertex("%.3f %.3f %.3f, ", vertex + CVxPoint3D(0, 0, level.height));
    for (const auto& [a, b, c] : mesh->triangles)
        shape.AddFace(CVxStringA::Formatted("%d %d %d -1, ", a, b, c));
    shape.Write(kMeshGlow);
    return true;
}

void CVxTerrain::WriteVrml(CVxVrmlContext& context, const CVxProject& project, const std::vector<double>& floorBases,
                           double topHeight) const
{
    if (!IsEmpty() && WriteVrmlMesh(context, project, floorBases, topHeight))
        return;

    CVxGroundShape shape(context, project, kFlatMargin);
    const GroundLevel level = FindGroundLevel(project, context.Scale, floorBases, topHeight);
    const CVxRect& bounds = shape.GetBounds();
    CVxPolygonList pieces{CVxPolygon({bounds.TopLeft(), bounds.BottomLeft(), bounds.BottomRight(), bounds.TopRight()},
                                     EVxOrientation::Outline)};
    for (const CVxPolygon& footprint : GetFootprints(level.floor, project.Unit))
        pieces = ClipPolygonList(pieces, footprint);

    int first = 0;
    for (const CVxPolygon& piece : pieces) {
        for (const CVxPoint& vertex : piece.vertices)
            shape.AddVertex("%.3f %.2f %.3f, ", {vertex, level.height});
        shape.AddFace(FormatVrmlFace(first, piece.GetVertexCount()));
        first += piece.GetVertexCount();
    }
    shape.Write(context.ShadedFloors ? kShadowedGlow : kFlatGlow);
}
