#include "scene/PartShapes.h"

#include "model/parts/Part.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlExportState.h"
#include "scene/Outlines.h"
#include "scene/VrmlText.h"

namespace {

constexpr int kCurveSteps = 10;

/// The lengths of a solid in texture coordinates, in which the width runs from 0 to 1 along s and the depth along t.
struct TextureSizes {
    double depth = 0;  ///< Along s.
    double height = 0; ///< Along t.
    double zHeight = 0;

    /// Along t, of a face that rises to the full height over `run`.
    [[nodiscard]] double Slope(double run) const { return std::hypot(run, zHeight) * height / zHeight; }
};

[[nodiscard]] CVxStringA FormatBoxTexturePoints(const TextureSizes& sizes)
{
    return CVxStringA::Formatted("1 1, 0 1, 0 0, 1 0, 0 %.3f, 1 %.3f, %.3f %.3f, %.3f 0", sizes.height, sizes.height,
                                 sizes.depth, sizes.height, sizes.depth);
}

[[nodiscard]] CVxStringA MakeShape(const CVxStringA& appearanceField, const CVxStringA& coordinates, const char* faces,
                                   const CVxStringA& texturePoints, const char* textureFaces)
{
    return CVxStringA::Formatted("Shape { %s geometry IndexedFaceSet { coord %s coordIndex [%s]"
                                 " texCoord TextureCoordinate { point [%s] } texCoordIndex [%s] solid TRUE }}\r\n",
                                 appearanceField, coordinates, faces, texturePoints, textureFaces);
}

[[nodiscard]] CVxStringA MakeBox(const TextureSizes& sizes, const CVxStringA& appearanceField)
{
    return MakeShape(appearanceField, "Coordinate { point [0 0 0, 0 0 1, 1 0 1, 1 0 0, 0 1 0, 0 1 1, 1 1 1, 1 1 0 ]}",
                     "3 2 1 0 -1, 4 5 6 7 -1, 0 1 5 4 -1, 2 3 7 6 -1, 3 0 4 7 -1, 1 2 6 5 -1",
                     FormatBoxTexturePoints(sizes),
                     "3 0 1 2 -1, 3 0 1 2 -1, 6 4 2 7 -1, 6 4 2 7 -1, 5 4 2 3 -1, 5 4 2 3 -1");
}

[[nodiscard]] CVxStringA MakePyramid(const CVxPart& part, const TextureSizes& sizes, const CVxStringA& appearanceField)
{
    const double side = sizes.Slope(part.Width / 2);
    const double front = sizes.Slope(part.Height / 2);
    return MakeShape(appearanceField, "Coordinate { point [0 0 0, 0 0 1, 1 0 1, 1 0 0, .5 1 .5 ]}",
                     "3 2 1 0 -1, 0 1 4 -1, 2 3 4 -1, 3 0 4 -1, 1 2 4 -1",
                     CVxStringA::Formatted("1 1, 0 1, 0 0, 1 0, 0 %.3f, 1 %.3f, %.3f %.3f, %.3f 0, .5 0, 0 %.3f", front,
                                           front, sizes.depth, side, sizes.depth / 2, side),
                     "3 0 1 2 -1, 6 9 7 -1, 6 9 7 -1, 5 4 8 -1, 5 4 8 -1");
}

/// A prism with a ridge along its depth: a wedge, or with `gabled` a roof. The slopes take the front appearance.
[[nodiscard]] CVxStringA MakeRidgedPrism(const CVxPart& part, const TextureSizes& sizes,
                                         const CVxVrmlFaceFields& fields, bool gabled)
{
    const auto name = CVxStringA::Formatted("VX_COORD%d", NextVrmlDefNumber());
    const char* ridge = gabled ? ".5" : "0";
    const auto coordinates = CVxStringA::Formatted(
        "DEF %s Coordinate { point [0 0 0, 1 0 0, 1 0 1, 0 0 1, %s 1 0, %s 1 1]}", name, ridge, ridge);
    const double slope = sizes.Slope(gabled ? part.Width / 2 : part.Width);
    const auto slopePoints =
        CVxStringA::Formatted("0 0, %.3f 0, %.3f %.3f, 0 %.3f", sizes.depth, sizes.depth, slope, slope);
    if (gabled) {
        return "Group {children [" +
               MakeShape(fields.Fill, coordinates, "0 1 2 3 -1, 1 0 4 -1, 3 2 5 -1",
                         CVxStringA::Formatted("1 1, 0 1, 0 0, 1 0, 0 %.3f, 1 %.3f, .5 0", sizes.height, sizes.height),
                         "2 3 0 1 -1, 5 4 6 -1, 5 4 6 -1") +
               MakeShape(fields.Front, "USE " + name, "2 1 4 5 -1, 0 3 5 4 -1", slopePoints, "2 3 0 1 -1, 2 3 0 1 -1") +
               "]}";
    }
    return "Group {children [" +
           MakeShape(fields.Fill, coordinates, "0 1 2 3 -1, 1 0 4 -1, 3 2 5 -1, 0 3 5 4 -1",
                     FormatBoxTexturePoints(sizes), "2 3 0 1 -1, 5 4 2 -1, 5 4 3 -1, 6 4 2 7 -1") +
           MakeShape(fields.Front, "USE " + name, "2 1 4 5 -1", slopePoints, "2 3 0 1 -1") + "]}";
}

} // namespace

