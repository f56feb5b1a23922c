#include "editors/walls/WallEditor.h"

#include "core/AppDoc.h"
#include "editors/walls/WallMoves.h"
#include "editors/walls/WallSnapping.h"
#include "foundation/text/Localize.h"

namespace {

using Tool = EVxWallTool;

struct DrawingTool {
    Tool Waiting;
    Tool Drawing;
};

constexpr DrawingTool kDrawingTools[] = {
    {Tool::NewWall, Tool::DrawWall},
    {Tool::NewWallPolygon, Tool::DrawWallPolygon},
    {Tool::NewOpening, Tool::DrawOpening},
    {Tool::NewEllipticalOpening, Tool::DrawEllipticalOpening},
    {Tool::NewPolygonalOpening, Tool::DrawPolygonalOpening},
};

const DrawingTool* FindDrawingTool(Tool DrawingTool::*state, Tool tool)
{
    const auto found = std::find_if(std::begin(kDrawingTools), std::end(kDrawingTools),
                                    [&](const DrawingTool& candidate) { return candidate.*state == tool; });
    return found == std::end(kDrawingTools) ? nullptr : found;
}

[[nodiscard]] CVxString GetFinishHint()
{
    return Localize("Messages", 96, "Use Esc or double click to finish the polygon.") + " ";
}

void MarkSnappedPoint(const CVxPoint& point)
{
    constexpr uint32_t kSnapMarkerColor = 0x80FF80;
    const CVxPoint canvas = CVxAppDoc::GetInstance().View.PlanToCanvas(point);
    GetAppHelper().DrawSnapMarker(ClampToInt(canvas.x), ClampToInt(canvas.y), kSnapMarkerColor);
}

void SetRubberBand(const CVxOverlay& band)
{
    CVxAppDoc::GetInstance().View.Overlay = band;
}

/// A wall that continues another in a straight line takes its thickness and alignment. True when there is one.
bool AdoptNeighbourWallStyle(CVxWall& wall, const CVxRoomWalls& walls, const CVxRoomModel& rooms)
{
    for (const CVxPoint& end : {wall.From, wall.To}) {
        const CVxWallVertex* vertex = rooms.FindVertexAt(end.x, end.y);
        if (!vertex)
            continue;
        for (const CVxWallEdge* edge : vertex->Edges) {
            if (edge->Angle != wall.Angle)
                continue;
            const CVxWall& neighbour = walls.Walls[edge->WallIndex];
            wall.Thickness = neighbour.Thickness;
            wall.Alignment = neighbour.Alignment;
            wall.AlignOffset = neighbour.AlignOffset;
            wall.Normalize();
            return true;
        }
    }
    return false;
}

[[nodiscard]] CVxWallHole MakeOpening(EVxPartType kind, const CVxPoint& corner, const CVxPoint& opposite)
{
    CVxRect rect(corner, opposite);
    rect.Normalize();
    CVxWallHole hole;
    hole.Kind = kind;
    hole.Position = rect.TopLeft();
    hole.Width = rect.Width();
    hole.Length = rect.Height();
    return hole;
}

} // namespace

bool CVxWallEditor::IsWaitingForFirstPoint() const
{
    return FindDrawingTool(&DrawingTool::Waiting, m_tool);
}

bool CVxWallEditor::IsDrawing() const
{
    return FindDrawingTool(&DrawingTool::Drawing, m_tool);
}

std::optional<CVxPoint> CVxWallEditor::SnapToHandle(const CVxPoint& point)
{
    const CVxHandle* handle = FindHandleAt(point);
    if (!handle || handle->GetCursor() != EVxCursor::Move)
        return {};
    const CVxWallVertex* vertex = GetVertex(FindHandleElementAt(point));
    return vertex ? vertex->Point : CVxPoint(handle->Position) / GetZoom();
}

std::optional<CVxPoint> CVxWallEditor::SnapDrawingPoint(const CVxPoint& point)
{
    if (const std::optional<CVxPoint> handle = SnapToHandle(point))
        return handle;
    const std::optional<CVxWallSpot> spot = SnapPointToWall(GetWalls(), point, GetZoom());
    return spot ? std::optional(spot->Point) : std::nullopt;
}

