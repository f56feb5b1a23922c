#include "model/rooms/WallSideAppearances.h"

#include "model/floor/Floor.h"
#include "model/rooms/RoomModel.h"
#include "model/rooms/WallCleanup.h"

namespace {

/// The appearance index of the side that faces the record along this edge; null when edge or wall do not exist.
template <typename Walls>
auto FacingSide(Walls& walls, const CVxRoom& room, int edge) -> decltype(&walls.Walls.front().AppearIndex1)
{
    if (edge < 0 || edge >= room.EdgeCount() || !walls.HasWall(room.WallIndices[edge]))
        return nullptr;
    auto& wall = walls.Walls[room.WallIndices[edge]];
    const bool forwards = room.Corners[edge]->Point == wall.From;
    return forwards != room.IsOuter ? &wall.AppearIndex2 : &wall.AppearIndex1;
}

/// Bare sides look like the first other side of the record, or else like its walls.
void FillMissingSides(CVxRoomWalls& walls, const CVxRoom& room)
{
    int index = CVxWall::kNoAppearance;
    for (int edge = 0; edge < room.EdgeCount() && index < 0; ++edge)
        index = GetRoomWallSideAppearanceIndex(walls, room, edge);
    if (index < 0)
        index = walls.AddAppearance(room.WallsAppear);

    for (int edge = 0; edge < room.EdgeCount(); ++edge) {
        if (GetRoomWallSideAppearanceIndex(walls, room, edge) < 0)
            SetRoomWallSideAppearanceIndex(walls, room, edge, index);
    }
}

} // namespace

int GetRoomWallSideAppearanceIndex(const CVxRoomWalls& walls, const CVxRoom& room, int edge)
{
    const int* side = FacingSide(walls, room, edge);
    return side ? *side : CVxWall::kNoAppearance;
}

const CVxAppearance* GetRoomWallSideAppearance(const CVxRoomWalls& walls, const CVxRoom& room, int edge)
{
    return walls.GetAppearance(GetRoomWallSideAppearanceIndex(walls, room, edge));
}

void SetRoomWallSideAppearanceIndex(CVxRoomWalls& walls, const CVxRoom& room, int edge, int index)
{
    if (int* side = FacingSide(walls, room, edge))
        *side = index;
}

void ApplyRoomWallAppearance(CVxFloor& floor, const CVxRoom& room, const CVxAppearance& previous)
{
    // The table may move when it grows, and `previous` with it, so the sides are chosen first.
    std::vector<int> edges;
    for (int edge = 0; edge < room.EdgeCount(); ++edge) {
        const CVxAppearance* shown = GetRoomWallSideAppearance(floor.Walls, room, edge);
        if (!shown || *shown == previous)
            edges.push_back(edge);
    }
    for (const int edge : edges)
        SetRoomWallSideAppearanceIndex(floor.Walls, room, edge, floor.Walls.AddAppearance(room.WallsAppear));
}

void ConvertWallAppearancesFromRooms(CVxFloor& floor)
{
    CVxRoomWalls& walls = floor.Walls;
    CVxRoomModel rooms;
    rooms.Rebuild(floor);
    if (SplitWallsAtJunctions(floor, rooms, false))
        rooms.Rebuild(floor);

    for (const CVxRoom& room : rooms.Rooms) {
        const int index = walls.AddAppearance(room.WallsAppear);
        for (int edge = 0; edge < room.EdgeCount(); ++edge)
            SetRoomWallSideAppearanceIndex(walls, room, edge, index);
    }
    const int exterior = walls.AddAppearance(floor.WallExtAppear);
    for (CVxWall& wall : walls.Walls) {
        for (int* side : {&wall.AppearIndex1, &wall.AppearIndex2}) {
            if (*side == CVxWall::kNoAppearance)
                *side = exterior;
        }
    }

    // Files are also read on worker threads, so this leaves the open document's view alone.
    SortWalls(floor, rooms, false);
    walls.UpdateCorners();
}

bool FillMissingWallSideAppearances(CVxFloor& floor, CVxRoomModel& rooms)
{
    if (floor.Walls.Appearances.empty()) {
        ConvertWallAppearancesFromRooms(floor);
        RebuildAfterWallChange(floor, rooms);
        return true;
    }
    rooms.ForEachRecord([&floor](const CVxRoom& record) { FillMissingSides(floor.Walls, record); });
    floor.Walls.PruneAppearances();
    return false;
}
