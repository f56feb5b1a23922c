#include "draw/RoomDrawings.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/graphics/ShapeDrawing.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"

#include <algorithm>

namespace {

constexpr uint32_t kPointerOutlineColor = 0x404040;
constexpr int kDarkLuminance = 100;
constexpr double kPointerStep = 5;
constexpr int kDotRadius = 4;

/// The middle of a wall side, and one step from there into the room.
struct SideMark {
    CVxPoint middle;
    CVxPoint inward;
};

[[nodiscard]] std::optional<SideMark> FindSideMark(const CVxRoom& room, int side,
                                                   const std::vector<CVxIntPoint>& outline)
{
    const std::vector<int>& sides = room.RunNumbers;
    const auto first = std::find(sides.begin(), sides.end(), side);
    if (side == -1 || first == sides.end() || outline.size() != sides.size())
        return std::nullopt;

    const CVxPoint start(outline[first - sides.begin()]);
    const CVxPoint end(outline[(std::find(sides.rbegin(), sides.rend(), side).base() - sides.begin()) % sides.size()]);
    if (start == end)
        return std::nullopt;
    const CVxPoint normal = CVxPoint(start.y - end.y, end.x - start.x).Normalized();
    return SideMark{(start + end) / 2, normal * (room.IsOuter ? -kPointerStep : kPointerStep)};
}

/// In red with a dark rim, which shows on any floor.
template <typename Draw>
void DrawPointer(CVxDC& dc, Draw draw)
{
    const CVxBrushScope brush(dc, kRoomHighlightColor);
    for (const auto& [width, color] : {std::pair(3, kPointerOutlineColor), std::pair(2, kRoomHighlightColor)}) {
        const CVxPenScope pen(dc, EVxPenStyle::Solid, width, color);
        draw();
    }
}

void DrawArrow(CVxDC& dc, const SideMark& mark)
{
    const auto at = [&](double along, double across) {
        return (mark.middle + mark.inward * along + CVxPoint(-mark.inward.y, mark.inward.x) * across).GetIntPoint();
    };
    const CVxIntPoint head[] = {at(0, 0), at(2, 1), at(1, 0), at(2, -1)};
    DrawPointer(dc, [&] {
        dc.DrawLinePt(at(6, 0), head[0]);
        dc.Polygon(head, std::size(head));
    });
}

void DrawDot(CVxDC& dc, const SideMark& mark)
{
    const CVxIntPoint centre = (mark.middle + mark.inward).GetIntPoint();
    CVxIntRect dot(centre.x, centre.y, centre.x, centre.y);
    InflateIntRect(dot, kDotRadius, kDotRadius);
    DrawPointer(dc, [&] { dc.Ellipse(dot.left, dot.top, dot.right, dot.bottom); });
}

/// The largest box about the centroid that stays within the bounds of the floor.
[[nodiscard]] CVxRect GetLabelBox(const CVxRoom& room)
{
    CVxRect bounds;
    const CVxPoint centre = room.GetCentroid(&bounds);
    const CVxPoint half(std::min(std::abs(centre.x - bounds.left), std::abs(bounds.right - centre.x)),
                        std::min(std::abs(centre.y - bounds.top), std::abs(bounds.bottom - centre.y)));
    return {centre - half, centre + half};
}

void DrawRoomLabel(CVxDC& dc, const CVxRoom& room, int number, const CVxRect& box, double lengthFactor,
                   EVxUnit areaUnit)
{
    constexpr EVxTextFlags kLabelFlags = EVxTextFlag::HCenter | EVxTextFlag::VCenter | EVxTextFlag::EndEllipsis;
    bool insideOut = false;
    const double area = room.Outline.GetArea(&insideOut);
    if (insideOut || room.Outline.GetVertexCount() < 3)
        return;

    const CVxString areaText = FormatArea(area * lengthFactor * lengthFactor, areaUnit);
    const QSize needed = dc.GetTextExtent(areaText);
    if (box.Width() <= needed.width() || box.Height() <= 2 * needed.height())
        return;

    const CVxString name =
        room.Name.IsEmpty() ? Localize("RoomMngDlg", 9, "Room") + " " + CVxString(number) : room.Name;
    const bool dark = ColorLuminance(room.FloorAppear.Main.Color) <= kDarkLuminance;
    CVxIntRect rect = box.GetIntRect();
    dc.DrawText(name + "\r\n" + areaText, rect, kLabelFlags, dark ? kColorWhite : kColorBlack);
}

void DrawFloor(CVxDC& dc, const CVxFloor& floor, const CVxRoomModel& rooms, int originX, int originY, double zoom)
{
    {
        // A pen would also trace the seam that joins a floor opening to the edge of its room.
        const CVxPenScope noPen(dc, EVxPenStyle::None, 0, floor.WallsColor);
        rooms.Draw(dc, originX, originY, zoom, EVxDrawFlag::Textures);
    }
    const CVxPenScope pen(dc, floor.WallsColor);
    {
        const CVxBrushScope noFill(dc, EVxBrushStyle::None);
        for (const CVxRoom& room : rooms.Rooms)
            DrawPlanPolygon(dc, room.Outline, zoom, originX, originY, false);
        for (const CVxPolygon& opening : floor.Walls.GetHoleOutlines())
            DrawPlanPolygon(dc, opening, zoom, originX, originY, false);
    }
    const CVxBrushScope brush(dc, floor.WallsColor);
    for (const CVxWall& wall : floor.Walls.Walls)
        wall.Draw(dc, floor.WallsColor, floor.WallsContour, kOpaque, originX, originY, zoom);
}

void DrawHighlightedOutline(CVxDC& dc, const CVxDevicePolygon& outline)
{
    const CVxPenScope pen(dc, kRoomHighlightColor);
    const CVxBrushScope noFill(dc, EVxBrushStyle::None);
    DrawCurvedPolygon(dc, outline.Points, outline.CurvedFlags, outline.ControlPoints, false);
}

} // namespace

