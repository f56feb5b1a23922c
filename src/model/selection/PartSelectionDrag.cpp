#include "foundation/system/AppHelperCallback.h"
#include "model/ModelContext.h"
#include "model/project/Project.h"
#include "model/selection/PartSelection.h"
#include "model/walls/WallPoints.h"

#include <algorithm>

namespace {

using Kind = EVxHandleKind;

/// Keeps a polyline whose points lie on one level or upright line from dividing by zero.
constexpr double kMinPolylineBox = 0.0001;
constexpr double kAngleSnapRange = 3;

[[nodiscard]] const CVxProject& Project()
{
    return GetModelContext().GetProject();
}

[[nodiscard]] double RoundSize(double size)
{
    Project().RoundLength(size, EVxRoundKind::Size);
    return size;
}

void MoveTo(CVxPart& part, const CVxPoint& position)
{
    part.PosX = position.x;
    part.PosY = position.y;
    part.InvalidateCorners();
}

[[nodiscard]] double ToEighthTurns(double degrees)
{
    return std::floor((degrees + 22) / 45) * 45;
}

/// In tenths of a degree, and drawn to the multiples of 45.
[[nodiscard]] double SettleAngle(double degrees)
{
    const double tenths = std::floor(10 * NormalizeAngle(degrees) + 0.5) / 10;
    const double nearest = std::round(tenths / 45) * 45;
    return NormalizeAngle(std::abs(tenths - nearest) <= kAngleSnapRange ? nearest : tenths);
}

/// The direction in which the handle lies from the pivot when the part is not turned.
[[nodiscard]] double GetRestDirection(Kind kind, double width, double height)
{
    const CVxPoint place = GetHandleFractions(kind) - CVxPoint(0.5, 0.5);
    if (IsLineEndHandle(kind))
        return place.y < 0 ? -90 : 90;
    return RadToDeg(std::atan2(place.y * height, place.x * width));
}

/// Makes a nearly level or upright segment an exact one.
void AlignWith(CVxPoint& point, const CVxPoint& neighbour, double zoom)
{
    const double reach = CVxHandleMetrics::GetSnapDistance() / zoom;
    if (std::abs(point.x - neighbour.x) < reach)
        point.x = neighbour.x;
    if (std::abs(point.y - neighbour.y) < reach)
        point.y = neighbour.y;
}

[[nodiscard]] bool KeepsProportions(const CVxPart& part)
{
    const EVxViewSide side = GetModelContext().GetViewSide();
    if (side == EVxViewSide::None)
        return part.KeepsAspectRatio();
    const bool facesUpOrDown = part.SavedPlanRotation == 0 || part.SavedPlanRotation == 180;
    return part.IsBillboard(true) && facesUpOrDown == (side == EVxViewSide::Top || side == EVxViewSide::Bottom);
}

/// Which of the two sizes the other one follows when proportions are kept.
[[nodiscard]] bool WidthLeads(Kind kind, double width, double height)
{
    if (kind == Kind::BottomRight || kind == Kind::TopLeft)
        return width > height;
    return kind == Kind::TopRight || kind == Kind::Right || kind == Kind::Left;
}

} // namespace

bool CVxPartSelection::DragActiveHandle(CVxFloor& floor, double x, double y, double zoom, EVxModifiers modifiers,
                                        CVxIntRect* repaint)
{
    const CVxHandle* handle = GetActiveHandle();
    CVxPart* part = IsDragging() && handle ? floor.GetUsedPart(handle->Id) : nullptr;
    if (!part)
        return false;

    const CVxIntRect before = part->GetRedrawRect(0, 0, zoom);
    if (!ApplyHandleDrag(handle->Kind, handle->Rotation, *part, x, y, zoom, modifiers))
        return false;
    part->SnapToWall(floor.Walls, part->PosX, part->PosY, true);
    part->InvalidateCorners();
    UpdatePartHandles(*part, handle->Id, zoom);
    if (repaint)
        UnionIntRect(*repaint, before, part->GetRedrawRect(0, 0, zoom));
    return true;
}

