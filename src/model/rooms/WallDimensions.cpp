#include "model/rooms/WallDimensions.h"

#include "model/floor/Floor.h"
#include "model/rooms/RoomModel.h"
#include "model/walls/WallPoints.h"

#include <algorithm>

namespace {

constexpr double kLineWidthInPixels = 25;
constexpr int kDarkLuminance = 60;

int AppendBoundPart(CVxFloor& floor, EVxPartType type, const CVxString& caption, int wallIndex, int tag)
{
    int slot = 0;
    CVxPart& part = floor.NewPart(&slot, true);
    part.Used = true;
    part.Type = type;
    part.Caption = caption;
    part.LineColor = kColorBlack;
    part.WallIndex = wallIndex;
    part.AppTag = tag;
    for (int layer = 0; layer < floor.Layers.GetCount(); ++layer) {
        if (floor.Layers.IsVisible(layer))
            part.Layer = layer;
    }
    return slot;
}

[[nodiscard]] CVxPoint PositionOf(const CVxPart& part)
{
    return {part.PosX, part.PosY};
}

void MoveLine(CVxPart& line, const CVxPoint& position, const CVxRoomModel& rooms)
{
    line.PosX = position.x;
    line.PosY = position.y;
    line.InvalidateCorners();
    SetDimensionColorsByRoom(line, rooms);
}

/// How far to the right of the wall's line a dimension line starts; it extends to the left from there.
[[nodiscard]] double LineOffset(const CVxWall& wall, double width, bool nearSide)
{
    const double gap = width / 4;
    switch (wall.Alignment) {
    case EVxWallAlignment::Left:
        return nearSide ? width + gap : -wall.Thickness - gap;
    case EVxWallAlignment::Centre:
        return width + wall.Thickness / 2;
    case EVxWallAlignment::Right:
        return nearSide ? -gap : wall.Thickness + width + gap;
    case EVxWallAlignment::Custom:
        break;
    }
    return 0;
}

/// Where the wall's openings start and end along a line that begins `skipped` after the wall, and the line's end.
[[nodiscard]] std::vector<double> FindCuts(const CVxFloor& floor, int wallIndex, double skipped, double length)
{
    std::vector<double> cuts{length};
    for (const CVxRect& opening : GetOpeningsOfWall(floor, wallIndex)) {
        for (const double cut : {opening.left, opening.right})
            cuts.push_back(std::clamp(cut - skipped, 0.0, length));
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

/// Fills the row of the overall line in `slot` with one line from each cut to the next.
void CreatePartialLines(CVxFloor& floor, const CVxRoomModel& rooms, int slot, double skipped, double scale)
{
    const CVxPart overall = floor.Parts[slot];
    const CVxPoint start = PositionOf(overall);
    const CVxPoint end = RoundedToProject(start + CVxPoint(0, overall.Height).Rotated(overall.Rotation));

    double previous = 0;
    for (const double cut : FindCuts(floor, overall.WallIndex, skipped, overall.Height)) {
        if (IsNearZero(cut - previous))
            continue;
        const int index = CreateWallDimensionLine(floor, kLengthCaption, overall.WallIndex, overall.AppTag, scale);
        CVxPart& line = floor.Parts[index];
        const CVxPoint size = RoundedToProject({line.Width, cut - previous});
        line.Width = size.x;
        line.Height = size.y;
        line.Rotation = overall.Rotation;
        MoveLine(line, RoundedToProject(LerpPoint(start, end, previous / overall.Height)), rooms);
        previous = cut;
    }
}

} // namespace

int CreateWallDimensionLine(CVxFloor& floor, const CVxString& caption, int wallIndex, int tag, double scale)
{
    const int slot = AppendBoundPart(floor, EVxPartType::MeasLine, caption, wallIndex, tag);
    floor.Parts[slot].Width = kLineWidthInPixels / scale;
    return slot;
}

int CreateWallAngle(CVxFloor& floor, const CVxString& caption, int wallIndex, int tag)
{
    const int slot = AppendBoundPart(floor, EVxPartType::Angle, caption, wallIndex, tag);
    floor.Parts[slot].SubType = 1;
    return slot;
}

void PlaceWallDimensionLine(CVxPart& part, const CVxFloor& floor, const CVxRoomModel& rooms, bool nearSide,
                            bool alongRoom)
{
    if (!floor.Walls.HasWall(part.WallIndex))
        return;

    const CVxWall& wall = floor.Walls.Walls[part.WallIndex];
    CVxPoint start;
    CVxPoint end;
    const bool onRoomFace = alongRoom && rooms.GetWallInnerSegment(part.WallIndex, wall.From, start, end);
    part.Height = onRoomFace ? start.DistanceTo(end) : wall.Length;
    part.Rotation = NormalizeAngle(wall.Angle - 90);
    MoveLine(part, (onRoomFace ? start : wall.From) + RightNormal(wall.Angle) * LineOffset(wall, part.Width, nearSide),
             rooms);
}

void PlaceWallAngle(CVxPart& part, const CVxFloor& floor, const CVxRoomModel& rooms)
{
    if (!floor.Walls.HasWall(part.WallIndex))
        return;

    const CVxWall& wall = floor.Walls.Walls[part.WallIndex];
    part.SetAngleFromPoints(wall.From, {wall.To.x, wall.From.y}, wall.To, EVxAngleArm::None, false);
    part.InvalidateCorners();
    part.Used = ClampToInt(std::abs(part.Angle)) % 90 != 0;
    SetDimensionColorsByRoom(part, rooms);
}

void UpdateWallDimensionLines(CVxFloor& floor, const CVxRoomModel& rooms, bool nearSide, bool alongRoom)
{
    for (CVxPart& part : floor.Parts) {
        if (part.Used && part.Type == EVxPartType::MeasLine)
            PlaceWallDimensionLine(part, floor, rooms, nearSide, alongRoom);
        else if (part.Used && part.Type == EVxPartType::Angle)
            PlaceWallAngle(part, floor, rooms);
    }
}

uint32_t SetDimensionColorsByRoom(CVxPart& part, const CVxRoomModel& rooms)
{
    const CVxCorners corners = part.ComputeCorners();
    const CVxPoint centre = (corners[0] + corners[2]) / 2;
    const auto room = std::find_if(rooms.Rooms.begin(), rooms.Rooms.end(),
                                   [&centre](const CVxRoom& candidate) { return candidate.ContainsPoint(centre); });
    const bool onDarkFloor =
        room != rooms.Rooms.end() && ColorLuminance(room->FloorAppear.Main.Color) <= kDarkLuminance;
    part.LineColor = part.TextColor = onDarkFloor ? kColorWhite : kColorBlack;
    return part.LineColor;
}

void CreateWallDimension(CVxFloor& floor, const CVxRoomModel& rooms, int wallIndex, double scale, bool withOpenings)
{
    if (!floor.Walls.HasWall(wallIndex))
        return;

    const int slot = CreateWallDimensionLine(floor, kLengthCaption, wallIndex, PartTag::kWallDimension, scale);
    PlaceWallDimensionLine(floor.Parts[slot], floor, rooms, false, true);
    if (!withOpenings)
        return;
    const CVxPoint start = RoundedToProject(PositionOf(floor.Parts[slot]));
    MoveLine(floor.Parts[slot], start, rooms);

    const CVxWall& wall = floor.Walls.Walls[wallIndex];
    CVxPoint faceStart;
    CVxPoint faceEnd;
    double skipped = 0;
    if (rooms.GetWallInnerSegment(wallIndex, wall.From, faceStart, faceEnd))
        skipped = std::min(faceStart.DistanceTo(wall.Corners[CVxWall::kCornerRightFrom]),
                           faceStart.DistanceTo(wall.Corners[CVxWall::kCornerLeftFrom]));
    else
        faceStart = wall.From;
    CreatePartialLines(floor, rooms, slot, skipped, scale);

    // A line that starts on the face itself has no side to go by, and extends to the left.
    CVxPart& overall = floor.Parts[slot];
    const bool onFace = LineOffset(wall, overall.Width, false) == 0 || start == faceStart;
    const CVxPoint outwards = onFace ? RightNormal(wall.Angle).Opposite() : (start - faceStart).Normalized();
    MoveLine(overall, start + outwards * overall.Width, rooms);
}

std::vector<CVxRect> GetOpeningsOfWall(const CVxFloor& floor, int wallIndex)
{
    std::vector<CVxRect> openings;
    for (const CVxPart& part : floor.Parts) {
        if (part.Used && part.SnapsToWall && part.GetWallPosition() == wallIndex && part.Type != EVxPartType::MeasLine)
            openings.push_back(part.GetWallOpening(floor.Walls, wallIndex, false));
    }
    return openings;
}

int FindPartByCaption(const CVxFloor& floor, const CVxString& caption)
{
    const auto found = std::find_if(floor.Parts.begin(), floor.Parts.end(),
                                    [&caption](const CVxPart& part) { return part.Caption == caption; });
    return found == floor.Parts.end() ? -1 : static_cast<int>(found - floor.Parts.begin());
}
