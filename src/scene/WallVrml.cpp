// A wall is cut along its length into an elevation, with x along the wall and y the height. Each piece that the
// openings leave of it is written as two halves, so that a reveal shows the appearance of the side it belongs to.

#include "model/floor/Floor.h"
#include "model/vrml/VrmlContext.h"
#include "scene/SurfaceAppearance.h"
#include "scene/VrmlText.h"
#include "scene/WallCutting.h"
#include "scene/WallOpenings.h"

#include <algorithm>

namespace {

// In scene units. Both keep a face from flickering with the floor.
constexpr double kFloorLevel = -0.002;
constexpr double kThresholdLevel = -0.005;

constexpr int kWholeWall = -1;

struct Heights {
    double bottom = 0;
    double from = 0;
    double to = 0;
    double slope = 0;
};

/// What belongs to one long face of a straight wall.
struct Side {
    EVxWallFace face;
    EVxWallAlignment flushAlignment; ///< With it the face lies on the wall's line.
    CVxWall::Corner cornerFrom, cornerTo;
    CVxWall::OutlinePoint outlineFrom, outlineTo;
    CVxWall::JoinSlot joinFrom, joinTo;
};

constexpr Side kSides[] = {
    {EVxWallFace::Left, EVxWallAlignment::Right, CVxWall::kCornerLeftFrom, CVxWall::kCornerLeftTo,
     CVxWall::kOutlineLeftFrom, CVxWall::kOutlineLeftTo, CVxWall::kJoinLeftFrom, CVxWall::kJoinLeftTo},
    {EVxWallFace::Right, EVxWallAlignment::Left, CVxWall::kCornerRightFrom, CVxWall::kCornerRightTo,
     CVxWall::kOutlineRightFrom, CVxWall::kOutlineRightTo, CVxWall::kJoinRightFrom, CVxWall::kJoinRightTo},
};

/// Where a face ends: on the plan, and how far along the wall that is from the wall's own end.
struct FaceEnd {
    CVxPoint point;
    double shift = 0;
};

[[nodiscard]] FaceEnd GetFaceEnd(const CVxWall& wall, const Side& side, bool atFrom)
{
    const CVxPoint& point = wall.Outline[atFrom ? side.outlineFrom : side.outlineTo];
    const CVxWall::JoinSlot join = atFrom ? side.joinFrom : side.joinTo;
    const double outwards = atFrom ? -1 : 1;
    if (!wall.HasJoin(join))
        return {point, outwards * point.DistanceTo(wall.Corners[atFrom ? side.cornerFrom : side.cornerTo])};

    const double along = side.face == EVxWallFace::Right ? wall.JoinParams[join] : 1 - wall.JoinParams[join];
    const double shift = (atFrom ? along : along - 1) * wall.Length;
    if (wall.Alignment == side.flushAlignment && shift * outwards > 0)
        return {atFrom ? wall.From : wall.To};
    return {point, shift};
}

/// Moves a position along the wall out of the mitres, to where the wall has both its faces.
[[nodiscard]] double ClampToFullBody(const CVxWall& wall, double along)
{
    double start = 0;
    double end = wall.Length;
    for (const Side& side : kSides) {
        start = std::max(start, GetFaceEnd(wall, side, true).shift);
        end = std::min(end, wall.Length + GetFaceEnd(wall, side, false).shift);
    }
    return std::min(std::max(along, start), end);
}

/// One corner of a piece, for one of its halves.
struct HalfCorner {
    CVxPoint elevation;
    CVxPoint middle;        ///< On the plan.
    CVxPoint faceElevation; ///< Differs in a mitre.
    CVxPoint face;          ///< On the plan.
};

[[nodiscard]] HalfCorner PlaceCorner(const CVxWall& wall, const Side& side, const Heights& heights,
                                     const CVxPoint& corner)
{
    const bool atFrom = IsNearZero(corner.x);
    if (atFrom || IsNearZero(corner.x - wall.Length)) {
        const FaceEnd end = GetFaceEnd(wall, side, atFrom);
        const bool onTop = IsNearZero(corner.y - (atFrom ? heights.from : heights.to));
        return {corner, atFrom ? wall.From : wall.To, corner + CVxPoint(1, onTop ? heights.slope : 0) * end.shift,
                end.point};
    }
    const double along = ClampToFullBody(wall, corner.x);
    const auto pointOn = [&](const Side& which) {
        return LerpPoint(wall.Corners[which.cornerFrom], wall.Corners[which.cornerTo], along / wall.Length);
    };
    return {corner, LerpPoint(pointOn(kSides[0]), pointOn(kSides[1]), 0.5), {along, corner.y}, pointOn(side)};
}

/// The rectangle of the elevation that one copy of the texture coordinates spans.
[[nodiscard]] CVxRect GetTextureFrame(const std::vector<HalfCorner>& corners, bool tiled)
{
    CVxRect frame(corners[0].faceElevation, corners[0].faceElevation);
    for (const HalfCorner& corner : corners)
        frame.UnionPoint(frame, corner.faceElevation);
    return tiled ? CVxRect(0, frame.top, frame.Width(), frame.top + frame.Width()) : frame;
}

/// One point for each corner of the face, then four for each edge face.
[[nodiscard]] CVxStringA FormatTexturePoints(const std::vector<HalfCorner>& corners, const CVxRect& frame)
{
    const auto map = [&](const CVxPoint& point) {
        return CVxPoint((point.x - frame.left) / frame.Width(), (point.y - frame.top) / frame.Height());
    };
    CVxStringA face;
    CVxStringA edges;
    for (size_t i = 0; i < corners.size(); ++i) {
        const HalfCorner& start = corners[i];
        const HalfCorner& end = corners[(i + 1) % corners.size()];
        const CVxPoint startFace = map(start.faceElevation), startMiddle = map(start.elevation);
        const CVxPoint endFace = map(end.faceElevation), endMiddle = map(end.elevation);
        const double startDepth = start.face.DistanceTo(start.middle) / frame.Width();
        const double endDepth = end.face.DistanceTo(end.middle) / frame.Width();

        face += CVxStringA::Formatted("%.3f %.3f, ", startFace.x, startFace.y);
        if (std::abs(end.faceElevation.y - start.faceElevation.y) > std::abs(end.face.x - start.face.x)) {
            edges += CVxStringA::Formatted("0 %.3f, 0 %.3f, %.3f %.3f, %.3f %.3f, ", endFace.y, startFace.y, startDepth,
                                           startMiddle.y, startDepth, endMiddle.y);
        } else {
            edges += CVxStringA::Formatted("%.3f 0, %.3f 0, %.3f %.3f, %.3f %.3f, ", endFace.x, startFace.x,
                                           startMiddle.x, startDepth, endMiddle.x, endDepth);
        }
    }
    return face + edges;
}

[[nodiscard]] CVxStringA FormatWallPoint(const CVxPoint& point, double height, double scale)
{
    return FormatVrmlPoint({point * scale, IsNearZero(height * scale) ? kFloorLevel : height * scale});
}

void WriteHalf(CVxVrmlContext& context, const std::vector<HalfCorner>& corners, EVxWallFace face,
               const CVxAppearance& appearance, const CVxRect& frame, double textureOffset)
{
    if (frame.IsEmpty())
        return;

    const int count = static_cast<int>(corners.size());
    CVxStringA facePoints;
    CVxStringA middlePoints;
    CVxStringA indexes = FormatVrmlFace(0, count);
    CVxStringA textureIndexes = indexes;
    for (int i = 0; i < count; ++i) {
        facePoints += FormatWallPoint(corners[i].face, corners[i].faceElevation.y, context.Scale);
        middlePoints += FormatWallPoint(corners[i].middle, corners[i].elevation.y, context.Scale);
        const int next = (i + 1) % count;
        indexes += FormatVrmlQuad(next, i, i + count, next + count);
        textureIndexes += FormatVrmlFace(count + 4 * i, 4);
    }
    context.WriteFormatted("Shape { appearance %s geometry IndexedFaceSet { coord Coordinate { point [%s%s]}\r\n"
                           " coordIndex [%s] texCoord TextureCoordinate { point [%s]} texCoordIndex [%s]"
                           " solid TRUE ccw %s convex %s}}\r\n",
                           MakeVrmlWallSideAppearance(appearance, frame, textureOffset, context), facePoints,
                           middlePoints, indexes, FormatTexturePoints(corners, frame), textureIndexes,
                           face == EVxWallFace::Left ? "TRUE" : "FALSE", count <= 4 ? "TRUE" : "FALSE");
}

/// The texture is laid over the `uncut` polygon that the piece comes from, so that it runs on past the openings.
void WritePiece(CVxVrmlContext& context, const CVxFloor& floor, const CVxWall& wall, const Heights& heights,
                CVxPolygon piece, CVxPolygon uncut)
{
    const bool curved = piece.reference != kWholeWall;
    const CVxWall& body = curved ? wall.Pieces[piece.reference] : wall;
    const bool reversed = curved && wall.PieceReversed[piece.reference];
    const double start = curved ? GetPieceStart(wall, piece.reference) : 0;
    for (CVxPolygon* polygon : {&piece, &uncut}) {
        for (CVxPoint& corner : polygon->vertices)
            corner.x = reversed ? body.Length - (corner.x - start) : corner.x - start;
        if (reversed)
            polygon->Reverse();
    }
    const Heights bodyHeights = reversed ? Heights{heights.bottom, heights.to, heights.from, -heights.slope} : heights;

    for (const Side& side : kSides) {
        const auto place = [&](const CVxPolygon& polygon) {
            std::vector<HalfCorner> corners;
            for (const CVxPoint& corner : polygon.vertices)
                corners.push_back(PlaceCorner(body, side, bodyHeights, corner));
            return corners;
        };
        const CVxAppearance* own =
            floor.Walls.GetAppearance(wall.AppearIndex(reversed ? OtherFace(side.face) : side.face));
        const CVxPoint& origin = wall.Corners[side.cornerFrom];
        const CVxAppearance& appearance = own ? *own : floor.WallExtAppear;
        WriteHalf(context, place(piece), side.face, appearance, GetTextureFrame(place(uncut), appearance.IsTiled()),
                  origin.x + origin.y + (reversed ? -start : start));
    }
}

/// One polygon for a straight wall, and for a curved one a polygon for each piece, whose number is its reference.
[[nodiscard]] CVxPolygonList MakeElevation(const CVxWall& wall, const Heights& heights)
{
    const int pieceCount = static_cast<int>(wall.Pieces.size());
    const double length = pieceCount > 0 ? GetPieceStart(wall, pieceCount) : wall.Length;
    CVxPolygonList elevation;
    const auto add = [&](double start, double end, int reference) {
        const auto top = [&](double x) { return CVxPoint(x, heights.from + (heights.to - heights.from) * x / length); };
        CVxPolygon polygon({{start, heights.bottom}, top(start), top(end), {end, heights.bottom}},
                           EVxOrientation::Outline);
        polygon.reference = reference;
        elevation.push_back(std::move(polygon));
    };
    if (pieceCount == 0)
        add(0, length, kWholeWall);
    for (int piece = 0; piece < pieceCount; ++piece)
        add(GetPieceStart(wall, piece), GetPieceStart(wall, piece + 1), piece);
    return elevation;
}

} // namespace

