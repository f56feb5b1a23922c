#include "editors/walls/WallEditor.h"

#include "editors/walls/SavedLines.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/system/Options.h"
#include "foundation/text/LengthText.h"
#include "model/walls/WallPoints.h"

/// A context with the place of the plan on it.
struct CVxWallCanvas {
    CVxIntPoint ToDevice(const CVxPoint& point) const { return ToDevicePoint(point, Origin.x, Origin.y, Scale); }

    CVxDC& DC;
    double Scale;
    CVxIntPoint Origin;
};

namespace {

constexpr uint32_t kCentreLineColor = 0x101010;
constexpr uint32_t kCurveControlLineColor = 0x404040;
constexpr uint8_t kGuideAlpha = 80;

void DrawCentreLine(const CVxWallCanvas& canvas, const CVxWall& wall)
{
    if (!wall.Curved) {
        canvas.DC.DrawLinePt(canvas.ToDevice(wall.From), canvas.ToDevice(wall.To));
        return;
    }
    const CVxBezier curve = wall.GetBezier();
    const CVxIntPoint points[] = {canvas.ToDevice(curve.start), canvas.ToDevice(curve.control1),
                                  canvas.ToDevice(curve.control2), canvas.ToDevice(curve.end)};
    canvas.DC.PolyBezier(points, std::size(points));
}

void DrawGuideWalls(const CVxWallCanvas& canvas, const CVxFloor& floor)
{
    const uint32_t color = floor.WallsColor;
    const CVxPenScope dotted(canvas.DC, EVxPenStyle::Dot, 0, color, kGuideAlpha);
    const CVxBrushScope hollow(canvas.DC, EVxBrushStyle::None);
    for (const CVxWall& wall : floor.Walls.Walls) {
        wall.Draw(canvas.DC, color, color, kGuideAlpha, canvas.Origin.x, canvas.Origin.y, canvas.Scale);
        const CVxPenScope dashed(canvas.DC, EVxPenStyle::Dash, 0, color, kGuideAlpha);
        DrawCentreLine(canvas, wall);
    }
}

void DrawPolyline(const CVxWallCanvas& canvas, const std::vector<CVxPoint>& points)
{
    std::vector<CVxIntPoint> device;
    for (const CVxPoint& point : points)
        device.push_back(canvas.ToDevice(point));
    canvas.DC.Polyline(device.data(), static_cast<int>(device.size()));
}

void DrawEdgeLength(const CVxWallCanvas& canvas, const CVxPolygon& polygon, int edge)
{
    constexpr double kMinLabelledPixels = 5;
    constexpr double kLabelDistance = 20;
    const int count = polygon.GetVertexCount();
    const CVxPoint& from = polygon.vertices[(edge + count) % count];
    const CVxPoint& to = polygon.vertices[(edge + 1) % count];
    const double length = from.DistanceTo(to);
    if (length * canvas.Scale < kMinLabelledPixels)
        return;
    const double side = polygon.orientation == EVxOrientation::Outline ? -1 : 1;
    const CVxIntPoint at = canvas.ToDevice((from + to) / 2) +
                           (RightNormal(DirectionOf(to - from)) * (side * kLabelDistance)).GetIntPoint();
    const CVxString text = FormatLength(RoundToHundredths(length), EVxLengthStyle::Decimal);
    canvas.DC.TextOut(text, at.x - canvas.DC.GetTextExtent(text).width() / 2, at.y, EVxTextAlign::Middle, kColorBlack);
}

void DrawCurveControlLines(const CVxWallCanvas& canvas, const CVxRoomWalls& walls)
{
    const CVxPenScope pen(canvas.DC, kCurveControlLineColor);
    for (const CVxWall& wall : walls.Walls) {
        if (CVxPoint first, second; wall.GetCurveControlPoints(&first, &second)) {
            DrawPolyline(canvas, {wall.From, first});
            DrawPolyline(canvas, {wall.To, second});
        }
    }
}

} // namespace

void CVxWallEditor::PaintStage(CVxDC& dc, double scale, int originX, int originY, const CVxIntRect& clip,
                               EVxDrawFlags flags, EVxPaintStage stage)
{
    if (m_dialogMode)
        return;
    if (m_project->GetFloorCount() > 1) {
        const int current = m_project->GetCurrentFloorIndex();
        const CVxFloor& guide = m_project->GetFloor(current > 0 ? current - 1 : 1);
        // Nothing but the current floor changes while a drag lasts: undo and floor changes end it first.
        m_guides.Paint(dc, guide, scale, originX, originY, IsDragging(), [&](CVxDC& target) {
            DrawGuideWalls({target, scale, {originX, originY}}, guide);
        });
    }

    if (stage != EVxPaintStage::AfterWalls || !CVxOptions::GetInstance()->WallEditShowObjects || IsCalibrating())
        return;
    if (const CVxFloor* saved = m_savedProject.FindSameFloor(GetFloor()))
        PaintSavedFloorFaded(*saved, dc, scale, originX, originY, clip, flags, std::not_fn(IsEditableLine));
}

void CVxWallEditor::Paint(CVxDC& dc, double scale, int originX, int originY)
{
    if (m_dialogMode || IsCalibrating())
        return;
    const CVxWallCanvas canvas{dc, scale, {originX, originY}};
    {
        const CVxPenScope pen(dc, kCentreLineColor);
        for (const CVxWall& wall : GetWalls().Walls)
            DrawCentreLine(canvas, wall);
        if (m_tool == EVxWallTool::DrawPolygonalOpening)
            DrawPolyline(canvas, m_openingPolygon.vertices);
    }
    PaintEdgeLengths(canvas);
    PaintTouchHighlight(canvas);
    DrawCurveControlLines(canvas, GetWalls());
    m_handles.Draw(dc, originX, originY);
}

void CVxWallEditor::PaintEdgeLengths(const CVxWallCanvas& canvas) const
{
    constexpr double kLabelPoints = 8;
    CVxFontDef font = m_project->CaptionFont;
    font.Size = kLabelPoints;
    const CVxFontScope fontScope(canvas.DC, font);
    if (m_tool == EVxWallTool::DrawPolygonalOpening) {
        DrawEdgeLength(canvas, m_openingPolygon, m_openingPolygon.GetVertexCount() - 2);
    } else if (GetHolePoint(m_drag.Element)) {
        const int point = m_handles.GetHandle(m_drag.Element.Index)->SubIndex;
        for (const int edge : {point - 1, point})
            DrawEdgeLength(canvas, GetHole(GetOwner(m_drag.Element))->Polygon, edge);
    }
}

void CVxWallEditor::PaintTouchHighlight(const CVxWallCanvas& canvas) const
{
    constexpr int kHighlightWidth = 3;
    if (!m_touchSelection)
        return;
    const CVxPenScope pen(canvas.DC, EVxPenStyle::Solid, kHighlightWidth, kControlPointColor);
    if (const CVxWall* wall = GetWall(m_touchSelection)) {
        wall->DrawOutline(canvas.DC, canvas.Origin.x, canvas.Origin.y, canvas.Scale);
    } else if (const CVxWallHole* hole = GetHole(m_touchSelection)) {
        const CVxCorners corners = hole->ComputeCorners(1);
        DrawPolyline(canvas, {corners[0], corners[1], corners[2], corners[3], corners[0]});
    } else if (const CVxHandle* handle = m_handles.GetHandle(m_touchSelection.Index)) {
        const CVxIntPoint at = handle->Position + canvas.Origin;
        DrawControlPoint(canvas.DC, at.x, at.y);
    }
}