bool CVxPartSelection::ApplyHandleDrag(EVxHandleKind kind, double handleRotation, CVxPart& part, double x, double y,
                                       double zoom, EVxModifiers modifiers)
{
    if (TakeSnapshotRequest())
        TakeSnapshot(part, kind);
    const bool shift = modifiers.testFlag(EVxModifier::Shift);
    const CVxPoint pointer(x, y);
    const CVxPoint movement = pointer - GetDragStart();

    if (IsRotationHandle(kind)) {
        // A finger drags the chosen handle from anywhere on the screen.
        if (part.IsOfKind(EVxPartKind::CanRotate))
            Rotate(part, kind, GetAppHelper().IsTouchMode() ? m_start.HandlePosition + movement : pointer, zoom, shift);
        return true;
    }
    if (!part.IsOfKind(EVxPartKind::HasSizeHandles))
        return false;
    if (m_start.Points.empty())
        return Resize(part, kind, handleRotation, movement.Rotated(-handleRotation) / zoom, shift);
    if (part.Type == EVxPartType::Polyline)
        return DragPolylinePoint(part, movement / zoom, zoom);
    if (part.Type == EVxPartType::Line)
        DragLineEnd(part, kind, movement / zoom, zoom, shift);
    else
        DragAnglePoint(part, kind, pointer / zoom, shift);
    return true;
}

void CVxPartSelection::TakeSnapshot(const CVxPart& part, EVxHandleKind kind)
{
    m_start.Position = {part.PosX, part.PosY};
    m_start.Width = part.Width;
    m_start.Height = part.Type == EVxPartType::Door ? part.Width : part.Height;
    m_start.ZHeight = part.ZHeight;
    m_start.Rotation = part.Rotation;
    m_start.ReferenceRotation = part.Rotation;
    m_start.Pivot = GetRotationPivot(part, kind);
    m_start.HandlePosition = GetActiveHandlePos();
    m_start.Points = GetGrabPoints(part);
}

void CVxPartSelection::Rotate(CVxPart& part, EVxHandleKind kind, const CVxPoint& pointer, double zoom, bool inSteps)
{
    const CVxPoint arm = pointer - m_start.Pivot * zoom;
    if (IsNearZero(arm.Length()))
        return;
    const double rest =
        kind == Kind::RotateOnStalk ? -m_start.Rotation : GetRestDirection(kind, m_start.Width, m_start.Height);
    const double wanted = DirectionOf(arm) - rest;
    const double angle = SettleAngle(inSteps ? ToEighthTurns(wanted) : wanted);

    if (part.SnapsToWall && part.WallIndex != -1)
        TurnOnWall(part, angle);
    else
        part.Rotation = angle;
    if (IsLineEndHandle(kind))
        part.Height = RoundSize(arm.Length() / zoom);
    MoveTo(part, RoundPosition(CVxPoint(part.PosX, part.PosY) + m_start.Pivot - GetRotationPivot(part, kind)));
}

/// A door turns in quarter steps, and anything else on a wall only flips over.
void CVxPartSelection::TurnOnWall(CVxPart& part, double angle)
{
    const double turn = NormalizeAngle(angle - m_start.ReferenceRotation);
    const auto isBetween = [turn](double low, double high) { return turn > low && turn < high; };
    if (part.Type == EVxPartType::Door) {
        const double step = isBetween(60, 100) ? 90 : isBetween(260, 300) ? -90 : 0;
        m_start.ReferenceRotation = NormalizeAngle(m_start.ReferenceRotation + step);
        part.Rotation = NormalizeAngle(part.Rotation - step);
    } else {
        m_start.ReferenceRotation = NormalizeAngle(m_start.ReferenceRotation + (isBetween(140, 220) ? 180 : 0));
        part.Rotation = m_start.ReferenceRotation;
    }
}

