#include "core/AppDoc.h"
#include "core/MouseInput.h"
#include "core/SelectedParts.h"
#include "foundation/system/Options.h"
#include "model/selection/HandleMetrics.h"

namespace {

/// One of the plan's two directions, so that what is done across and down is written once.
struct Axis {
    double CVxRect::*Low;
    double CVxRect::*High;
    double CVxPoint::*Coordinate;

    [[nodiscard]] double GetSize(const CVxRect& rect) const { return rect.*High - rect.*Low; }
    [[nodiscard]] double GetAt(const CVxRect& rect, double fraction) const
    {
        return rect.*Low + GetSize(rect) * fraction;
    }
    [[nodiscard]] CVxPoint MakeOffset(double distance) const
    {
        CVxPoint offset;
        offset.*Coordinate = distance;
        return offset;
    }
};

constexpr Axis kAcross{&CVxRect::left, &CVxRect::right, &CVxPoint::x};
constexpr Axis kDown{&CVxRect::top, &CVxRect::bottom, &CVxPoint::y};

struct AlignmentRule {
    EVxAlignment Alignment;
    Axis Direction;
    double Fraction; ///< Where the line that is aligned crosses a rectangle.
};

constexpr AlignmentRule kAlignmentRules[] = {
    {EVxAlignment::Left, kAcross, 0}, {EVxAlignment::HorizontalCenter, kAcross, 0.5}, {EVxAlignment::Right, kAcross, 1},
    {EVxAlignment::Top, kDown, 0},    {EVxAlignment::VerticalCenter, kDown, 0.5},     {EVxAlignment::Bottom, kDown, 1},
};

/// The room or the drawing, when the options ask to align the selection within one of them.
[[nodiscard]] std::optional<CVxRect> GetAlignmentFrame(const CVxAppDoc& doc)
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    CVxRect plan(0, 0, doc.Project.Width, doc.Project.Height);
    if (options.AlignWithRespectToRoom) {
        const int room = doc.RoomModel.FindRoomAt(doc.GetSelectionBounds().Center());
        return room == -1 ? plan : doc.RoomModel.Rooms[room].GetBounds();
    }
    if (!options.AlignWithRespectToDrawing)
        return std::nullopt;
    const CVxSpaceAround& space = doc.Project.SpaceAround;
    plan.InflateSides(space.Left, space.Top, space.Right, space.Bottom);
    return plan;
}

struct RowItem {
    CVxPart* Part;
    double Edge;
    double Size;
};

[[nodiscard]] std::vector<RowItem> MakeRow(const std::vector<CVxPart*>& parts, const Axis& axis)
{
    std::vector<RowItem> row;
    for (CVxPart* part : parts) {
        const CVxRect bounds = part->GetBoundingRect();
        row.push_back({part, bounds.*axis.Low, axis.GetSize(bounds)});
    }
    std::stable_sort(row.begin(), row.end(), [](const RowItem& a, const RowItem& b) { return a.Edge < b.Edge; });
    return row;
}

void SpreadRow(const std::vector<RowItem>& row, const Axis& axis, const std::optional<CVxRect>& frame)
{
    const double start = frame ? (*frame).*axis.Low : row.front().Edge;
    const double end = frame ? (*frame).*axis.High - row.back().Size : row.back().Edge;
    for (size_t i = 0; i < row.size(); ++i) {
        if (!IsPinned(*row[i].Part))
            MovePartBy(*row[i].Part, axis.MakeOffset(start + (end - start) * i / (row.size() - 1) - row[i].Edge));
    }
}

void CloseUpRow(const std::vector<RowItem>& row, const Axis& axis)
{
    double next = row.front().Edge;
    for (const RowItem& item : row) {
        if (!IsPinned(*item.Part)) {
            MovePartBy(*item.Part, axis.MakeOffset(next - item.Edge));
            next += item.Size;
        }
    }
}

