#include "model/ModelContext.h"
#include "model/parts/Part.h"
#include "model/project/Project.h"

namespace {

/// An arm of an angle part. Its direction is in degrees, clockwise from the x axis.
struct Arm {
    double direction = 0;
    double length = 0;
};

[[nodiscard]] CVxPoint RoundedToHundredths(const CVxPoint& point)
{
    return {RoundToHundredths(point.x), RoundToHundredths(point.y)};
}

/// `sense` is -1 for the arm whose direction is measured anticlockwise. An arm without length points up.
[[nodiscard]] Arm MeasureArm(const CVxPoint& reach, double sense, bool snap)
{
    const double clockwise = reach.IsZero() ? -90 : RadToDeg(std::atan2(reach.y, reach.x));
    Arm arm{NormalizeAngle(sense * clockwise), reach.Length()};
    if (!snap)
        return arm;
    // A direction that rounds up to 360 is the level one, and is measured like it.
    arm.direction = NormalizeAngle(std::floor((arm.direction + 22) / 45) * 45);
    if (arm.direction == 0 || arm.direction == 180)
        arm.length = std::abs(reach.x);
    else if (arm.direction == 90 || arm.direction == 270)
        arm.length = std::abs(reach.y);
    return arm;
}

/// Where the box of an angle part begins, seen from the vertex in the part's own frame.
[[nodiscard]] CVxPoint GetAngleBoxOffset(double angle, double armLength)
{
    const CVxPoint secondArm = CVxPoint(armLength, 0).Rotated(-angle);
    return {angle > 90 && angle <= 270 ? secondArm.x : 0, angle <= 180 ? secondArm.y : 0};
}

/// From the position of an unturned box to its middle; a door's depth is its width.
[[nodiscard]] CVxPoint GetHalfDiagonal(const CVxPart& part)
{
    const double depth = part.Type == EVxPartType::Door ? part.Width : part.Height;
    return CVxPoint(part.Width, depth).Rotated(part.Rotation) / 2;
}

/// Text must still read from left to right after either mirror: -r mirrors the line of the text without turning it
/// over, where 180 - r would stand it on its head. A complex object takes -r too and mirrors its content along the
/// same line as the plan, so that the text among its members keeps reading the right way in its frame as well.
[[nodiscard]] bool TurnsBackWhenMirrored(const CVxPart& part)
{
    return part.Type == EVxPartType::Label || part.Type == EVxPartType::Table || part.IsComplexObject();
}

/// The members of a group keep their places in thousandths of its size, but their tiles are lengths.
void ScaleAllTextures(CVxPart& part, double fx, double fy)
{
    for (CVxAppearance* appearance : {&part.AppearFill, &part.AppearFront, &part.GroupStyle.AppearFill})
        appearance->ScaleTexture(fx, fy);
    if (part.Payload)
        part.Payload->ScaleTextures(fx, fy);
    for (CVxPart& member : part.SubParts)
        ScaleAllTextures(member, fx, fy);
}

} // namespace

void CVxPart::SetAngleFromPoints(CVxPoint vertex, CVxPoint firstArm, CVxPoint secondArm, EVxAngleArm dragged, bool snap)
{
    vertex = RoundedToHundredths(vertex);
    const Arm first = MeasureArm(RoundedToHundredths(firstArm) - vertex, 1, snap && dragged == EVxAngleArm::First);
    const Arm second = MeasureArm(RoundedToHundredths(secondArm) - vertex, -1, snap && dragged == EVxAngleArm::Second);
    const double length = dragged == EVxAngleArm::Second ? second.length : first.length;

    Rotation = first.direction;
    Angle = NormalizeAngle(first.direction + second.direction);
    const CVxPoint offset = GetAngleBoxOffset(Angle, length);
    const CVxPoint position = RoundedToHundredths(vertex + offset.Rotated(Rotation));
    PosX = position.x;
    PosY = position.y;
    Width = RoundToHundredths(length - offset.x);
    Height = RoundToHundredths(std::abs(std::sin(DegToRad(Angle)) * length));
    InvalidateCorners();
}

