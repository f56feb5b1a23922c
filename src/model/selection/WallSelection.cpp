#include "model/selection/WallSelection.h"

#include "foundation/system/AppHelperCallback.h"
#include "model/floor/Floor.h"
#include "model/rooms/RoomModel.h"

namespace {

constexpr uint32_t kHoleColor = 0xFFC28D;
constexpr uint32_t kCurveControlColor = 0xFFFF00;

/// Tells at a glance how many walls meet, so that a loose end stands out.
[[nodiscard]] uint32_t GetVertexColor(int edgeCount)
{
    static constexpr uint32_t kByEdgeCount[] = {kColorWhite, 0x8D9DFF, kColorWhite, 0x8DEEFF, 0xCDFF8D, 0x0000FF};
    return kByEdgeCount[std::min<size_t>(edgeCount, std::size(kByEdgeCount) - 1)];
}

[[nodiscard]] CVxIntPoint Truncated(const CVxPoint& point)
{
    return {ClampToInt(point.x), ClampToInt(point.y)};
}

CVxHandle& AddHandle(std::vector<CVxHandle>& handles, EVxHandleOwner owner, int id, EVxHandleKind kind, uint32_t color)
{
    CVxHandle& handle = handles.emplace_back();
    handle.Owner = owner;
    handle.Id = id;
    handle.Kind = kind;
    handle.Color = color;
    handle.Style = EVxHandleStyle::Circle;
    return handle;
}

void AddVertexHandle(std::vector<CVxHandle>& handles, const CVxWallVertex& vertex, int id, double zoom)
{
    CVxHandle& handle =
        AddHandle(handles, EVxHandleOwner::WallVertex, id, EVxHandleKind::Move, GetVertexColor(vertex.EdgeCount()));
    handle.Size = CVxHandleMetrics::GetEdgePickDistance();
    handle.Position = Truncated(vertex.Point * zoom + CVxPoint(0.5, 0.5));
}

void AddHolePointHandles(std::vector<CVxHandle>& handles, const CVxWallHole& hole, int id, double zoom)
{
    for (int index = 0; index < hole.Polygon.GetVertexCount(); ++index) {
        CVxHandle& handle = AddHandle(handles, EVxHandleOwner::HolePoint, id, EVxHandleKind::Point, kHoleColor);
        handle.SubIndex = index;
        handle.Position = Truncated(hole.Polygon.vertices[index] * zoom);
    }
}

void AddHoleBoxHandles(std::vector<CVxHandle>& handles, const CVxWallHole& hole, int id, double zoom)
{
    const CVxIntCorners corners = hole.GetDeviceCorners(0, 0, zoom);
    const auto add = [&](EVxHandleKind kind, EVxHandleStyle style) {
        CVxHandle& handle = AddHandle(handles, EVxHandleOwner::Hole, id, kind, kHoleColor);
        handle.Rotation = hole.Rotation;
        handle.Style = style;
        handle.PlaceAround(corners, 1);
    };
    for (int kind = static_cast<int>(EVxHandleKind::Top); kind <= static_cast<int>(EVxHandleKind::TopLeft); ++kind)
        add(static_cast<EVxHandleKind>(kind), EVxHandleStyle::Circle);
    if (!GetAppHelper().IsTouchMode())
        add(EVxHandleKind::RotateOnStalk, EVxHandleStyle::StalkAndCircle);
}

void AddCurveHandles(std::vector<CVxHandle>& handles, const CVxWall& wall, int id, double zoom)
{
    CVxPoint points[2];
    if (!wall.GetCurveControlPoints(&points[0], &points[1]))
        return;
    for (const int number : {1, 2}) {
        CVxHandle& handle =
            AddHandle(handles, EVxHandleOwner::CurveControlPoint, id, EVxHandleKind::Move, kCurveControlColor);
        handle.Style = EVxHandleStyle::Square;
        handle.SubIndex = number;
        handle.Position = Truncated(points[number - 1] * zoom);
    }
}

} // namespace

void CVxWallSelection::UpdateHandles(const CVxFloor& floor, const CVxRoomModel& rooms, double zoom)
{
    Handles.clear();
    for (int id = 0; id < static_cast<int>(rooms.Vertices.size()); ++id)
        AddVertexHandle(Handles, *rooms.Vertices[id], id, zoom);

    const CVxRoomWalls& walls = floor.Walls;
    for (int id = 0; id < static_cast<int>(walls.Holes.size()); ++id) {
        if (walls.Holes[id].Kind == EVxPartType::Polygon)
            AddHolePointHandles(Handles, walls.Holes[id], id, zoom);
        else
            AddHoleBoxHandles(Handles, walls.Holes[id], id, zoom);
    }
    for (int id = 0; id < walls.WallCount(); ++id)
        AddCurveHandles(Handles, walls.Walls[id], id, zoom);
}