void CVxWallEditor::BeginDrawing(const CVxPoint& point)
{
    m_anchor = m_pressPoint = SnapDrawingPoint(point).value_or(point);
    m_tool = FindDrawingTool(&DrawingTool::Waiting, m_tool)->Drawing;
    m_polygonStarted = m_tool == Tool::DrawWallPolygon;
    if (m_tool != Tool::DrawPolygonalOpening)
        return;
    m_openingPolygon = CVxPolygon({RoundPosition(m_anchor), RoundPosition(m_anchor)});
    RefreshView();
    GetAppHelper().SetStatusText(GetFinishHint() + Localize("Messages", 128, "Right click to remove last point.") +
                                 " " + Localize("Messages", 94, "Use Shift to rotate the object in 45deg multiples."));
}

void CVxWallEditor::HoverBeforeDrawing(const CVxPoint& pointer)
{
    const std::optional<CVxWallSpot> spot = SnapPointToWall(GetWalls(), pointer, GetZoom());
    if (spot && !SnapToHandle(pointer))
        m_aids.ShowWallPositionDimensions(*m_project, *m_rooms, spot->Wall, spot->Point);
    else
        RemoveTemporaryParts(false);
    GetAppHelper().RepaintPlan();
    if (const std::optional<CVxPoint> snapped = SnapDrawingPoint(pointer))
        MarkSnappedPoint(*snapped);
}

void CVxWallEditor::TrackNewWall(const CVxPoint& pointer, EVxModifiers modifiers)
{
    const double zoom = GetZoom();
    CVxPoint end = pointer;
    CVxSnappedAxes kept{true, true};
    if (const std::optional<CVxPoint> handle = SnapToHandle(pointer)) {
        end = *handle;
    } else if (const std::optional<CVxWallSpot> spot = SnapPointToWall(GetWalls(), pointer, zoom)) {
        end = spot->Point;
        kept = {!IsNearZero(end.x - pointer.x), !IsNearZero(end.y - pointer.y)};
    } else {
        kept = SnapPointToVertices(*m_rooms, end, zoom);
    }

    const CVxPoint aligned = AlignWithPoint(end, m_anchor, GetPlanSnapDistance(zoom));
    m_pressPoint = modifiers.testFlag(EVxModifier::Shift)
                       ? ConstrainWallEnd(end, m_anchor, kept)
                       : CVxPoint(kept.X ? end.x : aligned.x, kept.Y ? end.y : aligned.y);

    constexpr double kOnWallPixels = 0.001;
    const std::optional<CVxWallSpot> base = FindNearestWallCentreLine(GetWalls(), m_anchor);
    const bool startsOnWall = base && base->Point.DistanceTo(m_anchor) * zoom <= kOnWallPixels;
    const CVxPoint from = RoundPosition(m_anchor);
    const CVxPoint to = RoundPosition(m_pressPoint);
    m_aids.ShowExtent(*m_project, from, to);
    m_aids.AddAngle(GetFloor(), from, to, startsOnWall ? base->Wall : -1);
    SetRubberBand({EVxOverlayKind::Line, from, to});
    RefreshView();
    GetAppHelper().SetStatusText((m_tool == Tool::DrawWallPolygon ? GetFinishHint() : CVxString()) +
                                 Localize("Messages", 93, "Use Shift to draw horizontal or vertical line."));
}

void CVxWallEditor::TrackOpeningRectangle(const CVxPoint& pointer)
{
    const std::optional<CVxPoint> snapped = SnapDrawingPoint(pointer);
    m_pressPoint = snapped.value_or(pointer);
    const CVxPoint from = RoundPosition(m_anchor);
    const CVxPoint to = RoundPosition(m_pressPoint);
    m_aids.ShowExtent(*m_project, from, to);
    SetRubberBand({m_tool == Tool::DrawOpening ? EVxOverlayKind::Rectangle : EVxOverlayKind::Ellipse, from, to});
    RefreshView();
    if (snapped)
        MarkSnappedPoint(*snapped);
}

void CVxWallEditor::TrackOpeningPolygon(const CVxPoint& pointer, EVxModifiers modifiers)
{
    std::vector<CVxPoint>& points = m_openingPolygon.vertices;
    const CVxPoint& previous = points[points.size() - 2];
    const double distance = GetPlanSnapDistance(GetZoom());
    const CVxPoint point = AlignWithPoint(AlignWithPoint(pointer, points.front(), distance), previous, distance);
    points.back() =
        RoundPosition(modifiers.testFlag(EVxModifier::Shift) ? ConstrainPolygonPoint(point, previous) : point);
    RefreshView();
}

