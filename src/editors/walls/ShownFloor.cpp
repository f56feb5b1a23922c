#include "editors/walls/ShownFloor.h"

#include "core/AppDocState.h"
#include "model/Identical.h"
#include "model/rooms/RoomModel.h"
#include "model/selection/HandleMetrics.h"
#include "model/selection/SelectionHolder.h"

#include <algorithm>
#include <optional>

namespace {

/// Gathers the numbers of a shape and the plan points it reaches.
class CShapeBuilder {
public:
    CShapeBuilder(double zoom, const CVxIntRect& margins) : m_zoom(zoom), m_margins(margins) {}

    void Add(double number) { m_numbers.push_back(number); }
    void Add(const CVxPoint& point)
    {
        Add(point.x);
        Add(point.y);
        m_reach.UnionPoint(m_empty ? CVxRect(point, point) : m_reach, point);
        m_empty = false;
    }

    template <typename Shape>
    [[nodiscard]] Shape Finish()
    {
        const CVxRect canvas = m_reach * m_zoom + CVxPoint(m_margins.left, m_margins.top);
        return {std::move(m_numbers), canvas.GetIntRect()};
    }

private:
    const double m_zoom;
    const CVxIntRect m_margins;
    std::vector<double> m_numbers;
    CVxRect m_reach;
    bool m_empty = true;
};

/// Its body with the joins, its centre line and the control points of a curve.
void AddWall(CShapeBuilder& shape, const CVxWall& wall)
{
    shape.Add(wall.From);
    shape.Add(wall.To);
    for (const CVxPoint& point : wall.Outline)
        shape.Add(point);
    if (CVxPoint first, second; wall.GetCurveControlPoints(&first, &second)) {
        shape.Add(first);
        shape.Add(second);
    }
    for (const double number : wall.JoinParams)
        shape.Add(number);
    for (const double number : wall.JoinAngles)
        shape.Add(number);
    shape.Add(wall.Thickness);
    shape.Add(double(wall.Visible));
    shape.Add(double(wall.Curved));
    shape.Add(double(wall.FillStyle));
    shape.Add(double(wall.LineStyle));
    for (const CVxWall& piece : wall.Pieces)
        AddWall(shape, piece);
}

void AddPolygon(CShapeBuilder& shape, const CVxPolygon& polygon)
{
    shape.Add(double(polygon.vertices.size()));
    for (const CVxPoint& point : polygon.vertices)
        shape.Add(point);
    for (const CVxPoint& point : polygon.controlPoints)
        shape.Add(point);
    for (const bool curved : polygon.curvedFlags)
        shape.Add(double(curved));
}

void AddArea(CVxShownFloor::Change& change, const CVxIntRect& rect)
{
    UnionIntRect(change.Area, change.Empty ? rect : change.Area, rect);
    change.Empty = false;
}

/// Adds where each of `count` things is now and each of `countBefore` was, unless it is the same in both.
/// `reach` (index, before) answers where it is drawn, if at all.
template <typename Same, typename Reach>
void AddChanged(CVxShownFloor::Change& change, size_t count, size_t countBefore, const Same& same, const Reach& reach)
{
    for (size_t i = 0; i < std::max(count, countBefore); ++i) {
        if (i < count && i < countBefore && same(i))
            continue;
        for (const bool before : {false, true}) {
            if (i >= (before ? countBefore : count))
                continue;
            if (const std::optional<CVxIntRect> rect = reach(i, before))
                AddArea(change, *rect);
        }
    }
}

} // namespace

bool CVxShownFloor::View::operator==(const View& other) const
{
    const auto numbers = [](const View& view) {
        return std::tie(view.Zoom, view.DisplayedScale, view.Margins.left, view.Margins.top, view.Margins.right,
                        view.Margins.bottom, view.Width, view.Height, view.SpaceAround.Left, view.SpaceAround.Top,
                        view.SpaceAround.Right, view.SpaceAround.Bottom, view.TexturedFloor, view.Floor);
    };
    return numbers(*this) == numbers(other);
}

