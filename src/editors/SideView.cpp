#include "editors/SideView.h"

#include "draw/OwnSide.h"

#include <algorithm>

namespace {

using Side = EVxViewSide;

constexpr double kSideViewRotation = 180;

/// The own sides that matter for a tilted object. Seen from its left or right the tilt shows as a rotation.
constexpr Side kBack = Side::Top;
constexpr Side kFront = Side::Bottom;

[[nodiscard]] int ToWholeDegrees(double rotation)
{
    return ClampToInt(NormalizeAngle(rotation) + kQuarterTurnSlack);
}

[[nodiscard]] bool IsTurnedSideways(double rotation)
{
    const int degrees = ToWholeDegrees(rotation);
    return degrees == 90 || degrees == 270;
}

/// The corner of the upright box, in fractions of its size, at which an object with that rotation is anchored.
[[nodiscard]] CVxPoint GetAnchorFractions(double rotation)
{
    const int degrees = ToWholeDegrees(rotation);
    return CVxPoint(degrees == 90 || degrees == 180, degrees == 180 || degrees == 270);
}

/// An upright box of the plan.
struct PlanBox {
    double x = 0;
    double y = 0;
    double Width = 0;
    double Depth = 0;
};

[[nodiscard]] PlanBox GetPlanBox(const CVxPart& part)
{
    const bool sideways = IsTurnedSideways(part.Rotation);
    const double width = sideways ? part.Height : part.Width;
    const double depth = sideways ? part.Width : part.Height;
    const CVxPoint anchor = GetAnchorFractions(part.Rotation);
    return {part.PosX - anchor.x * width, part.PosY - anchor.y * depth, width, depth};
}

void SetPlanBox(CVxPart& part, const PlanBox& box)
{
    const bool sideways = IsTurnedSideways(part.Rotation);
    const CVxPoint anchor = GetAnchorFractions(part.Rotation);
    part.PosX = box.x + anchor.x * box.Width;
    part.PosY = box.y + anchor.y * box.Depth;
    part.Width = sideways ? box.Depth : box.Width;
    part.Height = sideways ? box.Width : box.Depth;
}

/// Sets what runs across the view and into it.
void PlaceInView(CVxPart& part, const PlanBox& box, const CVxSideViewFrame& frame)
{
    const bool alongY = frame.Side == Side::Top || frame.Side == Side::Bottom;
    part.Width = alongY ? box.Width : box.Depth;
    part.ZHeight = alongY ? box.Depth : box.Width;
    part.PosZ = alongY ? box.y : box.x;
    if (frame.Side == Side::Top)
        part.PosX = frame.PlanWidth - box.x;
    else if (frame.Side == Side::Right)
        part.PosX = frame.PlanDepth - box.y;
    else
        part.PosX = (alongY ? box.x : box.y) + part.Width;
}

[[nodiscard]] PlanBox GetPlanBoxFromView(const CVxPart& part, const CVxSideViewFrame& frame)
{
    switch (frame.Side) {
    case Side::Top:
        return {frame.PlanWidth - part.PosX, part.PosZ, part.Width, part.ZHeight};
    case Side::Left:
        return {part.PosZ, part.PosX - part.Width, part.ZHeight, part.Width};
    case Side::Right:
        return {part.PosZ, frame.PlanDepth - part.PosX, part.ZHeight, part.Width};
    default:
        return {part.PosX - part.Width, part.PosZ, part.Width, part.ZHeight};
    }
}

[[nodiscard]] double Ratio(double dividend, double divisor)
{
    return IsNearZero(divisor) ? 1 : dividend / divisor;
}

/// The sizes in project units of one unit of a complex object's width and depth, and of its height.
struct GroupUnits {
    double Plan = 1;
    double Height = 1;
};

/// `shown` is the group in its side-view placement.
[[nodiscard]] std::vector<CVxPart> GetMembersFromSide(const CVxPart& group, const CVxPart& shown, Side side,
                                                      GroupUnits units)
{
    const Side ownSide = GetOwnSide(group.Rotation, side);
    const double heightPerDepth = Ratio(units.Plan * group.Height, units.Height * group.ZHeight);
    const double depthToFrame = Ratio(group.Width, group.Height);
    const double heightToWidth = Ratio(shown.Height, shown.Width);
    const GroupUnits memberUnits{units.Plan * group.Width / kPartFrameSize,
                                 units.Height * group.ZHeight / kPartFrameSize};

    std::vector<CVxPart> members;
    for (const CVxPart& original : group.SubParts) {
        if (!IsRightAngled(original.Rotation))
            continue;
        CVxPart& member = members.emplace_back(original);
        (IsTurnedSideways(member.Rotation) ? member.Width : member.Height) *= depthToFrame;
        member.PosY *= depthToFrame;
        PartToSideView(member, CVxSideViewFrame::OfGroup(ownSide), heightPerDepth);
        member.PosX -= kPartFrameSize;
        member.PosY = (member.PosY - kPartFrameSize) * heightToWidth;
        member.Height *= heightToWidth;
        if (member.IsComplexObject())
            member.SubParts = GetMembersFromSide(original, member, ownSide, memberUnits);
    }

    const double towardsViewer = ownSide == Side::Top || ownSide == Side::Left ? -1 : 1;
    std::stable_sort(members.begin(), members.end(), [towardsViewer](const CVxPart& a, const CVxPart& b) {
        return towardsViewer * (a.PosZ + a.ZHeight) < towardsViewer * (b.PosZ + b.ZHeight);
    });
    return members;
}

} // namespace

