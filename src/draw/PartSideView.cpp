#include "draw/OwnSide.h"
#include "draw/PartShapes.h"
#include "draw/symbols/SideViewSymbols.h"

#include <QScopedValueRollback>

namespace {

using T = EVxPartType;

[[nodiscard]] bool LooksAlikeFromEverySide(const CVxPart& part)
{
    return part.Type == T::Line || part.Type == T::MeasLine || part.Type == T::Angle || part.Type == T::Polyline;
}

[[nodiscard]] bool HasFrontVariants(const CVxPart& part)
{
    return part.Type != T::Compass && part.LibObjID != LibObj::kPlant && GetSubTypeCount(part.Type, part.LibObjID) > 1;
}

void DrawMembers(const CVxPart& group, CVxDC& dc, EVxViewSide side, EVxUnit unit, const CVxPoint& origin, double scale)
{
    const CVxPoint groupOrigin = origin + CVxPoint(group.PosX, group.PosY) * scale;
    for (CVxPart& member : ForDrawing(group).SubParts) {
        const QScopedValueRollback zHeight(member.ZHeight, member.ZHeight * group.ZHeight / group.Width);
        member.DrawSideView(dc, GetOwnSide(group.SavedPlanRotation, side), unit, groupOrigin.x, groupOrigin.y,
                            scale * group.Width / kPartFrameSize, {});
    }
}

void DrawSideShape(const CVxPart& part, CVxDC& dc, EVxViewSide side, EVxUnit unit, const CVxPoint& origin, double scale,
                   EVxDrawFlags flags)
{
    if (HasFrontVariants(part)) {
        const CVxPoint topLeft = origin + CVxPoint(part.PosX - part.Width, part.PosY - part.Height) * scale;
        part.DrawElevation(dc, unit, topLeft.x, topLeft.y, scale, true);
    } else if (IsNearZero(part.Rotation3D)) {
        const CVxIntCorners box = part.GetScreenCorners(origin.x, origin.y, scale);
        dc.Polygon(box.data(), box.size());
    } else {
        part.DrawPlanShape(dc, nullptr, unit, origin.x, origin.y, scale, flags, 0, 1,
                           GetOwnSide(part.SavedPlanRotation, side, 0));
    }
}

} // namespace

void CVxPart::DrawSideView(CVxDC& dc, EVxViewSide side, EVxUnit unit, double originX, double originY, double scale,
                           EVxDrawFlags flags) const
{
    if (!HasFiniteGeometry(*this))
        return;
    if (LooksAlikeFromEverySide(*this))
        return DrawPlan(dc, nullptr, unit, originX, originY, scale, flags);
    if (IsComplexObject() && Width > 0)
        return DrawMembers(*this, dc, side, unit, {originX, originY}, scale);

    const uint32_t fillColor = AppearFill.Main.Color;
    const CVxBackgroundScope background(dc);
    const CVxBrushScope brush(dc, fillColor, EVxFillStyle::Solid);
    const CVxPenScope pen(dc, GetOutlineStyle(*this), 0, LineColor);
    if (LineStyle != EVxLineStyle::Solid && !IsColorOff(fillColor)) {
        dc.SetBkColor(fillColor);
        dc.SetBkMode(EVxBkMode::Opaque);
    }

    if (DrawSideSymbol(dc, LibObjID, side, unit, originX, originY, scale, flags))
        return;
    DrawSideShape(*this, dc, side, unit, {originX, originY}, scale, flags);

    if (IsColorOff(TextColor) || Caption.IsEmpty())
        return;
    if (Type == T::Label)
        DrawLabel(dc, originX, originY, scale, 1);
    else if (flags.testFlag(EVxDrawFlag::Captions))
        DrawCaption(dc, GetScreenRect(ClampToInt(originX), ClampToInt(originY), scale), unit, 1);
}

bool CVxPart::DrawSideSymbol(CVxDC& dc, int libObjId, EVxViewSide side, EVxUnit unit, double originX, double originY,
                             double scale, EVxDrawFlags flags) const
{
    const EVxViewSide ownSide = GetOwnSide(SavedPlanRotation, side);
    const bool useFrontColor = FrontColorEnable && !IsBlackAndWhite(dc, flags);
    const CVxIntCorners corners = GetScreenCorners(originX, originY, scale);
    if (Wrl3dAsBillboard)
        return DrawSideSymbolById(dc, LibObj::kBillboard, ownSide, corners, useFrontColor, true);
    return (Payload && Payload->DrawSide(*this, dc, ownSide, unit, corners, useFrontColor, true, flags)) ||
           DrawSideSymbolById(dc, libObjId, ownSide, corners, useFrontColor, true);
}

bool CVxPart::DrawSideSymbolById(CVxDC& dc, int libObjId, EVxViewSide side, const CVxIntCorners& corners,
                                 bool useFrontColor, bool sideCoordinates) const
{
    CVxIntCorners box = corners;
    return DrawSideViewSymbol(*this, dc, libObjId, side, box, useFrontColor, sideCoordinates);
}
