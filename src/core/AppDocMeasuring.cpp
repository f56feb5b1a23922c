#include "core/AppDoc.h"
#include "core/SelectedParts.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "model/rooms/WallDimensions.h"
#include "model/selection/HandleMetrics.h"

namespace {

/// Along an axis the line ends level with the cursor; on a diagonal it keeps its length.
[[nodiscard]] CVxPoint SnapToEighthTurn(const CVxPoint& start, const CVxPoint& end)
{
    constexpr int kEighthTurn = 45;
    constexpr int kRoundingDegrees = 22; ///< Up to 23 degrees past an eighth stay with it, as in every mode.
    const CVxPoint line = end - start;
    const int eighths = ClampToInt((line.GetAngle() + kRoundingDegrees) / kEighthTurn);
    const CVxPoint direction = CVxPoint(0, -1).Rotated(eighths * kEighthTurn);
    const double length = eighths % 2 == 0 ? line.Dot(direction) : line.Length();
    return CVxPoint((start + direction * length).GetIntPoint());
}

[[nodiscard]] CVxPoint SnapToNearAxis(const CVxPoint& start, const CVxPoint& end)
{
    const auto snap = [](double from, double to) {
        return std::abs(to - from) < CVxHandleMetrics::GetDragStartDistance() ? from : to;
    };
    return {snap(start.x, end.x), snap(start.y, end.y)};
}

[[nodiscard]] CVxString GetMeasurementText(double length, EVxUnit unit)
{
    return Localize("Messages", 42, "Measurement") + ": " +
           FormatLength(RoundToHundredths(length), EVxLengthStyle::FeetAndInchesCompact, false, unit) +
           GetUnitShortName(unit) + " -- " + Localize("Messages", 93, "Use Shift to draw horizontal or vertical line.");
}

/// Where the rooms along the straight side that a wall belongs to begin and end, as distances from its start.
[[nodiscard]] std::array<double, 2> GetInnerSpan(const CVxRoomWalls& walls, const CVxRoomModel& rooms, int wallIndex)
{
    const CVxWall& wall = walls.Walls[wallIndex];
    const auto getFraction = [&wall](const CVxPoint& point) {
        double fraction = 0;
        ProjectPointOnLine(wall.From, wall.To, point.x, point.y, &fraction);
        return fraction;
    };

    double low = 1;
    double high = 0;
    for (int index = 0; index < walls.WallCount(); ++index) {
        const CVxWall& other = walls.Walls[index];
        if (index != wallIndex && (other.RoomNumber != wall.RoomNumber || wall.RoomNumber == 0))
            continue;
        CVxPoint first;
        CVxPoint second;
        const bool alongRoom = rooms.GetWallInnerSegment(index, other.From, first, second);
        low = std::min(low, getFraction(alongRoom ? first : other.From));
        high = std::max(high, getFraction(alongRoom ? second : other.To));
    }
    return {low * wall.Length, high * wall.Length};
}

/// The ends of a wall's inner span and of all its openings, in ascending order.
[[nodiscard]] std::vector<double> FindStops(const CVxFloor& floor, const CVxRoomModel& rooms, int wallIndex)
{
    const std::array<double, 2> span = GetInnerSpan(floor.Walls, rooms, wallIndex);
    std::vector<double> stops(span.begin(), span.end());
    for (const CVxRect& opening : GetOpeningsOfWall(floor, wallIndex))
        stops.insert(stops.end(), {opening.left, opening.right});
    std::sort(stops.begin(), stops.end());
    return stops;
}

void PlaceDistanceLine(CVxAppDoc& doc, CVxPart& line, int wallIndex, double from, double to)
{
    line.WallIndex = wallIndex;
    PlaceWallDimensionLine(line, doc.GetFloor(), doc.RoomModel, true, false);
    line.Height = to - from;
    MovePartBy(line, CVxPoint(0, from).Rotated(line.Rotation));
    doc.Project.RoundCoords(line.PosX, line.PosY, EVxRoundKind::Position);
    doc.Project.RoundCoords(line.Width, line.Height, EVxRoundKind::Size);
}

/// The slots of the two distance lines, which are made anew unless both are there.
std::vector<int> GetDistanceLines(CVxAppDoc& doc, int wallIndex)
{
    CVxFloor& floor = doc.GetFloor();
    std::vector<int> lines;
    if (doc.Gesture.DistanceLinesShown) {
        for (const CVxPart& part : floor.Parts) {
            if (part.Used && part.Type == EVxPartType::MeasLine && (part.AppTag & PartTag::kDistanceLine))
                lines.push_back(floor.Parts.IndexOf(&part));
        }
    }
    while (lines.size() < 2) {
        lines.push_back(
            CreateWallDimensionLine(floor, kLengthCaption, wallIndex, PartTag::kDistanceLine, doc.Project.BaseZoom));
        PlaceDistanceLine(doc, floor.Parts[lines.back()], wallIndex, 0, 0);
    }
    doc.Gesture.DistanceLinesShown = true;
    return lines;
}

} // namespace

void CVxAppDoc::UpdateMeasurement(EVxModifiers modifiers, int x, int y)
{
    IVxAppHelperCallback& helper = GetAppHelper();
    const CVxPoint start = Gesture.MouseDown;
    const CVxPoint cursor(x, y);
    const CVxPoint end =
        modifiers.testFlag(EVxModifier::Shift) ? SnapToEighthTurn(start, cursor) : SnapToNearAxis(start, cursor);
    const CVxPoint previousEnd = std::exchange(Gesture.DragAnchor, end);

    if (helper.DrawTrackingLine(start, previousEnd)) {
        helper.DrawTrackingLine(start, end);
    } else {
        View.Overlay = {EVxOverlayKind::Line, View.CanvasToPlan(start), View.CanvasToPlan(end)};
        CVxRect swept(start, start);
        swept.UnionPoint(swept, previousEnd);
        swept.UnionPoint(swept, end);
        const CVxIntRect dirty = swept.GetIntRect();
        helper.RepaintPlan(&dirty);
    }

    Gesture.MeasuredLength = start.DistanceTo(end) / View.Zoom;
    helper.SetStatusText(GetMeasurementText(Gesture.MeasuredLength, Project.Unit));
}

void CVxAppDoc::UpdateWallDistanceLines(CVxIntRect* dirty)
{
    CVxFloor& floor = GetFloor();
    const CVxPart* dragged = GetDraggedPart();
    if (GetSelectedCount() != 1 || !dragged || !dragged->SnapsToWall)
        return;
    const int wallIndex = dragged->GetWallPosition();
    if (!floor.Walls.HasWall(wallIndex))
        return;
    const CVxRect opening = dragged->GetWallOpening(floor.Walls, wallIndex, false);
    if (opening.IsEmpty())
        return;

    const std::vector<int> lines = GetDistanceLines(*this, wallIndex);
    const auto showGap = [&](int slot, double from, double to) {
        CVxPart& line = floor.Parts[slot];
        GetPartScreenRect(dirty, &line, false);
        PlaceDistanceLine(*this, line, wallIndex, from, to);
        GetPartScreenRect(dirty, &line, false);
    };

    const std::vector<double> stops = FindStops(floor, RoomModel, wallIndex);
    const auto start = std::lower_bound(stops.begin(), stops.end(), opening.left);
    if (start != stops.begin() && start != stops.end())
        showGap(lines[0], start[-1], start[0]);
    else
        showGap(lines[0], 0, 0);
    const auto end = std::lower_bound(start, stops.end(), opening.right);
    if (stops.end() - end > 1)
        showGap(lines[1], end[0], end[1]);
}
