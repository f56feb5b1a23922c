#include "model/rooms/Room.h"

#include "foundation/geometry/PolygonDifference.h"
#include "model/walls/RoomWalls.h"
#include "model/walls/WallPoints.h"

#include <algorithm>

namespace {

/// One edge of a record's walk.
struct WalkedEdge {
    CVxPoint start;
    int wallIndex = 0;
    const CVxWall* wall = nullptr;
    bool backwards = false; ///< From the wall's To towards its From.

    [[nodiscard]] int Tag(int piece = 0) const
    {
        return wall->Visible ? WallTag::Make(wallIndex, piece) : WallTag::kNone;
    }
};

using Walk = std::vector<WalkedEdge>;

[[nodiscard]] const WalkedEdge& After(const Walk& walk, size_t edge)
{
    return walk[(edge + 1) % walk.size()];
}

void FindDirections(Walk& walk)
{
    for (size_t i = 0; i < walk.size(); ++i)
        walk[i].backwards = ComesBefore(After(walk, i).start, walk[i].start);
}

/// Empty when the record names a wall that no longer exists.
[[nodiscard]] Walk WalkOf(const CVxRoom& room, const CVxRoomWalls& walls)
{
    Walk walk;
    walk.reserve(room.WallIndices.size());
    for (size_t i = 0; i < std::min(room.Corners.size(), room.WallIndices.size()); ++i) {
        const int index = room.WallIndices[i];
        if (!walls.HasWall(index))
            return {};
        walk.push_back({room.Corners[i]->Point, index, &walls.Walls[index]});
    }
    FindDirections(walk);
    return walk;
}

/// A wall that is walked there and straight back again, or -1.
[[nodiscard]] int FindDeadEndWall(const Walk& walk)
{
    if (!walk.empty() && walk.back().wallIndex == walk.front().wallIndex)
        return walk.front().wallIndex;
    const auto turn = std::adjacent_find(
        walk.begin(), walk.end(), [](const WalkedEdge& a, const WalkedEdge& b) { return a.wallIndex == b.wallIndex; });
    return turn == walk.end() ? -1 : turn->wallIndex;
}

void RemoveDeadEnds(Walk& walk)
{
    for (int wall = FindDeadEndWall(walk); wall >= 0; wall = FindDeadEndWall(walk)) {
        const auto isOnWall = [wall](const WalkedEdge& edge) { return edge.wallIndex == wall; };
        walk.erase(std::remove_if(walk.begin(), walk.end(), isOnWall), walk.end());
    }
    FindDirections(walk);
}

/// Calls `visit(piece, backwards, tag)` for the pieces of the edge's wall, in the order in which the walk meets them.
template <typename Visit>
void ForEachPiece(const WalkedEdge& edge, Visit visit)
{
    const int count = static_cast<int>(edge.wall->Pieces.size());
    for (int step = 0; step < count; ++step) {
        const int index = edge.backwards ? count - 1 - step : step;
        visit(edge.wall->Pieces[index], edge.backwards != edge.wall->PieceReversed[index], edge.Tag(index));
    }
}

void AppendVertex(CVxPolygon& polygon, const CVxPoint& point, int tag)
{
    polygon.vertices.push_back(point);
    polygon.vertexTags.push_back(tag);
}

/// The face to the right of a room's walk, or to the left of an outer one: where the walk starts on it and ends.
[[nodiscard]] std::pair<CVxPoint, CVxPoint> FaceOf(const CVxWall& wall, bool backwards, bool outer)
{
    const bool right = backwards == outer;
    const CVxPoint& atFrom = wall.Outline[right ? CVxWall::kOutlineRightFrom : CVxWall::kOutlineLeftFrom];
    const CVxPoint& atTo = wall.Outline[right ? CVxWall::kOutlineRightTo : CVxWall::kOutlineLeftTo];
    return backwards ? std::pair(atTo, atFrom) : std::pair(atFrom, atTo);
}

/// The start of the face, and `withEnd` its end.
void AppendFace(CVxPolygon& polygon, const CVxWall& wall, bool backwards, bool outer, int tag, bool withEnd)
{
    const auto [start, end] = FaceOf(wall, backwards, outer);
    AppendVertex(polygon, start, tag);
    if (withEnd)
        AppendVertex(polygon, end, WallTag::kNone);
}

void AppendControlPoints(CVxPolygon& polygon, const WalkedEdge& edge)
{
    const CVxBezier curve = edge.wall->GetBezier();
    polygon.controlPoints.push_back(edge.backwards ? curve.control2 : curve.control1);
    polygon.controlPoints.push_back(edge.backwards ? curve.control1 : curve.control2);
}

/// Where one straight wall continues another with a different thickness, or with its face on the walked side
/// elsewhere, as where walls of other alignments lie along one line. Without the step the floor would cut across
/// from one face to the other.
[[nodiscard]] bool IsFaceStep(const WalkedEdge& edge, const WalkedEdge& next, bool outer)
{
    const CVxWall& wall = *edge.wall;
    const CVxWall& following = *next.wall;
    if (wall.Curved || following.Curved || !IsNearZero(wall.Angle - following.Angle))
        return false;
    return !IsNearZero(wall.Thickness - following.Thickness) ||
           FaceOf(wall, edge.backwards, outer).second != FaceOf(following, next.backwards, outer).first;
}

[[nodiscard]] bool MayTouch(const CVxPolygon& piece, CVxRect openingBounds)
{
    constexpr double kMargin = 0.01; // More than the polygon difference takes for "on the outline".
    openingBounds.Inflate(kMargin, kMargin);
    return CVxRect().Intersect(piece.GetBounds(), openingBounds);
}

[[nodiscard]] CVxPolygonList SubtractOpening(CVxPolygonList pieces, const CVxPolygon& opening)
{
    const CVxRect bounds = opening.GetBounds();
    if (std::any_of(pieces.begin(), pieces.end(), [&](const CVxPolygon& piece) { return MayTouch(piece, bounds); }))
        return ClipPolygonList(pieces, opening);
    return pieces;
}

} // namespace

