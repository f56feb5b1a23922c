#include "model/selection/PartSelection.h"

#include "foundation/geometry/Lines.h"
#include "model/ModelContext.h"
#include "model/floor/Floor.h"

#include <algorithm>
#include <optional>

namespace {

using Kind = EVxHandleKind;

constexpr uint32_t kRotationHandleColor = 0x64FF64;

[[nodiscard]] bool IsCorner(Kind kind)
{
    return kind == Kind::TopRight || kind == Kind::BottomRight || kind == Kind::BottomLeft || kind == Kind::TopLeft;
}

/// The member of the family of four corner handles that stands at `corner`, given the one at the top right.
[[nodiscard]] Kind AtCorner(Kind topRightOfFamily, Kind corner)
{
    return static_cast<Kind>(static_cast<int>(topRightOfFamily) - static_cast<int>(Kind::TopRight) +
                             static_cast<int>(corner));
}

/// The corner whose handle turns the part. A door on a wall has it at a corner that is clear of the wall.
[[nodiscard]] std::optional<Kind> GetRotationCorner(const CVxPart& part)
{
    const bool fromSide = GetModelContext().GetViewSide() != EVxViewSide::None;
    if (!part.IsOfKind(EVxPartKind::HasRotationHandle) || (fromSide && part.Type != EVxPartType::MeasLine))
        return {};
    if (part.Type == EVxPartType::Door && part.SnapsToWall && part.WallIndex != -1)
        return part.GetWallSideCode() % 180 == 0 ? Kind::TopLeft : Kind::BottomRight;
    return Kind::TopRight;
}

/// An edge of only a few pixels has room for one handle, which is the rotation handle if that belongs there.
[[nodiscard]] std::vector<Kind> ChooseBoxHandles(const CVxIntCorners& corners, std::optional<Kind> rotationCorner)
{
    const int size = CVxHandleMetrics::GetHandleReferenceSize();
    const bool wide = DistanceInt(corners[0], corners[1]) > size;
    const bool deep = DistanceInt(corners[0], corners[3]) > size;
    const auto onEdge = [&](Kind oneEnd, Kind middle, Kind otherEnd) {
        return rotationCorner == oneEnd || rotationCorner == otherEnd ? *rotationCorner : middle;
    };

    if (wide && deep) {
        return {Kind::TopRight, Kind::BottomRight, Kind::BottomLeft, Kind::TopLeft,
                Kind::Top,      Kind::Right,       Kind::Bottom,     Kind::Left};
    }
    if (deep) {
        return {onEdge(Kind::TopLeft, Kind::Top, Kind::TopRight), Kind::Right,
                onEdge(Kind::BottomLeft, Kind::Bottom, Kind::BottomRight)};
    }
    if (wide) {
        return {onEdge(Kind::TopRight, Kind::Right, Kind::BottomRight), Kind::Bottom,
                onEdge(Kind::TopLeft, Kind::Left, Kind::BottomLeft)};
    }
    return {Kind::Move};
}

void AddBoxHandles(std::vector<CVxHandle>& handles, const CVxHandle& model, const CVxPart& part, double zoom)
{
    const std::optional<Kind> rotationCorner = GetRotationCorner(part);
    const bool sizeFixed = part.Locked.testFlag(EVxPartLock::Size) || !part.IsOfKind(EVxPartKind::HasSizeHandles);
    for (const Kind kind : ChooseBoxHandles(part.GetScreenCorners(0, 0, zoom), rotationCorner)) {
        CVxHandle& handle = handles.emplace_back(model);
        if (kind == rotationCorner && part.Type != EVxPartType::MeasLine) {
            handle.Kind = AtCorner(Kind::RotateTopRight, kind);
            handle.Color = kRotationHandleColor;
        } else {
            const bool lineEnd = part.Type == EVxPartType::MeasLine && IsCorner(kind);
            handle.Kind = lineEnd ? AtCorner(Kind::LineEndTopRight, kind) : kind;
            handle.Disabled |= sizeFixed;
        }
    }
}

void AddPointHandles(std::vector<CVxHandle>& handles, const CVxHandle& model, const CVxPart& part, int count)
{
    static constexpr Kind kAngleKinds[] = {HandleKind::kAngleVertex, HandleKind::kAngleFirstArm,
                                           HandleKind::kAngleSecondArm};
    for (int index = 0; index < count; ++index) {
        CVxHandle& handle = handles.emplace_back(model);
        if (part.Type == EVxPartType::Line) {
            handle.Kind = index == 0 ? HandleKind::kLineStart : HandleKind::kLineEnd;
        } else if (part.Type == EVxPartType::Angle) {
            handle.Kind = kAngleKinds[index];
        } else {
            handle.Kind = Kind::Point;
            handle.SubIndex = index;
        }
    }
}

} // namespace