CVxPolygon GetVrmlCrossSection(const CVxPart& part)
{
    CVxPolygon outline = part.Polygon;
    if (outline.IsEmpty() && part.Type == EVxPartType::Triangle)
        outline.vertices = {{0, 0}, {kPartFrameSize, 0}, {0, kPartFrameSize}};
    if (!outline.RemoveDuplicateVertices())
        return {};
    // Computed control points depend on the true proportions.
    outline.Scale(part.Width / kPartFrameSize, part.Height / kPartFrameSize);
    outline = FlattenCurves(outline, kCurveSteps);
    outline.Scale(1 / part.Width, 1 / part.Height);
    return outline;
}

CVxStringA MakeVrmlExtrusion(const CVxPolygon& crossSection, const CVxStringA& appearanceField)
{
    CVxStringA points;
    for (const CVxPoint& vertex : crossSection.vertices)
        points += FormatVrmlPoint2D(vertex);
    points += FormatVrmlPoint2D(crossSection.vertices.front());
    return CVxStringA::Formatted("Shape { %s geometry Extrusion { crossSection [%s] convex FALSE ccw %s }}\r\n",
                                 appearanceField, points, IsAnticlockwise(crossSection) ? "TRUE" : "FALSE");
}

CVxStringA MakeVrmlTiledSolid(const CVxPart& part, const CVxPart* parent, const CVxStringA& appearanceField)
{
    if (part.AppearFill.Tiling == EVxTiling::Off || part.AppearFill.TileWidth <= 0)
        return {};
    const double heightUnit = parent ? parent->ZHeight / parent->Width : 1;
    const TextureSizes sizes{part.Height / part.Width, part.ZHeight / part.Height * heightUnit, part.ZHeight};
    const CVxVrmlFaceFields fields = SplitVrmlAppearanceField(appearanceField);
    switch (part.LibObjID) {
    case LibObj::kNone:
    case LibObj::kBox:
        return part.Type == EVxPartType::Rectangle ? MakeBox(sizes, fields.Fill) : CVxStringA();
    case LibObj::kPyramid:
        return MakePyramid(part, sizes, fields.Fill);
    case LibObj::kWedge:
    case LibObj::kRoofPrism:
        return MakeRidgedPrism(part, sizes, fields, part.LibObjID == LibObj::kRoofPrism);
    default:
        return {};
    }
}
