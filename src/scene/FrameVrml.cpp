#include "model/parts/Part.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlExportState.h"
#include "model/walls/RoomWalls.h"
#include "scene/VrmlText.h"

namespace {

// In scene units.
constexpr double kDefaultFrameWidth = 0.07;
/// The frame stands 12 mm out of the wall's back face; that depth is written as this literal.
constexpr char kBackDepth[] = "-.012";
constexpr double kFrontProjection = 0.024;
constexpr double kOverlap = 0.001; ///< Into the opening, to cover the reveals.

constexpr char kFaces[] = "1 0 4 5 -1, 8 9 13 12 -1, 5 4 12 13 -1, 3 2 6 7 -1, 10 11 15 14 -1, 7 6 14 15 -1, "
                          "0 3 7 4 -1, 11 8 12 15 -1, 4 7 15 12 -1, 2 1 5 6 -1, 9 10 14 13 -1, 6 5 13 14 -1, ";
constexpr char kSillFaces[] = "0 1 9 8 -1, 2 3 11 10 -1, 3 0 8 11 -1, 1 2 10 9 -1";
/// For the two posts and the head, on each of their four sides.
constexpr char kSideTextureFaces[] = "1 0 2 3 -1, 2 3 1 0 -1, 1 0 2 3 -1, ";
constexpr char kSillTextureFaces[] = "2 3 1 0 -1, 2 3 1 0 -1, 2 3 1 0 -1, 2 3 1 0 -1";

/// `opening` is the width, depth and height of what the frame surrounds.
[[nodiscard]] CVxStringA MakeCasing(const CVxPoint3D& opening, double width, bool withSill,
                                    const CVxStringA& appearanceField)
{
    // Each is the outer and the inner edge of one member.
    using Member = std::pair<double, double>;
    const Member left{-width, kOverlap}, right{opening.x + width, opening.x - kOverlap};
    const Member bottom{withSill ? -width : 0, kOverlap}, top{opening.z + width, opening.z - kOverlap};
    const CVxStringA back = kBackDepth;
    const CVxStringA front = CVxStringA::Formatted("%.3f", opening.y + kFrontProjection);

    // Along the opening, up and through the wall; the list has no separator after its last point.
    CVxStringA points;
    const auto addPoint = [&points](double x, double height, const CVxStringA& depth) {
        points += CVxStringA::Formatted(points.IsEmpty() ? "%.3f %.3f %s" : ", %.3f %.3f %s", x, height, depth);
    };
    CVxStringA textureFaces;
    for (const auto& [outerX, innerX] : {left, right}) {
        for (const auto& [outerZ, innerZ] : {bottom, top}) {
            addPoint(outerX, outerZ, back);
            addPoint(innerX, innerZ, back);
            addPoint(innerX, innerZ, front);
            addPoint(outerX, outerZ, front);
            textureFaces += kSideTextureFaces;
        }
    }
    return CVxStringA::Formatted(
        "   Shape { geometry IndexedFaceSet { coord Coordinate { point [%s]} coordIndex [%s%s]"
        " texCoord TextureCoordinate { point [0 0, 1 0, 0 1, 1 1]} texCoordIndex [%s%s] solid TRUE } %s}\r\n",
        points, kFaces, withSill ? kSillFaces : "", textureFaces, withSill ? kSillTextureFaces : "", appearanceField);
}

[[nodiscard]] CVxStringA MakeLinings(const CVxPoint3D& opening, int number, const CVxStringA& appearanceField)
{
    const auto [width, depth, height] = opening;
    return CVxStringA::Formatted(
        "  Transform {translation -.01 0 0 scale .02 %.3f %.3f children DEF VXDFR%d Rectangle {%s}}\r\n"
        "  Transform {translation %.3f 0 0 scale .02 %.3f %.3f children USE VXDFR%d}\r\n"
        "  Transform {translation -.01 %.3f 0 scale %.3f .02 %.3f children USE VXDFR%d}\r\n",
        height, depth, number, appearanceField, width - 0.01, height, depth, number, height - 0.01, width + 0.02, depth,
        number);
}

/// A door of its own type is turned with the quarter in which it opens, but its frame lies along the wall.
[[nodiscard]] CVxStringA OpenDoorwayTransform(const CVxPart& door, double scale, double height)
{
    const int side = door.GetWallSideCode();
    const CVxPoint origin = door.ComputeCorners(scale)[side == 90 || side == 270 ? 0 : 3];
    return OpenVrmlTransform({origin, height}, door.Rotation - side + (side == 90 || side == 180 ? 180 : 0));
}

} // namespace

void CVxPart::WriteVrmlDoorFrame(CVxVrmlContext& context, const CVxRoomWalls& walls, double sx, double sy, double sz,
                                 double x, double y, double z) const
{
    const bool framedAllRound = IsOfKind(EVxPartKind::AlwaysHasFront);
    if (!Doorframe || !(framedAllRound || (SnapsToWall && walls.HasWall(GetWallPosition()))))
        return;
    const CVxPoint3D opening(sx, framedAllRound ? sy : walls.Walls[GetWallPosition()].Thickness * context.Scale, sz);
    const double width = Thickness > 0 ? Thickness * sx / Width : kDefaultFrameWidth;
    const int number = NextVrmlFrameNumber();
    CVxStringA first;
    CVxStringA later;
    MakeVrmlAppearanceDefUse(MakeVrmlAppearanceField(*this, context, 0, 0, EVxVrmlFaces::Front), first, later);

    context.WriteFormatted("%s children [\r\n%s%s]}\r\n",
                           Type == EVxPartType::Door ? OpenDoorwayTransform(*this, context.Scale, z)
                                                     : OpenVrmlTransform({x, y, z}, Rotation),
                           MakeCasing(opening, width, framedAllRound, first),
                           framedAllRound ? "" : MakeLinings(opening, number, later));
}