void CVxPartSelection::UpdateHandles(const CVxFloor& floor, double zoom)
{
    Handles.clear();
    SelectedCount = 0;
    for (int index = 0; index < floor.Parts.GetSlotCount(); ++index) {
        const CVxPart& part = floor.Parts[index];
        if (part.Used && part.Selected) {
            AddPartHandles(part, index, zoom);
            ++SelectedCount;
        }
    }
}

void CVxPartSelection::AddPartHandles(const CVxPart& part, int id, double zoom)
{
    CVxHandle model;
    model.Id = id;
    model.Owner = EVxHandleOwner::Part;
    model.Disabled = part.Locked.testFlag(EVxPartLock::Position);

    const size_t first = Handles.size();
    const std::vector<CVxPoint> points = GetGrabPoints(part);
    if (points.empty())
        AddBoxHandles(Handles, model, part, zoom);
    else
        AddPointHandles(Handles, model, part, static_cast<int>(points.size()));
    PlaceHandles(first, part, zoom);
}

void CVxPartSelection::UpdatePartHandles(const CVxPart& part, int id, double zoom)
{
    const auto first = std::find_if(Handles.begin(), Handles.end(), [id](const CVxHandle& h) { return h.Id == id; });
    PlaceHandles(first - Handles.begin(), part, zoom);
}

void CVxPartSelection::PlaceHandles(size_t first, const CVxPart& part, double zoom)
{
    const std::vector<CVxPoint> points = GetGrabPoints(part);
    const CVxIntCorners corners = part.GetScreenCorners(0, 0, zoom);
    for (size_t index = first; index < Handles.size() && Handles[index].Id == Handles[first].Id; ++index) {
        CVxHandle& handle = Handles[index];
        handle.Rotation = handle.Kind == Kind::Point ? 0 : part.Rotation;
        if (index - first < points.size())
            handle.Position = (points[index - first] * zoom).GetIntPoint();
        else
            handle.PlaceAround(corners, CVxHandleMetrics::GetHandleReferenceSize());
    }
}

std::vector<CVxPoint> CVxPartSelection::GetGrabPoints(const CVxPart& part)
{
    if (part.Type == EVxPartType::Line) {
        const CVxCorners corners = part.ComputeCorners();
        return {corners[0], corners[3]};
    }
    if (part.Type == EVxPartType::Angle) {
        std::vector<CVxPoint> points(3);
        part.GetAngleShapePoints(points[0], points[1], points[2]);
        return MapToPlan(part, std::move(points), 1);
    }
    if (part.Type == EVxPartType::Polyline && part.Polygon.GetVertexCount() >= 2)
        return MapToPlan(part, part.Polygon.vertices, kPartFrameSize);
    return {};
}

std::vector<CVxPoint> CVxPartSelection::MapToPlan(const CVxPart& part, std::vector<CVxPoint> points, double frameSize)
{
    const CVxCorners corners = part.ComputeCorners();
    for (CVxPoint& point : points)
        point = BilinearQuadPoint(corners, point.x / frameSize, point.y / frameSize);
    return points;
}

CVxPoint CVxPartSelection::GetRotationPivot(const CVxPart& part, EVxHandleKind kind)
{
    if (part.Type != EVxPartType::MeasLine || !IsLineEndHandle(kind))
        return part.GetBoundingRect().Center();
    const CVxPoint place = GetHandleFractions(kind);
    return BilinearQuadPoint(part.ComputeCorners(), place.x, 1 - place.y);
}
