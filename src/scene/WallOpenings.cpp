#include "scene/WallOpenings.h"

#include "model/floor/Floor.h"
#include "model/vrml/VrmlContext.h"

void IndexWallParts(CVxVrmlContext& context, const CVxFloor& floor)
{
    context.WallParts.clear();
    for (const CVxPart& part : floor.Parts) {
        const int wall = part.GetWallPosition();
        if (part.Used && floor.Walls.HasWall(wall) && floor.Layers.IsVisibleIn3D(part.Layer))
            context.WallParts[floor.Walls.Walls[wall].RoomNumber].push_back(&part);
    }
}

std::vector<CVxWallOpening> FindWallOpenings(const CVxVrmlContext& context, const CVxFloor& floor, int wallIndex)
{
    std::vector<CVxWallOpening> openings;
    for (const CVxPart* part : context.WallParts.value(floor.Walls.Walls[wallIndex].RoomNumber)) {
        if (const CVxRect place = part->GetWallOpening(floor.Walls, wallIndex, true); !place.IsEmpty())
            openings.push_back({part, place});
    }
    return openings;
}

double GetPieceStart(const CVxWall& wall, int piece)
{
    double start = 0;
    for (int i = 0; i < piece; ++i)
        start += wall.Pieces[i].Length;
    return start;
}
