#include "model/rooms/Room.h"

#include "model/walls/RoomWalls.h"
#include "model/walls/WallPoints.h"

#include <algorithm>

namespace {

/// Between a record and its definition, in either direction.
template <typename Source, typename Target>
void CopySettings(const Source& source, Target& target)
{
    target.Name = source.Name;
    target.FloorAppear = source.FloorAppear;
    target.CeilingAppear = source.CeilingAppear;
    target.WallsAppear = source.WallsAppear;
    target.ExtraValue = source.ExtraValue;
    target.BaseMold = source.BaseMold;
    target.CrownMold = source.CrownMold;
}

[[nodiscard]] CVxAppearance CVxRoom::*MemberFor(EVxRoomSurface surface)
{
    if (surface == EVxRoomSurface::Walls || surface == EVxRoomSurface::OuterWalls)
        return &CVxRoom::WallsAppear;
    return surface == EVxRoomSurface::Ceiling ? &CVxRoom::CeilingAppear : &CVxRoom::FloorAppear;
}

} // namespace

bool CVxRoom::HasWall(int wallIndex) const
{
    return std::find(WallIndices.begin(), WallIndices.end(), wallIndex) != WallIndices.end();
}

bool CVxRoom::HasEdge(const CVxPoint& start, const CVxPoint& end) const
{
    for (size_t i = 0; i < Corners.size(); ++i) {
        if (IsSamePoint(Corners[i]->Point, start) && IsSamePoint(Corners[(i + 1) % Corners.size()]->Point, end))
            return true;
    }
    return false;
}

bool CVxRoom::AllWallsAtMaxHeight(const CVxRoomWalls& walls) const
{
    return AllWallsLevelAt(walls, walls.GetMaxHeight());
}

bool CVxRoom::AllWallsLevelAt(const CVxRoomWalls& walls, double height) const
{
    return std::all_of(WallIndices.begin(), WallIndices.end(),
                       [&](int index) { return walls.HasWall(index) && walls.Walls[index].IsLevelAt(height); });
}

CVxAppearance& CVxRoom::GetAppearance(EVxRoomSurface surface)
{
    return this->*MemberFor(surface);
}

const CVxAppearance& CVxRoom::GetAppearance(EVxRoomSurface surface) const
{
    return this->*MemberFor(surface);
}

CVxRect CVxRoom::GetBounds() const
{
    return Outline.GetBounds();
}

bool CVxRoom::ContainsPoint(const CVxPoint& point) const
{
    return Outline.ContainsPoint(point);
}

CVxPoint CVxRoom::GetCentroid(CVxRect* bounds) const
{
    const CVxPolygon& polygon = FloorPolygons.size() == 1 ? FloorPolygons.front() : Outline;
    if (bounds)
        *bounds = polygon.GetBounds();
    return polygon.GetCentroid();
}

double CVxRoom::GetFloorArea() const
{
    double area = 0;
    for (const CVxPolygon& piece : FloorPolygons)
        area += piece.GetArea();
    return area;
}

void CVxRoom::ApplyDef(const CVxRoomDef& def)
{
    CopySettings(def, *this);
}

bool CVxRoom::MatchDef(const CVxRoomDef& def)
{
    if (def.IsOuter != IsOuter || !HasEdge(def.EdgeStart, def.EdgeEnd))
        return false;
    ApplyDef(def);
    return true;
}

bool CVxRoom::ToDef(CVxRoomDef& def) const
{
    if (Corners.size() < 2)
        return false;
    def.EdgeStart = Corners[0]->Point;
    def.EdgeEnd = Corners[1]->Point;
    def.IsOuter = IsOuter;
    CopySettings(*this, def);
    return true;
}
