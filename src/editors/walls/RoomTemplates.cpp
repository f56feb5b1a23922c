#include "editors/walls/RoomTemplates.h"

#include "editors/walls/WallEditor.h"
#include "editors/walls/WallMoves.h"
#include "model/rooms/RoomModel.h"
#include "model/rooms/WallDimensions.h"
#include "model/walls/WallPoints.h"

namespace {

/// The walls of a new floor; a shape's own walls follow.
enum { kTop, kLeft, kBottom, kRight, kFirstAdded };

constexpr int kFirstCutShape = 5;
constexpr int kLastCutShape = 8;

struct MovedEnd {
    int Wall;
    CVxPoint CVxWall::*End;
    CVxPoint Point;
};

struct AddedWall {
    CVxPoint From;
    CVxPoint To;
    EVxWallAlignment Alignment;
};

struct Length {
    int MeasuredWall;
    int MovedWall;
};

struct Shape {
    std::vector<MovedEnd> Ends;
    std::vector<AddedWall> Walls;
    std::vector<Length> Lengths; ///< From "A" on.
};

[[nodiscard]] const std::vector<Shape>& GetShapes()
{
    constexpr auto kFrom = &CVxWall::From;
    constexpr auto kTo = &CVxWall::To;
    constexpr auto kL = EVxWallAlignment::Left;
    constexpr auto kR = EVxWallAlignment::Right;
    // clang-format off
    static const std::vector<MovedEnd> kBottomRight = {{kBottom, kTo, {300, 300}}, {kRight, kTo, {500, 200}}};
    static const std::vector<MovedEnd> kBottomLeft = {{kBottom, kFrom, {200, 300}}, {kLeft, kTo, {0, 200}}};
    static const std::vector<MovedEnd> kTopLeft = {{kTop, kFrom, {200, 0}}, {kLeft, kFrom, {0, 100}}};
    static const std::vector<MovedEnd> kTopRight = {{kTop, kTo, {300, 0}}, {kRight, kFrom, {500, 100}}};
    static const std::vector<Shape> kShapes = {
        {{}, {}, {{0, 3}, {1, 2}}},

        {kBottomRight, {{{300, 200}, {300, 300}, kL}, {{300, 200}, {500, 200}, kR}}, {{0, 3}, {1, 2}, {2, 4}, {3, 5}}},
        {kBottomLeft, {{{200, 200}, {200, 300}, kR}, {{0, 200}, {200, 200}, kR}}, {{0, 3}, {3, 2}, {2, 4}, {1, 5}}},
        {kTopLeft, {{{200, 0}, {200, 100}, kR}, {{0, 100}, {200, 100}, kL}}, {{2, 3}, {3, 2}, {0, 4}, {1, 5}}},
        {kTopRight, {{{300, 0}, {300, 100}, kL}, {{300, 100}, {500, 100}, kL}}, {{2, 3}, {1, 2}, {0, 4}, {3, 5}}},

        {kBottomRight, {{{300, 300}, {500, 200}, kR}}, {{0, 3}, {1, 2}, {2, 4}, {3, 4}}},
        {kBottomLeft, {{{0, 200}, {200, 300}, kR}}, {{0, 3}, {3, 2}, {2, 4}, {1, 4}}},
        {kTopLeft, {{{0, 100}, {200, 0}, kL}}, {{2, 3}, {3, 2}, {0, 4}, {1, 4}}},
        {kTopRight, {{{300, 0}, {500, 100}, kL}}, {{2, 3}, {1, 2}, {0, 4}, {3, 4}}},

        {{{kTop, kTo, {200, 0}}},
         {{{200, 0}, {200, 100}, kL}, {{200, 100}, {300, 100}, kL},
          {{300, 0}, {300, 100}, kR}, {{300, 0}, {500, 0}, kL}},
         {{2, 3}, {1, 2}, {3, 7}, {4, 5}, {0, 4}, {7, 6}}},
        {{{kRight, kTo, {500, 100}}},
         {{{350, 100}, {500, 100}, kR}, {{350, 100}, {350, 200}, kL},
          {{350, 200}, {500, 200}, kL}, {{500, 200}, {500, 300}, kL}},
         {{0, 3}, {1, 2}, {2, 7}, {4, 5}, {3, 4}, {7, 6}}},
        {{{kBottom, kTo, {200, 300}}},
         {{{200, 200}, {200, 300}, kL}, {{200, 200}, {300, 200}, kR},
          {{300, 200}, {300, 300}, kR}, {{300, 300}, {500, 300}, kR}},
         {{0, 3}, {1, 2}, {3, 7}, {4, 5}, {2, 4}, {7, 6}}},
        {{{kLeft, kTo, {0, 100}}},
         {{{0, 100}, {150, 100}, kR}, {{150, 100}, {150, 200}, kR},
          {{0, 200}, {150, 200}, kL}, {{0, 200}, {0, 300}, kR}},
         {{0, 3}, {3, 2}, {2, 7}, {4, 5}, {1, 4}, {7, 6}}},
    };
    // clang-format on
    return kShapes;
}

[[nodiscard]] CVxFloor BuildFloor(const Shape& shape)
{
    constexpr double kThickness = CVxFloor::kDefaultWallThickness;
    constexpr double kHeight = CVxFloor::kDefaultWallHeight;
    CVxFloor floor;
    CVxRoomWalls& walls = floor.Walls;
    walls.SetRectangle(CVxProject::kDefaultWidth, CVxProject::kDefaultHeight, kThickness, kHeight);
    for (const auto& [index, end, point] : shape.Ends) {
        walls.Walls[index].*end = point;
        walls.Walls[index].Normalize();
    }
    for (const auto& [from, to, alignment] : shape.Walls)
        walls.AddWall().Set(from.x, from.y, to.x, to.y, alignment, kThickness, kHeight, kHeight);
    walls.IsDefaultRectangle = shape.Walls.empty();
    walls.UpdateCorners();

    char letter = 'A';
    for (const Length& length : shape.Lengths)
        CreateWallDimensionLine(floor, CVxString(letter++), length.MeasuredWall, length.MovedWall, 1);
    return floor;
}

using Side = std::pair<CVxWallVertex*, CVxWallVertex*>;

/// The corners of the room's last edge along the wall.
[[nodiscard]] std::optional<Side> FindSide(const CVxRoom& room, int wallIndex)
{
    for (int edge = room.EdgeCount() - 1; edge >= 0; --edge) {
        if (room.WallIndices[edge] == wallIndex)
            return Side(room.Corners[edge], room.Corners[(edge + 1) % room.EdgeCount()]);
    }
    return {};
}

void ShiftCorner(CVxRoomWalls& walls, CVxWallVertex& corner, const CVxPoint& shift)
{
    const auto toThousandths = [](double value) { return std::floor(value * 1000 + 0.5) / 1000; };
    MoveVertexTo(walls, corner, corner.Point + CVxPoint(toThousandths(shift.x), toThousandths(shift.y)));
}

} // namespace