void CVxRoom::ComputePolygons(const CVxRoomWalls& walls)
{
    Outline.Clear();
    OppositeOutline.Clear();
    FloorPolygons.clear();
    if (Corners.size() < 3)
        return;

    CVxPolygon& floor = FloorPolygons.emplace_back();
    if (IsOuter) {
        BuildFaceOutlines(Outline, OppositeOutline, walls);
        floor = BuildCentreLinePolygon(walls);
        floor.orientation = EVxOrientation::Outline;
    } else {
        BuildFaceOutlines(Outline, floor, walls);
        OppositeOutline = Outline;
    }
}

void CVxRoom::BuildFaceOutlines(CVxPolygon& outline, CVxPolygon& detailed, const CVxRoomWalls& walls) const
{
    const Walk walk = WalkOf(*this, walls);
    const bool anyCurved =
        std::any_of(walk.begin(), walk.end(), [](const WalkedEdge& edge) { return edge.wall->Curved; });

    for (size_t i = 0; i < walk.size(); ++i) {
        const WalkedEdge& edge = walk[i];
        const WalkedEdge& next = After(walk, i);
        const bool deadEnd = edge.wallIndex == next.wallIndex;
        const bool curved = !edge.wall->Pieces.empty();
        const size_t first = detailed.vertices.size();
        if (curved) {
            ForEachPiece(edge, [&](const CVxWall& piece, bool backwards, int tag) {
                AppendFace(detailed, piece, backwards, IsOuter, tag, deadEnd);
            });
            AppendControlPoints(outline, edge);
        } else {
            const bool withEnd = deadEnd || IsFaceStep(edge, next, IsOuter);
            AppendFace(detailed, *edge.wall, edge.backwards, IsOuter, edge.Tag(), withEnd);
        }
        AppendVertex(outline, detailed.vertices[first], detailed.GetVertexTag(static_cast<int>(first)));
        if (anyCurved)
            outline.curvedFlags.push_back(curved);
    }
    outline.orientation = detailed.orientation = EVxOrientation::Outline;
}

CVxPolygon CVxRoom::BuildCentreLinePolygon(const CVxRoomWalls& walls, double reachHeight) const
{
    Walk walk = WalkOf(*this, walls);
    RemoveDeadEnds(walk);

    CVxPolygon polygon;
    for (const WalkedEdge& edge : walk) {
        if (reachHeight >= 0 && !edge.wall->IsLevelAt(reachHeight))
            continue;
        AppendVertex(polygon, edge.start, edge.Tag());
        // Each piece gives its end in the walk's direction, also a piece stored the other way round: its stored end
        // would put the point one piece back along the curve.
        ForEachPiece(edge, [&](const CVxWall& piece, bool backwards, int tag) {
            AppendVertex(polygon, backwards ? piece.From : piece.To, tag);
        });
    }
    return polygon;
}

void CVxRoom::ApplyFloorOpenings(const CVxPolygonList& openings)
{
    if (!FloorPolygons.empty() && FloorPolygons.front().orientation == EVxOrientation::Outline)
        FloorPolygons = SubtractFloorOpenings(FloorPolygons.front(), openings);
}

CVxPolygonList SubtractFloorOpenings(const CVxPolygon& polygon, const CVxPolygonList& openings)
{
    CVxPolygonList pieces{polygon};
    if (polygon.orientation != EVxOrientation::Outline)
        return pieces;

    if (!openings.empty())
        pieces.front().RemoveDuplicateVertices(); // As the difference would, had it not been spared.
    for (const CVxPolygon& opening : openings) {
        if (opening.orientation == EVxOrientation::Hole && !opening.IsEmpty())
            pieces = SubtractOpening(std::move(pieces), opening);
    }
    for (CVxPolygon& piece : pieces)
        std::transform(piece.vertices.begin(), piece.vertices.end(), piece.vertices.begin(), RoundedToHundredths);
    return pieces;
}