bool IsRightAngled(double rotation)
{
    return ToWholeDegrees(rotation) % 90 == 0;
}

bool IsLine(const CVxPart& part)
{
    return part.Type == EVxPartType::Line || part.Type == EVxPartType::MeasLine;
}

void PartToSideView(CVxPart& part, const CVxSideViewFrame& frame, double heightPerDepth)
{
    part.InvalidateCorners();
    if (IsLine(part)) {
        part.PosY = frame.ViewHeight - (std::exchange(part.PosZ, part.PosY) + part.Height);
        return;
    }

    const PlanBox box = GetPlanBox(part);
    const double depth = std::exchange(part.Height, part.ZHeight);
    part.PosY = frame.ViewHeight - part.PosZ;
    PlaceInView(part, box, frame);
    part.SavedPlanRotation = std::exchange(part.Rotation, kSideViewRotation);

    const double tilt = part.Rotation3D;
    if (IsNearZero(tilt))
        return;
    const Side ownSide = GetOwnSide(part.SavedPlanRotation, frame.Side, 0);
    if (ownSide == Side::Left || ownSide == Side::Right) {
        part.Rotation += ownSide == Side::Left ? tilt : -tilt;
        part.Rotation3D = 0;
    } else if (ownSide == kFront) {
        part.Rotation3D = 360 - tilt;
    }
    if (ownSide == Side::Left)
        part.PosX += depth * std::cos(DegToRad(tilt)) - part.Width;
    if (ownSide == Side::Left || ownSide == kBack)
        part.PosY += depth * std::sin(DegToRad(tilt)) * heightPerDepth;
}

void PartFromSideView(CVxPart& part, const CVxSideViewFrame& frame)
{
    part.InvalidateCorners();
    if (IsLine(part)) {
        part.PosZ = frame.ViewHeight - (std::exchange(part.PosY, part.PosZ) + part.Height);
        return;
    }

    const double turn = part.Rotation - kSideViewRotation;
    const bool tilted = !IsNearZero(part.Rotation3D) || !IsNearZero(turn);
    const Side ownSide = tilted ? GetOwnSide(part.SavedPlanRotation, frame.Side, 0) : Side::None;
    if (ownSide == Side::Left || ownSide == Side::Right)
        part.Rotation3D = ownSide == Side::Left ? turn : -turn;
    else if (ownSide == kFront)
        part.Rotation3D = 360 - part.Rotation3D;

    // Seen from its left an object's depth runs across the view, and seen from its back into it.
    const double tilt = DegToRad(part.Rotation3D);
    if (ownSide == Side::Left) {
        part.PosX += part.Width - part.Width * std::cos(tilt);
        part.PosY -= part.Width * std::sin(tilt);
    } else if (ownSide == kBack) {
        part.PosY -= part.ZHeight * std::sin(tilt);
    }

    const PlanBox box = GetPlanBoxFromView(part, frame);
    part.PosZ = frame.ViewHeight - part.PosY;
    part.ZHeight = part.Height;
    part.Rotation = part.SavedPlanRotation;
    SetPlanBox(part, box);
}

void BuildGroupSideView(CVxPart& group, EVxViewSide side)
{
    CVxPart shown;
    shown.Width = group.Width;
    shown.Height = group.Height;
    shown.ZHeight = group.ZHeight;
    shown.Rotation = group.Rotation;
    PartToSideView(shown, CVxSideViewFrame::OfGroup(side));
    group.SubParts = GetMembersFromSide(group, shown, side, {});
}
