#include "model/walls/Wall.h"

#include "foundation/geometry/Lines.h"

#include <limits>

namespace {

constexpr double kNoJoinParam = std::numeric_limits<double>::quiet_NaN();
constexpr double kNoJoinAngle = 360;

/// A face as the join parameters run along it: round the wall, so the left face goes from To back to From.
struct FaceLine {
    FaceLine(const CVxWall& wall, EVxWallFace face)
        : start(wall.Corners[face == EVxWallFace::Right ? CVxWall::kCornerRightFrom : CVxWall::kCornerLeftTo]),
          end(wall.Corners[face == EVxWallFace::Right ? CVxWall::kCornerRightTo : CVxWall::kCornerLeftFrom])
    {}

    CVxPoint start;
    CVxPoint end;
};

/// Whether the face's line starts, rather than ends, at that end of the wall.
[[nodiscard]] bool FaceStartsAt(EVxWallFace face, bool atFrom)
{
    return (face == EVxWallFace::Right) == atFrom;
}

[[nodiscard]] bool IsShortOfFarEnd(EVxWallFace face, bool atFrom, double param)
{
    return FaceStartsAt(face, atFrom) ? param <= 1 : param >= 0;
}

[[nodiscard]] CVxWall::JoinSlot SlotOf(EVxWallFace face, bool atFrom)
{
    if (face == EVxWallFace::Right)
        return atFrom ? CVxWall::kJoinRightFrom : CVxWall::kJoinRightTo;
    return atFrom ? CVxWall::kJoinLeftFrom : CVxWall::kJoinLeftTo;
}

[[nodiscard]] CVxPoint JoinedCorner(const CVxWall& wall, EVxWallFace face, bool atFrom)
{
    const FaceLine line(wall, face);
    const CVxWall::JoinSlot slot = SlotOf(face, atFrom);
    if (wall.HasJoin(slot))
        return LerpPoint(line.start, line.end, wall.JoinParams[slot]);
    return FaceStartsAt(face, atFrom) ? line.start : line.end;
}

} // namespace

void CVxWall::ResetJoins()
{
    JoinParams.fill(kNoJoinParam);
    JoinAngles.fill(kNoJoinAngle);
    for (CVxWall& piece : Pieces)
        piece.ResetJoins();
}

bool CVxWall::HasJoin(JoinSlot slot) const
{
    return !std::isnan(JoinParams[slot]);
}

bool CVxWall::SetJoin(EVxWallFace face, double param, bool atFrom, double angle, bool valid)
{
    const double opening = NormalizeAngle(atFrom ? angle : -angle);
    const JoinSlot slot = SlotOf(face, atFrom);
    if (opening - JoinAngles[slot] >= kGeometryTolerance)
        return false;
    JoinAngles[slot] = opening;
    JoinParams[slot] = valid ? param : kNoJoinParam;
    return true;
}

void CVxWall::JoinWith(CVxWall& other, bool forced)
{
    if (!Visible || !other.Visible)
        return;
    if (!Pieces.empty()) {
        Pieces.front().JoinWith(other, true);
        Pieces.back().JoinWith(other, true);
        return;
    }
    if (!other.Pieces.empty()) {
        JoinWith(other.Pieces.front(), true);
        JoinWith(other.Pieces.back(), true);
        return;
    }

    const bool atFrom = From == other.From || From == other.To;
    const bool otherAtFrom = other.From == To || other.From == From;
    if (!atFrom && !otherAtFrom && To != other.To)
        return;
    if (IsNearZero(Angle - other.Angle) && atFrom != otherAtFrom)
        JoinInLine(other, atFrom);
    else
        JoinAtAngle(other, atFrom, otherAtFrom, forced);
}

/// Alike walls keep their corners and lose the edge between them; others keep that too.
void CVxWall::JoinInLine(CVxWall& other, bool atFrom)
{
    const bool alike = Alignment == other.Alignment && IsNearZero(Thickness - other.Thickness);
    for (const EVxWallFace face : {EVxWallFace::Right, EVxWallFace::Left}) {
        const double param = FaceStartsAt(face, atFrom) ? 0 : 1;
        SetJoin(face, param, atFrom, 180, alike);
        other.SetJoin(face, 1 - param, !atFrom, 180, alike);
    }
}

/// Mitres each face with the face of the other wall that bounds the same wedge.
void CVxWall::JoinAtAngle(CVxWall& other, bool atFrom, bool otherAtFrom, bool forced)
{
    const double turn = (otherAtFrom ? other.Angle : other.Angle + 180) - (atFrom ? Angle : Angle + 180);
    const bool sameEnds = atFrom == otherAtFrom;
    for (const EVxWallFace face : {EVxWallFace::Right, EVxWallFace::Left}) {
        const EVxWallFace otherFace = sameEnds ? OtherFace(face) : face;
        const FaceLine line(*this, face);
        const FaceLine otherLine(other, otherFace);
        double param = 0;
        double otherParam = 0;
        if (!IntersectLines(line.start, line.end, otherLine.start, otherLine.end, param, otherParam))
            continue;
        if (!forced && !(IsShortOfFarEnd(face, atFrom, param) && IsShortOfFarEnd(otherFace, otherAtFrom, otherParam)))
            continue;
        const double angle = face == EVxWallFace::Right ? turn : -turn;
        if (SetJoin(face, param, atFrom, angle, true))
            other.SetJoin(otherFace, otherParam, otherAtFrom, sameEnds ? angle : -angle, true);
    }
}

void CVxWall::CompleteOutline()
{
    Outline = {From, JoinedCorner(*this, EVxWallFace::Right, true), JoinedCorner(*this, EVxWallFace::Right, false),
               To,   JoinedCorner(*this, EVxWallFace::Left, false), JoinedCorner(*this, EVxWallFace::Left, true)};

    for (size_t i = 1; i < Pieces.size(); ++i)
        Pieces[i - 1].JoinWith(Pieces[i], true);
    for (CVxWall& piece : Pieces)
        piece.CompleteOutline();
}