void CVxWall::WriteVrml(CVxVrmlContext& context, const CVxFloor& floor, int wallIndex, bool extendDown,
                        double tallestHeight, double depth, double raise) const
{
    if (!Visible || Thickness < kGeometryTolerance || From == To)
        return;
    const auto raised = [&](double height) {
        return tallestHeight > 0 && IsNearZero(height - tallestHeight) ? height + raise : height;
    };
    const Heights heights{extendDown ? -depth : 0, raised(HeightFrom), raised(HeightTo),
                          (raised(HeightTo) - raised(HeightFrom)) / Length};

    std::vector<CVxRect> openings;
    for (auto [part, place] : FindWallOpenings(context, floor, wallIndex)) {
        if (extendDown && place.top == 0)
            place.top = kThresholdLevel / context.Scale;
        openings.push_back(place);
    }
    const CVxPolygonList elevation = MakeElevation(*this, heights);
    for (const CVxPolygon& piece : CutOpenings(elevation, std::move(openings))) {
        if (!piece.IsEmpty())
            WritePiece(context, floor, *this, heights, piece, elevation[std::max(piece.reference, 0)]);
    }
}

void CVxRoomWalls::WriteVrml(CVxVrmlContext& context, const CVxFloor& floor, bool extendDown, bool raiseTallest,
                             double depth, double raise) const
{
    IndexWallParts(context, floor);
    const double tallestHeight = raiseTallest ? GetMaxHeight() : 0;
    for (int i = 0; i < WallCount(); ++i)
        Walls[i].WriteVrml(context, floor, i, extendDown, tallestHeight, depth, raise);
}
