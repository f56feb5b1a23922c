#include "model/floor/Floor.h"
#include "model/rooms/RoomModel.h"
#include "model/vrml/VrmlContext.h"
#include "scene/MoldingVrml.h"
#include "scene/Outlines.h"
#include "scene/SurfaceAppearance.h"
#include "scene/VrmlText.h"
#include "scene/WallOpenings.h"

namespace {

constexpr int kCurveSteps = 16;

// In scene units. They keep the surfaces from flickering with the tops and the undersides of the walls.
constexpr double kCeilingDrop = 0.01;
constexpr double kSlabDrop = 0.005;

struct Mesh {
    CVxStringA points;
    CVxStringA indexes;
};

/// Faces up for a polygon that runs like a room.
[[nodiscard]] Mesh MakeLevelMesh(const CVxPolygon& polygon, double scale, double level)
{
    Mesh mesh;
    const int count = polygon.GetVertexCount();
    for (int i = 0; i < count; ++i) {
        mesh.points += FormatVrmlPoint({polygon.vertices[i] * scale, level});
        mesh.indexes += CVxStringA(count - 1 - i) + " ";
    }
    return mesh;
}

/// The underside of a slab, and its sides where no wall reaches down to cover them.
[[nodiscard]] Mesh MakeSlabMesh(const CVxPolygon& polygon, double scale, double depth)
{
    Mesh mesh;
    CVxStringA underside;
    const int count = polygon.GetVertexCount();
    for (int i = 0; i < count; ++i) {
        const CVxPoint point = polygon.vertices[i] * scale;
        mesh.points += FormatVrmlPoint({point, -depth - kSlabDrop});
        mesh.points += CVxStringA::Formatted("%.3f 0 %.3f, ", point.x, point.y);
        underside += CVxStringA(2 * i) + " ";

        bool untagged = false;
        const int next = (i + 1) % count;
        if (polygon.GetVertexTag(i, &untagged) == WallTag::kNone && !untagged)
            mesh.indexes += FormatVrmlQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
    }
    mesh.indexes += underside;
    return mesh;
}

[[nodiscard]] CVxStringA FormatTextureField(const CVxPolygon& polygon, const CVxRect& bounds, int pointsPerVertex)
{
    CVxStringA field = "texCoord TextureCoordinate { point [";
    for (const CVxPoint& vertex : polygon.vertices) {
        const CVxPoint point = CVxPoint(vertex.x - bounds.left, bounds.top - vertex.y) / bounds.Width();
        for (int i = 0; i < pointsPerVertex; ++i)
            field += CVxStringA::Formatted("%.5f %.5f, ", point.x, point.y);
    }
    return field + "]}\r\n ";
}

[[nodiscard]] CVxPolygonList GetFloorOpenings(const CVxRoomWalls* walls)
{
    return walls ? walls->GetHoleOutlines() : CVxPolygonList();
}

void WriteMoldings(const CVxRoom& room, CVxVrmlContext& context, const CVxFloor& floor, const CVxRoomWalls* wallsAbove)
{
    if (room.BaseMold.On)
        WriteVrmlMolding(room.BaseMold, 0, context, room.FloorPolygons, floor);
    if (room.CrownMold.On) {
        CVxPolygon outline;
        CVxPolygon faces;
        room.BuildFaceOutlines(outline, faces, floor.Walls);
        WriteVrmlMolding(room.CrownMold, floor.Walls.GetMaxHeight() - room.CrownMold.Height, context,
                         SubtractFloorOpenings(faces, GetFloorOpenings(wallsAbove)), floor);
    }
}

} // namespace

void CVxRoom::WriteVrmlSurface(CVxPolygon polygon, CVxVrmlContext& context, EVxRoomSurface kind, bool band,
                               double height) const
{
    if (!polygon.RemoveDuplicateVertices() || (band && height <= 0))
        return;
    polygon = FlattenCurves(polygon, kCurveSteps);
    const CVxRect bounds = polygon.GetBounds();
    const bool ceiling = kind == EVxRoomSurface::Ceiling;
    // A floor must take the light for shadows to fall on it.
    const bool shaded = kind != EVxRoomSurface::Floor || band || context.ShadedFloors;
    const CVxSurfaceLook look = MakeVrmlSurfaceAppearance(GetAppearance(kind), bounds.Width(), shaded, context);
    const Mesh mesh = band ? MakeSlabMesh(polygon, context.Scale, height)
                           : MakeLevelMesh(polygon, context.Scale, ceiling ? height * context.Scale - kCeilingDrop : 0);

    const auto shape = CVxStringA::Formatted(
        "Shape {\r\n appearance %s\r\n geometry IndexedFaceSet { coord Coordinate { point [\r\n  %s]}\r\n"
        " coordIndex [%s-1]\r\n%s%ssolid TRUE convex FALSE%s\r\n}}\r\n",
        look.Node, mesh.points, mesh.indexes, band ? "" : " ",
        look.Tiled ? FormatTextureField(polygon, bounds, band ? 2 : 1) : CVxStringA(), ceiling ? " ccw FALSE" : "");
    context.Write(ceiling ? "Collision { collide FALSE children " + shape + "}\r\n" : shape);
}

void CVxRoom::WriteVrml(CVxVrmlContext& context, EVxRoomSurface pass, bool band, double height, const CVxFloor& floor,
                        const CVxRoomWalls* wallsAbove) const
{
    const bool ceiling = pass == EVxRoomSurface::Ceiling;
    if (ceiling && !AllWallsLevelAt(floor.Walls, height))
        return;
    if (IsOuter) {
        for (const CVxPolygon& polygon : FloorPolygons)
            WriteVrmlSurface(polygon, context, pass, band, height);
        return;
    }

    CVxPolygon outline = BuildCentreLinePolygon(floor.Walls, ceiling ? height : kAnyHeight);
    if (outline.GetVertexCount() < 3)
        return;
    outline.orientation = EVxOrientation::Outline;
    for (CVxPolygon& polygon : SubtractFloorOpenings(outline, GetFloorOpenings(ceiling ? wallsAbove : &floor.Walls)))
        WriteVrmlSurface(std::move(polygon), context, pass, band, height);
    // Every room has a floor, but not every room a ceiling.
    if (!ceiling)
        WriteMoldings(*this, context, floor, wallsAbove);
}

void CVxRoomModel::WriteVrml(CVxVrmlContext& context, const CVxFloor& floor, const CVxRoomWalls* wallsAbove) const
{
    IndexWallParts(context, floor);
    const double height = floor.Walls.GetMaxHeight();
    for (const CVxRoom& room : Rooms) {
        room.WriteVrml(context, EVxRoomSurface::Floor, false, 0, floor, wallsAbove);
        room.WriteVrml(context, EVxRoomSurface::Ceiling, false, height, floor, wallsAbove);
    }
    for (const CVxRoom& outline : Outlines)
        outline.WriteVrml(context, EVxRoomSurface::Floor, true, floor.FloorThickness * context.Scale, floor, nullptr);
}
