#include "model/parts/PartWallFitting.h"

#include "foundation/geometry/Lines.h"
#include "model/ModelContext.h"
#include "model/project/Project.h"
#include "model/walls/RoomWalls.h"

#include <algorithm>

namespace {

constexpr int kSideCodeShift = 16;

/// Lies within the wall and takes its thickness.
[[nodiscard]] bool IsWindowLike(const CVxPart& part)
{
    return part.Type == EVxPartType::Window || part.LibObjID == LibObj::kWallOpening ||
           part.LibObjID == LibObj::kGarageDoor || IsLibraryDoor(part.LibObjID);
}

/// Where a part lies along a wall: the parameter of its reference corner, and the direction at its middle.
struct Seat {
    double Parameter = 0;
    double Direction = 0;
};

/// Keeps the part within the wall's run. A reversed part extends from its reference corner towards the wall's start.
[[nodiscard]] Seat FindSeat(const CVxRoomWalls& walls, const CVxWall& wall, double t, double width, bool reversed)
{
    double first = 0;
    double last = 1;
    for (const CVxWall& other : walls.Walls) {
        if (&other == &wall || other.RoomNumber != wall.RoomNumber)
            continue;
        double start = 0;
        double end = 1;
        ProjectPointOnLine(wall.From, wall.To, other.From.x, other.From.y, &start);
        ProjectPointOnLine(wall.From, wall.To, other.To.x, other.To.y, &end);
        first = std::min(first, start);
        last = std::max(last, end);
    }
    const double span = width / std::max(wall.GetCurveLength(), kGeometryTolerance);
    const double s = reversed ? std::max(std::min(t, last), first + span) : std::min(std::max(t, first), last - span);
    return {s, wall.GetAngleAt(reversed ? s - span / 2 : s + span / 2)};
}

/// With `swap`, a quarter turn changes the part into its counterpart, so that turning visits all four variants.
EVxWallFace ChooseWindowFace(CVxPart& part, const CVxWall& wall, bool swap)
{
    const int turn = static_cast<int>(NormalizeAngle(part.Rotation - wall.Angle));
    const auto rightIf = [](bool right) { return right ? EVxWallFace::Right : EVxWallFace::Left; };
    const int counterpart = swap ? part.GetMirroredLibObjID() : -1;
    if (counterpart == -1)
        return rightIf(std::abs(turn - 180) < 90);

    const auto isAbout = [turn](int degrees) { return std::abs(turn - degrees) < 45; };
    if (!isAbout(90) && !isAbout(270))
        return rightIf(isAbout(180));
    const bool descending = counterpart < part.LibObjID;
    part.LibObjID = counterpart;
    return rightIf(descending == isAbout(90));
}

/// Returns the side code.
int PlaceWindow(CVxPart& part, const CVxRoomWalls& walls, const CVxWall& wall, double t, bool swap)
{
    const EVxWallFace face = ChooseWindowFace(part, wall, swap);
    const int sideCode = face == EVxWallFace::Right ? 180 : 0;
    const Seat seat = FindSeat(walls, wall, t, part.Width, sideCode != 0);
    const CVxPoint position = wall.FacePointAt(seat.Parameter, face);
    const CVxProject& project = GetModelContext().GetProject();

    part.PosX = position.x;
    part.PosY = position.y;
    part.Rotation = seat.Direction + sideCode;
    part.Height = IsNearZero(wall.Thickness) ? 1 / project.BaseZoom : wall.Thickness;
    if (IsNearZero(std::remainder(part.Rotation, 90))) {
        project.RoundCoords(part.PosX, part.PosY, EVxRoundKind::Position);
        RoundToHundredthsInPlace(part.Height);
    }
    return sideCode;
}

/// Returns the side code.
int PlaceDoor(CVxPart& door, const CVxRoomWalls& walls, const CVxWall& wall, double t)
{
    const int quarter = NearestInt(NormalizeAngle(door.Rotation - wall.Angle) / 90) % 4;
    const int sideCode = 90 * quarter;
    const Seat seat = FindSeat(walls, wall, t, door.Width, sideCode >= 180);
    const CVxPoint offsets[] = {
        {0, -door.Width}, {door.Width, wall.Thickness}, {0, wall.Thickness + door.Width}, {-door.Width, 0}};
    const CVxPoint position =
        wall.FacePointAt(seat.Parameter, EVxWallFace::Left) + offsets[quarter].Rotated(seat.Direction);

    door.PosX = position.x;
    door.PosY = position.y;
    door.Rotation = NormalizeAngle(seat.Direction + sideCode);
    return sideCode;
}

/// The parameter of the point along the nearer face of a straight wall.
[[nodiscard]] double ProjectOnFaces(const CVxWall& wall, const CVxPoint& point)
{
    double right = 0;
    double left = 0;
    double fromRight = 0;
    double fromLeft = 0;
    const auto& corners = wall.Corners;
    ProjectPointOnLine(corners[CVxWall::kCornerRightFrom], corners[CVxWall::kCornerRightTo], point.x, point.y, &right,
                       &fromRight);
    ProjectPointOnLine(corners[CVxWall::kCornerLeftFrom], corners[CVxWall::kCornerLeftTo], point.x, point.y, &left,
                       &fromLeft);
    return fromRight > fromLeft ? left : right;
}

/// How far along a curved wall the point lies; nothing when it is beside none of the pieces.
[[nodiscard]] std::optional<double> MeasureAlongPieces(const CVxWall& wall, const CVxPoint& point)
{
    double before = 0;
    for (size_t i = 0; i < wall.Pieces.size(); ++i) {
        const CVxWall& piece = wall.Pieces[i];
        const double own = ProjectOnFaces(piece, point);
        const double t = wall.PieceReversed[i] ? 1 - own : own;
        if (IsOnSegment(t))
            return before + t * piece.Length;
        before += piece.Length;
    }
    return {};
}

} // namespace

