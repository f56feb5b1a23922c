#include "model/vrml/VrmlBox.h"

#include <cmath>

namespace {

struct Face {
    EVxBoxFace face;
    const char* points;
    const char* texturePoints;
};

constexpr Face kFaces[] = {
    {EVxBoxFace::Bottom, "3 2 1 0 -1, ", "3 0 1 2 -1, "}, {EVxBoxFace::Top, "4 5 6 7 -1, ", "3 0 1 2 -1, "},
    {EVxBoxFace::Left, "0 1 5 4 -1, ", "6 4 2 7 -1, "},   {EVxBoxFace::Right, "2 3 7 6 -1, ", "6 4 2 7 -1, "},
    {EVxBoxFace::Back, "3 0 4 7 -1, ", "5 4 2 3 -1, "},   {EVxBoxFace::Front, "1 2 6 5 -1, ", "5 4 2 3 -1, "},
};

} // namespace

CVxStringA MakeVrmlBoxShape(double x0, double x1, double y0, double y1, double z0, double z1, EVxBoxFaces faces,
                            double fy, double fz, const CVxStringA& appearanceField)
{
    const auto level = [&](double y) {
        return CVxStringA::Formatted("%.3f %.3f %.3f, %.3f %.3f %.3f, %.3f %.3f %.3f, %.3f %.3f %.3f", x0, y, z0, x0, y,
                                     z1, x1, y, z1, x1, y, z0);
    };
    CVxStringA indexes;
    CVxStringA textureIndexes;
    for (const Face& face : kFaces) {
        if (faces.testFlag(face.face)) {
            indexes += face.points;
            textureIndexes += face.texturePoints;
        }
    }
    const double depth = std::abs(z1 - z0);
    return CVxStringA::Formatted("Shape { %s geometry IndexedFaceSet { coord Coordinate { point [%s]} coordIndex [%s] "
                                 "%s texCoordIndex[%s] solid TRUE}}\r\n",
                                 appearanceField, level(y0) + ", " + level(y1), indexes,
                                 MakeVrmlBoxTexCoords(std::abs(x1 - x0), depth, std::abs(y1 - y0) * fy, depth * fz),
                                 textureIndexes);
}

CVxStringA MakeVrmlBoxTexCoords(double width, double depth, double height, double sideDepth)
{
    return CVxStringA::Formatted(
        "texCoord TextureCoordinate { point [%.3f %.3f, 0 %.3f, 0 0, %.3f 0,   0 %.3f, %.3f %.3f, %.3f %.3f, %.3f 0] }",
        width, depth, depth, width, height, width, height, sideDepth, height, sideDepth);
}