CVxShownFloor::CVxShownFloor(const CVxProject& project, const CVxRoomModel& rooms, const CVxSelectionHolder& handles,
                             const CVxViewState& view)
{
    const CVxIntRect margins{view.Margins.Left, view.Margins.Top, view.Margins.Right, view.Margins.Bottom};
    m_view = {view.Zoom,
              view.DisplayedScale,
              margins,
              project.Width,
              project.Height,
              project.SpaceAround,
              rooms.HasTexturedFloor(),
              project.GetCurrentFloorIndex()};
    const CVxFloor& floor = project.GetCurrentFloor();

    m_walls.reserve(floor.Walls.Walls.size());
    for (const CVxWall& wall : floor.Walls.Walls) {
        CShapeBuilder shape(view.Zoom, margins);
        AddWall(shape, wall);
        m_walls.push_back(shape.Finish<Shape>());
    }
    m_rooms.reserve(rooms.Rooms.size());
    for (const CVxRoom& room : rooms.Rooms) {
        CShapeBuilder shape(view.Zoom, margins);
        shape.Add(double(room.IsOuter));
        for (const CVxPolygon& piece : room.FloorPolygons)
            AddPolygon(shape, piece);
        m_rooms.push_back(shape.Finish<Shape>());
        m_roomFloors.push_back(room.FloorAppear);
    }

    // A handle's symbol, the marker round a highlighted one and the stalk of a turning one.
    const int reach = CVxHandleMetrics::GetHandleSize() + CVxHandleMetrics::GetControlPointRadius() +
                      CVxHandleMetrics::GetStalkLength();
    for (size_t i = 0; i < handles.Handles.size(); ++i) {
        const CVxHandle& handle = handles.Handles[i];
        const CVxIntPoint at = handle.Position + CVxIntPoint(margins.left, margins.top);
        m_handles.push_back(
            {{double(handle.Position.x), double(handle.Position.y), double(handle.Kind), double(handle.Style),
              double(handle.Color), double(handle.Disabled), double(int(i) == handles.HighlightedHandle)},
             {at.x - reach, at.y - reach, at.x + reach, at.y + reach}});
    }
    m_parts.assign(floor.Parts.begin(), floor.Parts.end());
}

CVxShownFloor::Change CVxShownFloor::FindChange(const CVxShownFloor& before) const
{
    Change change;
    if (!(m_view == before.m_view)) {
        change.Whole = true;
        return change;
    }
    const auto addShapes = [&](const std::vector<Shape>& now, const std::vector<Shape>& was, const auto& alsoSame) {
        const auto same = [&](size_t i) { return AreBitwiseEqual(now[i].Numbers, was[i].Numbers) && alsoSame(i); };
        AddChanged(change, now.size(), was.size(), same,
                   [&](size_t i, bool before) { return std::optional<CVxIntRect>((before ? was : now)[i].Bounds); });
    };
    const auto noMore = [](size_t) { return true; };
    addShapes(m_walls, before.m_walls, noMore);
    addShapes(m_rooms, before.m_rooms, [&](size_t i) { return m_roomFloors[i] == before.m_roomFloors[i]; });
    addShapes(m_handles, before.m_handles, noMore);

    const auto samePart = [&](size_t i) {
        const CVxPart& now = m_parts[i];
        const CVxPart& was = before.m_parts[i];
        return (!now.Used && !was.Used) || now.IsIdentical(was);
    };
    AddChanged(change, m_parts.size(), before.m_parts.size(), samePart, [&](size_t i, bool wasBefore) {
        const CVxPart& part = (wasBefore ? before.m_parts : m_parts)[i];
        return part.Used ? std::optional(part.GetRedrawRect(m_view.Margins.left, m_view.Margins.top, m_view.Zoom))
                         : std::nullopt;
    });
    return change;
}