void CVxWallEditor::PressInOpeningPolygon(EVxMouseButton button, const CVxPoint& pointer)
{
    std::vector<CVxPoint>& points = m_openingPolygon.vertices;
    const CVxPoint point = RoundPosition(SnapDrawingPoint(pointer).value_or(pointer));
    if (button == EVxMouseButton::Left) {
        points.push_back(point);
    } else if (button == EVxMouseButton::Right && points.size() > 2) {
        points.pop_back();
        points.back() = point;
    } else {
        return;
    }
    GetAppHelper().RepaintPlan();
}

CVxWallEditor::DrawnEnd CVxWallEditor::ResolveEnd(const CVxPoint& point)
{
    const CVxWallVertex* vertex = GetVertex(FindHandleElementAt(point));
    const std::optional<CVxWallSpot> spot = SnapPointToWall(GetWalls(), vertex ? vertex->Point : point, GetZoom());
    if (!spot)
        return {RoundPosition(point), GetFloor().WallZHeight, false};
    const CVxWall& wall = GetWalls().Walls[spot->Wall];
    const double height = wall.HeightFrom + (wall.HeightTo - wall.HeightFrom) * spot->Position;
    return vertex ? DrawnEnd{vertex->Point, height, false} : DrawnEnd{RoundPosition(spot->Point), height, true};
}

void CVxWallEditor::FinishSegment(bool last)
{
    RemoveTemporaryParts(false);
    SetRubberBand({});
    const DrawnEnd start = ResolveEnd(m_anchor);
    const DrawnEnd end = ResolveEnd(m_pressPoint);
    const bool firstClick = std::exchange(m_polygonStarted, false);
    const bool hasLength = start.Point != end.Point;
    if (m_tool == Tool::DrawOpening || m_tool == Tool::DrawEllipticalOpening) {
        AddOpening(MakeOpening(m_tool == Tool::DrawOpening ? EVxPartType::Rectangle : EVxPartType::Ellipse, start.Point,
                               end.Point));
    } else if (hasLength) {
        AddWall(start, end);
    }

    if (m_tool == Tool::DrawWallPolygon && !last && (hasLength || firstClick)) {
        m_anchor = m_pressPoint = end.Point;
        return;
    }
    m_polygonEnded = m_tool == Tool::DrawWallPolygon;
    ReturnToSelectionTool();
}

void CVxWallEditor::AddWall(const DrawnEnd& start, const DrawnEnd& end)
{
    const CVxRect bounds = m_project->GetWallsBounds();
    CVxRoomWalls& walls = GetWalls();
    SetModified(true);

    CVxWall wall;
    wall.Set(start.Point.x, start.Point.y, end.Point.x, end.Point.y, m_newWallAlignment, GetFloor().WallThickness,
             start.Height, end.Height);
    if (AdoptNeighbourWallStyle(wall, walls, *m_rooms))
        m_newWallAlignment = wall.Alignment;
    if (walls.WallCount() > 0)
        wall.FillStyle = walls.GetMostCommonFillStyle();
    wall.Normalize();

    // Each wall is looked up only now, since the first split may have cut the one under the second end.
    for (const DrawnEnd& joint : {start, end}) {
        if (const auto spot = joint.SplitsWall ? FindNearestWallCentreLine(walls, joint.Point) : std::nullopt)
            SplitWallAt(walls, spot->Wall, spot->Position, joint.Point);
    }
    walls.Walls.push_back(std::move(wall));
    SelectByTouch({});
    FinishWallChange(bounds);
}

void CVxWallEditor::FinishOpeningPolygon()
{
    CVxWallHole hole;
    hole.Kind = EVxPartType::Polygon;
    hole.Polygon = m_openingPolygon;
    hole.Polygon.vertices.pop_back();
    hole.Polygon.RemoveDuplicateVertices();
    DropDrawing();
    AddOpening(hole);
    ReturnToSelectionTool();
}

void CVxWallEditor::AddOpening(const CVxWallHole& hole)
{
    if (!hole.HasArea())
        return;
    SetModified(true);
    CVxRoomWalls& walls = GetWalls();
    walls.Holes.push_back(hole);
    walls.IsDefaultRectangle = false;
    SelectByTouch({EVxWallElementKind::Opening, static_cast<int>(walls.Holes.size()) - 1});
    FinishOpeningChange();
}

void CVxWallEditor::DropDrawing()
{
    m_tool = FindDrawingTool(&DrawingTool::Drawing, m_tool)->Waiting;
    RemoveTemporaryParts(false);
    SetRubberBand({});
    GetAppHelper().SetStatusText({});
    GetAppHelper().ShowInteractionPanel(false, {});
}