/// Adapts `offset` along `axis` when the edge from `a` to `b` is square to it and the moved box comes close.
void SnapToEdge(const CVxRect& box, const CVxPoint& a, const CVxPoint& b, const Axis& axis, const Axis& along,
                double tolerance, CVxPoint& offset)
{
    const CVxRect moved = box + offset;
    const auto [from, to] = std::minmax(a.*along.Coordinate, b.*along.Coordinate);
    const double line = a.*axis.Coordinate;
    if (!IsNearZero(line - b.*axis.Coordinate) || moved.*along.High <= from || moved.*along.Low >= to)
        return;
    for (const double side : {box.*axis.High, box.*axis.Low}) {
        if (std::abs(side + offset.*axis.Coordinate - line) < tolerance)
            offset.*axis.Coordinate = line - side;
    }
}

/// Windows and doors go back against a wall, as after any other move of the selection.
void PutBackOnWalls(const std::vector<CVxPart*>& parts, const CVxRoomWalls& walls)
{
    for (CVxPart* part : parts) {
        part->SnapToWall(walls, part->PosX, part->PosY);
        part->InvalidateCorners();
    }
}

} // namespace

void CVxAppDoc::AlignSelection(EVxAlignment alignment)
{
    const auto rule = std::find_if(std::begin(kAlignmentRules), std::end(kAlignmentRules),
                                   [alignment](const AlignmentRule& row) { return row.Alignment == alignment; });
    if (rule == std::end(kAlignmentRules) || !GetCurrentPart())
        return;

    const Axis& axis = rule->Direction;
    const double line = axis.GetAt(GetAlignmentFrame(*this).value_or(GetSelectionBounds()), rule->Fraction);
    SetModified();
    const std::vector<CVxPart*> parts = GetSelectedParts(GetFloor().Parts);
    for (CVxPart* part : parts) {
        if (!IsPinned(*part))
            MovePartBy(*part, axis.MakeOffset(line - axis.GetAt(part->GetBoundingRect(), rule->Fraction)));
    }
    PutBackOnWalls(parts, GetFloor().Walls);
    OnSelectionMoved();
}

void CVxAppDoc::DistributeSelection(EVxDistribution distribution)
{
    const bool across =
        distribution == EVxDistribution::Horizontally || distribution == EVxDistribution::SnapHorizontally;
    const Axis& axis = across ? kAcross : kDown;
    const std::vector<RowItem> row = MakeRow(GetSelectedParts(GetFloor().Parts), axis);
    if (!GetCurrentPart() || row.size() < 2)
        return;

    SetModified();
    if (distribution == EVxDistribution::Horizontally || distribution == EVxDistribution::Vertically)
        SpreadRow(row, axis, GetAlignmentFrame(*this));
    else
        CloseUpRow(row, axis);
    PutBackOnWalls(GetSelectedParts(GetFloor().Parts), GetFloor().Walls);
    OnSelectionMoved();
}

void CVxAppDoc::SnapOffsetToRoomWalls(double& dx, double& dy) const
{
    const CVxPart* dragged = GetFloor().GetUsedPart(Gesture.DraggedIndex);
    if (!dragged || !GetCurrentPart())
        return;
    const CVxRect box = GetSelectedCount() == 1 ? dragged->GetBoundingRect() : GetSelectionBounds();
    const int room = RoomModel.FindRoomAt(box.Center());
    if (room == -1)
        return;

    const int tolerancePixels = CVxHandleMetrics::GetWallSnapDistance() / 3;
    const double tolerance = tolerancePixels / View.Zoom;
    const CVxPolygon& outline = RoomModel.Rooms[room].Outline;
    CVxPoint offset(dx, dy);
    for (int edge = 0; edge < outline.GetVertexCount(); ++edge) {
        if (outline.IsEdgeCurved(edge, false))
            continue;
        const CVxPoint& a = outline.vertices[edge];
        const CVxPoint& b = outline.vertices[(edge + 1) % outline.GetVertexCount()];
        SnapToEdge(box, a, b, kAcross, kDown, tolerance, offset);
        SnapToEdge(box, a, b, kDown, kAcross, tolerance, offset);
    }
    dx = offset.x;
    dy = offset.y;
}