void CVxPart::SetSize(double width, double height)
{
    const double pixel = 1 / GetModelContext().GetZoom();
    for (double* size : {&Width, &Height, &width, &height}) {
        if (!(*size > 0))
            *size = pixel;
    }
    // The members' frame follows the width, so only a change of the proportions concerns them.
    const double stretch = (Width / width) * (height / Height);
    if (IsComplexObject() && std::isfinite(stretch)) {
        for (CVxPart& member : SubParts) {
            member.PosY *= stretch;
            member.SetSize(member.Width, stretch * member.Height);
        }
    }
    Width = width;
    Height = height;
    InvalidateCorners();
}

void CVxPart::Scale(double fx, double fy, double fz, bool scaleTextures)
{
    const CVxProject& project = GetModelContext().GetProject();
    PosX *= fx;
    PosY *= fy;
    PosZ *= fz;
    project.RoundCoords(PosX, PosY, EVxRoundKind::Position);
    project.RoundLength(PosZ, EVxRoundKind::Size);
    const double width = RoundToHundredths(Width * fx);
    const double height = RoundToHundredths(Height * fy);
    // The members place themselves in thousandths of the width alone, so they must follow a change of proportions.
    if (IsComplexObject() && fx != fy && width > 0 && height > 0) {
        SetSize(width, height);
    } else {
        Width = width;
        Height = height;
    }
    ZHeight = RoundToHundredths(ZHeight * fz);
    Thickness = RoundToHundredths(Thickness * fx);
    if (Font)
        Font->Size *= fy;
    if (scaleTextures)
        ScaleAllTextures(*this, fx, fy);
    InvalidateCorners();
    ScaleSubPartFonts(fy);
}

void CVxPart::ScaleSubPartFonts(double factor)
{
    for (CVxPart& subPart : SubParts) {
        if (subPart.Font)
            subPart.Font->Size *= factor;
        subPart.ScaleSubPartFonts(factor);
    }
}

void CVxPart::SetRotation(double angle)
{
    const CVxPoint centre = GetBoundingRect().Center();
    Rotation = NormalizeAngle(angle);
    const CVxPoint shift = centre - GetBoundingRect().Center();
    PosX += shift.x;
    PosY += shift.y;
    GetModelContext().GetProject().RoundCoords(PosX, PosY, EVxRoundKind::Position);
    InvalidateCorners();
}

void CVxPart::Mirror(bool horizontal)
{
    if (Type == EVxPartType::Polygon || Type == EVxPartType::Polyline) {
        Polygon.Mirror(horizontal);
    } else if (IsComplexObject()) {
        // Each member turns about its middle, which moves to its mirror image, as a part on the plan does when the
        // plan is mirrored: keeping the members' rotations would leave every shape that is not symmetric, and every
        // text, the wrong way round.
        for (CVxPart& member : SubParts) {
            CVxPoint middle = CVxPoint(member.PosX, member.PosY) + GetHalfDiagonal(member);
            if (horizontal)
                middle.x = kPartFrameSize - middle.x;
            else if (!IsNearZero(Width))
                middle.y = Height * kPartFrameSize / Width - middle.y;
            member.Rotation = member.GetMirroredRotation(!horizontal);
            const CVxPoint position = middle - GetHalfDiagonal(member);
            member.PosX = position.x;
            member.PosY = position.y;
            member.MirrorContent(!horizontal);
        }
    }
    InvalidateCorners();
}

double CVxPart::GetMirroredRotation(bool vertical) const
{
    // North stays north, and a code must stay readable the same way up.
    if (Type == EVxPartType::Compass || Type == EVxPartType::QRCode)
        return Rotation;
    if (TurnsBackWhenMirrored(*this))
        return NormalizeAngle(-Rotation);
    // A turn stands for the mirror image of a symmetric shape; a door's leaf swings to the other side by a further
    // quarter turn.
    return NormalizeAngle(MirrorAngle(Rotation, vertical) - (Type == EVxPartType::Door ? 90 : 0));
}

void CVxPart::MirrorContent(bool vertical)
{
    // After the mirrored angle, which turns the box round in one of the two mirrors, a flip across the part's own
    // width is the mirror image in either; after -r the content is mirrored as the plan is.
    Mirror(TurnsBackWhenMirrored(*this) ? !vertical : true);
}