int GetRoomTemplateCount()
{
    return static_cast<int>(GetShapes().size());
}

std::vector<CVxFloor> BuildRoomTemplates()
{
    std::vector<CVxFloor> floors;
    for (const Shape& shape : GetShapes())
        floors.push_back(BuildFloor(shape));
    return floors;
}

bool MovesCornerOnly(int shape, int movedWall)
{
    return shape >= kFirstCutShape && shape <= kLastCutShape && movedWall == kFirstAdded;
}

bool CVxWallEditor::MoveRoomWall(int movedWall, double change, int measuredWall, bool cornerOnly)
{
    if (!m_rooms || m_rooms->Rooms.empty())
        return false;
    CVxRoomWalls& walls = GetWalls();
    const std::optional<Side> moved = FindSide(m_rooms->Rooms.front(), movedWall);
    const std::optional<Side> measured = FindSide(m_rooms->Rooms.front(), measuredWall);
    if (!moved || !measured || !walls.HasWall(movedWall) || !walls.HasWall(measuredWall))
        return false;

    auto [from, to] = *moved;
    if (ComesBefore(to->Point, from->Point))
        std::swap(from, to);
    auto [shared, far] = *measured;
    if (far == from || far == to)
        std::swap(shared, far);

    if (cornerOnly) {
        const CVxWall& wall = walls.Walls[measuredWall];
        ShiftCorner(walls, *shared, UnitVector(wall.Angle) * (wall.From == shared->Point ? -change : change));
    } else {
        const double side = (to->Point - from->Point).Cross(far->Point - from->Point);
        if (side == 0)
            return false;
        const CVxPoint shift = RightNormal(walls.Walls[movedWall].Angle) * (side > 0 ? -change : change);
        // The wall moves whole. End by end it would pass through a slant whose ends come in the other order, and
        // each such exchange turns its curve angles by another 180 degrees, so that its fields told how it was typed.
        CVxWall moved = walls.Walls[movedWall];
        const CVxPoint fromBefore = from->Point;
        ShiftCorner(walls, *from, shift);
        ShiftCorner(walls, *to, shift);
        for (CVxPoint* end : {&moved.From, &moved.To})
            *end = *end == fromBefore ? from->Point : to->Point;
        moved.Normalize();
        walls.Walls[movedWall] = std::move(moved);
    }

    walls.UpdateCorners();
    m_rooms->UpdateGeometry(GetFloor());
    UpdateWallDimensionLines(GetFloor(), *m_rooms, true, false);
    FitPlanToWallBounds(*m_project, m_project->GetWallsBounds(), true);
    return true;
}