const CVxRoom* FindRoomRecord(const CVxRoomModel& rooms, int index)
{
    const auto position = static_cast<size_t>(index);
    if (index < 0 || position >= rooms.Rooms.size() + rooms.Outlines.size())
        return nullptr;
    return position < rooms.Rooms.size() ? &rooms.Rooms[position] : &rooms.Outlines[position - rooms.Rooms.size()];
}

void DrawRoomsPlan(CVxDC& dc, const CVxProject& project, const CVxRoomModel& rooms, int chosenRecord, int chosenSide,
                   EVxUnit areaUnit, int originX, int originY, double zoom, int markedRecord, int markedSide)
{
    DrawFloor(dc, project.GetCurrentFloor(), rooms, originX, originY, zoom);

    const CVxFontScope font(dc, project.CaptionFont);
    int number = 0;
    for (const CVxRoom& room : rooms.Rooms) {
        DrawRoomLabel(dc, room, ++number, GetLabelBox(room) * zoom + CVxPoint(originX, originY),
                      ConvertUnits(1, project.Unit, areaUnit), areaUnit);
    }

    if (const CVxRoom* room = FindRoomRecord(rooms, chosenRecord)) {
        const CVxDevicePolygon outline = room->GetPolygonPoints(originX, originY, zoom, EVxRoomPolygon::Outline);
        DrawHighlightedOutline(dc, outline);
        if (const auto mark = FindSideMark(*room, chosenSide, outline.Points))
            DrawArrow(dc, *mark);
    }
    if (const CVxRoom* room = FindRoomRecord(rooms, markedRecord)) {
        const CVxDevicePolygon outline = room->GetPolygonPoints(originX, originY, zoom, EVxRoomPolygon::Outline);
        if (const auto mark = FindSideMark(*room, markedSide, outline.Points))
            DrawDot(dc, *mark);
    }
}