void CVxPartSelection::DragLineEnd(CVxPart& part, EVxHandleKind kind, const CVxPoint& movement, double zoom,
                                   bool inSteps) const
{
    CVxPoint start = m_start.Points.front();
    CVxPoint end = m_start.Points.back();
    const bool movesStart = kind == HandleKind::kLineStart;
    CVxPoint& moved = movesStart ? start : end;
    moved += movement;
    AlignWith(moved, movesStart ? end : start, zoom);

    const CVxPoint span = end - start;
    double direction = span.GetAngle();
    double length = span.Length();
    if (inSteps) {
        direction = ToEighthTurns(direction);
        const CVxPoint along = CVxPoint(0, -1).Rotated(direction);
        if (std::fmod(direction, 90) == 0)
            length = std::abs(span.Dot(along));
        if (movesStart)
            start = end - along * length;
    }
    part.Height = length;
    part.Rotation = NormalizeAngle(direction + 180);
    MoveTo(part, RoundPosition(start));
}

bool CVxPartSelection::DragPolylinePoint(CVxPart& part, const CVxPoint& movement, double zoom) const
{
    const CVxHandle* handle = GetActiveHandle();
    const int count = static_cast<int>(m_start.Points.size());
    if (!handle || handle->SubIndex < 0 || handle->SubIndex >= count)
        return false;

    CVxPolygon& line = part.Polygon;
    line.controlPoints = MapToPlan(part, line.controlPoints, kPartFrameSize);
    line.vertices = m_start.Points;
    CVxPoint& point = line.vertices[handle->SubIndex];
    point = RoundPosition(point + movement);
    for (const int neighbour : {handle->SubIndex - 1, handle->SubIndex + 1}) {
        if (neighbour >= 0 && neighbour < count)
            AlignWith(point, line.vertices[neighbour], zoom);
    }

    const CVxRect box = line.GetBounds();
    part.Width = std::max(box.Width(), kMinPolylineBox);
    part.Height = std::max(box.Height(), kMinPolylineBox);
    part.Rotation = 0;
    MoveTo(part, box.TopLeft());
    line.Offset(-box.left, -box.top);
    line.Scale(kPartFrameSize / part.Width, kPartFrameSize / part.Height);
    return true;
}

void CVxPartSelection::DragAnglePoint(CVxPart& part, EVxHandleKind kind, const CVxPoint& target, bool inSteps) const
{
    const std::vector<CVxPoint>& points = m_start.Points;
    if (kind == HandleKind::kAngleFirstArm)
        part.SetAngleFromPoints(points[0], target, points[2], EVxAngleArm::First, inSteps);
    else if (kind == HandleKind::kAngleSecondArm)
        part.SetAngleFromPoints(points[0], points[1], target, EVxAngleArm::Second, inSteps);
    else
        part.SetAngleFromPoints(target, points[1], points[2], EVxAngleArm::None, inSteps);
}

/// `movement` is in plan units along the part's own axes. The edges across from the handle stay where they are.
bool CVxPartSelection::Resize(CVxPart& part, EVxHandleKind kind, double handleRotation, CVxPoint movement,
                              bool keepProportions) const
{
    movement = RoundPosition(movement);
    const auto shiftBy = [&](const CVxPoint& shift) {
        MoveTo(part, RoundPosition(m_start.Position + shift.Rotated(handleRotation)));
    };
    if (kind == Kind::Move) {
        shiftBy(movement);
        return true;
    }

    const CVxPoint place = GetHandleFractions(kind);
    double width = m_start.Width + (2 * place.x - 1) * movement.x;
    double height = m_start.Height + (2 * place.y - 1) * movement.y;
    if ((keepProportions || KeepsProportions(part)) && m_start.Width > 0 && m_start.Height > 0) {
        if (WidthLeads(kind, m_start.Width, m_start.Height))
            height = m_start.Height * width / m_start.Width;
        else
            width = m_start.Width * height / m_start.Height;
    }
    const CVxPoint shift(place.x == 0 ? m_start.Width - width : 0, place.y == 0 ? m_start.Height - height : 0);

    width = RoundSize(width);
    height = RoundSize(height);
    if (!(width > 0 && width != part.Width) && !(height > 0 && height != part.Height))
        return false;
    part.SetSize(width == 0 ? part.Width : width, height == 0 ? part.Height : height);
    if (GetModelContext().GetViewSide() == EVxViewSide::None && part.IsBillboard(true) && m_start.Width > 0)
        part.ZHeight = RoundSize(m_start.ZHeight * part.Width / m_start.Width);
    shiftBy(shift);
    return true;
}