void CVxPart::SnapToWall(const CVxRoomWalls& walls, double x, double y, bool keep, bool swap,
                         const CVxWallSearch* search)
{
    if (!SnapsToWall) {
        WallIndex = -1;
        return;
    }
    const CVxCorners corners = ComputeCorners();
    const bool windowLike = IsWindowLike(*this);
    const bool door = Type == EVxPartType::Door && !windowLike;
    const CVxPoint first = door ? corners[3] : CVxPoint(x, y);
    const CVxPoint second = door ? corners[1] : corners[2];

    double t = 0;
    if (keep && walls.HasWall(GetWallPosition())) {
        WallIndex = GetWallPosition();
        walls.Walls[WallIndex].DistanceToFaces(first.x, first.y, t);
    } else {
        WallIndex = walls.FindWallForPart(first.x, first.y, t, WallRotation, second.x, second.y, search);
        if (WallIndex == -1)
            return;
    }

    const CVxWall& wall = walls.Walls[WallIndex];
    WallRotation = wall.Angle;
    if (!windowLike && !door)
        return;
    const int sideCode = door ? PlaceDoor(*this, walls, wall, t) : PlaceWindow(*this, walls, wall, t, swap);
    WallIndex |= sideCode << kSideCodeShift;
    InvalidateCorners();
}

CVxPoint GetDoorwayStart(const CVxPart& door)
{
    const int sideCode = door.GetWallSideCode();
    return door.ComputeCorners()[sideCode == 270 ? 0 : sideCode == 180 ? 2 : 3];
}

CVxRect CVxPart::GetWallOpening(const CVxRoomWalls& walls, int wallPosition, bool limit) const
{
    if (!walls.HasWall(wallPosition) || !IsPartOnRunOf(*this, walls, walls.Walls[wallPosition]))
        return {};
    const CVxWall& wall = walls.Walls[wallPosition];
    const bool windowLike = IsWindowLike(*this);
    const CVxPoint reference = Type == EVxPartType::Door && !windowLike ? GetDoorwayStart(*this) : CVxPoint(PosX, PosY);
    const double extent = windowLike && GetWallSideCode() >= 180 ? -Width : Width;
    const auto openingAt = [&](double s) {
        return CVxRect(std::min(s, s + extent), PosZ, std::max(s, s + extent), PosZ + ZHeight);
    };

    if (!wall.Pieces.empty()) {
        const std::optional<double> along = MeasureAlongPieces(wall, reference);
        return along ? openingAt(*along) : CVxRect(0, PosZ, extent, PosZ + ZHeight);
    }
    const CVxRect opening = openingAt(ProjectOnFaces(wall, reference) * wall.Length);
    return limit && (opening.left >= wall.Length || opening.right <= 0) ? CVxRect() : opening;
}

bool IsPartOnRunOf(const CVxPart& part, const CVxRoomWalls& walls, const CVxWall& wall)
{
    return part.Used && part.SnapsToWall && walls.HasWall(part.GetWallPosition()) &&
           walls.Walls[part.GetWallPosition()].RoomNumber == wall.RoomNumber;
}
