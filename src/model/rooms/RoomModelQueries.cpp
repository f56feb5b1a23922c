#include "model/rooms/RoomModel.h"

#include "model/rooms/WallSideAppearances.h"

#include <algorithm>
#include <limits>

namespace {

[[nodiscard]] std::vector<CVxRoom> CVxRoomModel::*RecordsWith(EVxRoomSurface surface)
{
    return surface == EVxRoomSurface::OuterWalls ? &CVxRoomModel::Outlines : &CVxRoomModel::Rooms;
}

double TotalArea(const std::vector<CVxRoom>& records, CVxPolygon CVxRoom::*polygon)
{
    double area = 0;
    for (const CVxRoom& record : records)
        area += (record.*polygon).GetArea();
    return area;
}

} // namespace

CVxFloorPlanDef::CVxFloorPlanDef(const CVxRoomModel& model)
{
    for (const std::vector<CVxRoom>* records : {&model.Rooms, &model.Outlines}) {
        for (const CVxRoom& record : *records) {
            if (CVxRoomDef def; record.ToDef(def))
                Rooms.push_back(std::move(def));
        }
    }
}

int CVxRoomModel::FindRoomAt(const CVxPoint& point) const
{
    int found = -1;
    for (size_t i = 0; i < Rooms.size(); ++i) {
        if (Rooms[i].ContainsPoint(point) && (found < 0 || Rooms[i].GetFloorArea() < Rooms[found].GetFloorArea()))
            found = static_cast<int>(i);
    }
    return found;
}

bool CVxRoomModel::GetWallInnerSegment(int wallIndex, const CVxPoint& reference, CVxPoint& first,
                                       CVxPoint& second) const
{
    double shortest = std::numeric_limits<double>::infinity();
    for (const CVxRoom& room : Rooms) {
        const std::vector<CVxPoint>& corners = room.Outline.vertices;
        for (size_t edge = 0; edge < std::min(corners.size(), room.WallIndices.size()); ++edge) {
            if (room.WallIndices[edge] != wallIndex)
                continue;
            const CVxPoint& end = corners[(edge + 1) % corners.size()];
            if (const double length = corners[edge].DistanceTo(end); length < shortest) {
                shortest = length;
                first = corners[edge];
                second = end;
            }
        }
    }
    if (std::isinf(shortest))
        return false;
    if (first.DistanceTo(reference) > second.DistanceTo(reference))
        std::swap(first, second);
    return shortest > 0;
}

double CVxRoomModel::GetTotalRoomArea() const
{
    return TotalArea(Rooms, &CVxRoom::Outline);
}

double CVxRoomModel::GetTotalOuterArea() const
{
    return TotalArea(Outlines, &CVxRoom::OppositeOutline);
}

bool CVxRoomModel::HasTexturedFloor() const
{
    return std::any_of(Rooms.begin(), Rooms.end(),
                       [](const CVxRoom& room) { return room.FloorAppear.Tiling != EVxTiling::Off; });
}

bool CVxRoomModel::GetCommonAppearance(CVxAppearance& appearance, EVxRoomSurface surface) const
{
    const std::vector<CVxRoom>& records = this->*RecordsWith(surface);
    if (records.empty())
        return false;
    const CVxAppearance& first = records.front().GetAppearance(surface);
    const auto differs = [&](const CVxRoom& record) { return record.GetAppearance(surface) != first; };
    if (std::any_of(records.begin(), records.end(), differs))
        return false;
    appearance = first;
    return true;
}

int CVxRoomModel::ReplaceAppearance(CVxFloor& floor, const CVxAppearance& newAppearance,
                                    const CVxAppearance& oldAppearance, EVxRoomSurface surface)
{
    // The caller may have passed a record's own, which the loop overwrites.
    const CVxAppearance previous = oldAppearance; // NOLINT(performance-unnecessary-copy-initialization)
    std::vector<CVxRoom>& records = this->*RecordsWith(surface);
    for (CVxRoom& record : records) {
        if (record.GetAppearance(surface) != previous)
            continue;
        record.GetAppearance(surface) = newAppearance;
        if (surface == EVxRoomSurface::Walls || surface == EVxRoomSurface::OuterWalls)
            ApplyRoomWallAppearance(floor, record, previous);
    }
    return static_cast<int>(records.size());
}
