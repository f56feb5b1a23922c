#include "draw/PartShapes.h"
#include "foundation/graphics/Printing.h"
#include "foundation/graphics/ShapeDrawing.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/Localize.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>

namespace {

using T = EVxPartType;

[[nodiscard]] bool HasCaptionToShow(const CVxPart& part)
{
    return !part.Caption.IsEmpty() && (!IsColorOff(part.TextColor) || part.Type == T::Label);
}

[[nodiscard]] uint32_t GetFillColor(const CVxPart& part, bool blackAndWhite)
{
    switch (part.Type) {
    case T::Line:
    case T::MeasLine:
    case T::Angle:
    case T::Polyline:
        return SwitchColorOff(blackAndWhite ? kColorWhite : part.AppearFill.Main.Color);
    case T::Compass:
    case T::EntrTriangle:
        return blackAndWhite ? kColorBlack : part.AppearFill.Main.Color;
    default:
        return blackAndWhite ? kColorWhite : part.AppearFill.Main.Color;
    }
}

void DrawPartText(const CVxPart& part, CVxDC& dc, EVxUnit unit, const CVxPoint& origin, double scale,
                  EVxDrawFlags flags, double textScale)
{
    if (!HasCaptionToShow(part) || flags.testFlag(EVxDrawFlag::NoText))
        return;
    if (part.Type == T::Label)
        part.DrawLabel(dc, origin.x, origin.y, scale, textScale);
    else if (part.Type == T::MeasLine)
        part.DrawMeasLineCaption(dc, unit, origin.x, origin.y, scale, textScale);
    else if (part.Type != T::QRCode && flags.testFlag(EVxDrawFlag::Captions))
        part.DrawCaption(dc, part.GetScreenRect(ClampToInt(origin.x), ClampToInt(origin.y), scale), unit, textScale);
}

void DrawMarker(const CVxPart& part, CVxDC& dc, const CVxPoint& origin, double scale)
{
    if (part.FileLink.IsEmpty() && part.SoundClip.IsEmpty())
        return;
    static const CVxString applicationFolder = QCoreApplication::applicationDirPath() + '/';
    const CVxIntRect rect = part.GetScreenRect(ClampToInt(origin.x), ClampToInt(origin.y), scale);
    const CVxIntPoint corner = CVxIntPoint(rect.right, rect.bottom) - CVxIntPoint(1, 1);
    DrawPartMarker(dc, corner.x, corner.y, EVxPictureAlignFlag::Right | EVxPictureAlignFlag::Bottom,
                   part.FileLink.IsEmpty() ? EVxPartMarker::SoundClip : EVxPartMarker::Link, applicationFolder);
}

/// An empty label gets a frame on the screen, or it could not be found.
void DrawLabelShape(const CVxPartDrawing& drawing)
{
    std::optional<CVxPenScope> frame;
    if (drawing.Part.Caption.IsEmpty() && !IsPrinting() && !(drawing.Part.AppTag & PartTag::kTableCell))
        frame.emplace(drawing.DC, EVxPenStyle::Dot, 1, kColorBlack);
    drawing.Quad(drawing.Corners);
}

/// False, with only the box drawn, for a part without a picture.
bool DrawPicture(const CVxPartDrawing& drawing, bool smooth)
{
    const CVxPart& part = drawing.Part;
    if (!part.Picture || part.Picture->IsEmpty()) {
        drawing.Quad(drawing.Corners);
        return false;
    }
    const CVxIntPoint position = (drawing.Origin + CVxPoint(part.PosX, part.PosY) * drawing.Scale).GetIntPoint();
    drawing.DC.DrawBitmap(position.x, position.y, NearestInt(part.Width * drawing.Scale),
                          NearestInt(part.Height * drawing.Scale), part.Rotation, part.Picture, smooth);
    return true;
}

void DrawPlaceholder(const CVxPartDrawing& drawing, const CVxString& text)
{
    if (HasCaptionToShow(drawing.Part))
        return;
    CVxIntRect rect(drawing.Corners[0].x, drawing.Corners[0].y, drawing.Corners[2].x, drawing.Corners[2].y);
    NormalizeIntRect(rect);
    DrawTextInRect(drawing.Part, drawing.DC, text, rect);
}

void DrawLogoShape(const CVxPartDrawing& drawing)
{
    if (!DrawPicture(drawing, true))
        DrawPlaceholder(drawing, Localize("Messages", 122, "Logo"));
}

void DrawQrCodeShape(const CVxPartDrawing& drawing)
{
    const CVxPart& part = drawing.Part;
    const CVxString& text = part.FileLink.IsEmpty() ? part.Caption : part.FileLink;
    if (!part.Picture && !text.IsEmpty()) {
        // An empty picture remembers that the text fits no symbol.
        const CVxBitmapRef symbol = GetAppHelper().CreateQrCodeBitmap(text);
        ForDrawing(part).Picture = symbol ? symbol : CVxBitmap::Create(QImage());
    }
    if (!DrawPicture(drawing, false))
        DrawPlaceholder(drawing, "QR Code");
}

void DrawBasicShape(const CVxPartDrawing& drawing)
{
    const bool outlineOnly = drawing.Flags.testFlag(EVxDrawFlag::OutlineOnly);
    switch (drawing.Part.GetShapeType()) {
    case T::Circle:
    case T::Ellipse:
        return DrawEllipseShape(drawing);
    case T::Triangle:
    case T::Polygon:
        return DrawPolygonShape(drawing);
    case T::Hexagon:
        return drawing.Polygon(
            {{1, 4, 1, 16}, {3, 4, 1, 16}, {1, 1, 1, 2}, {3, 4, 15, 16}, {1, 4, 15, 16}, {0, 1, 1, 2}});
    case T::Octagon:
        return drawing.Polygon({{3, 10, 0, 1},
                                {7, 10, 0, 1},
                                {1, 1, 3, 10},
                                {1, 1, 7, 10},
                                {7, 10, 1, 1},
                                {3, 10, 1, 1},
                                {0, 1, 7, 10},
                                {0, 1, 3, 10}});
    case T::EntrTriangle:
        return drawing.Polygon({{0, 1, 1, 1}, {1, 2, 0, 1}, {1, 1, 1, 1}});
    case T::Door:
        return outlineOnly ? DrawBoxShape(drawing) : DrawDoorShape(drawing);
    case T::Window:
        return outlineOnly ? void() : DrawWindowShape(drawing);
    case T::Arrow:
        return DrawArrowShape(drawing);
    case T::Line:
        return drawing.DC.DrawLinePt(drawing.Corners[0], drawing.Corners[3]);
    case T::MeasLine:
        return DrawMeasLineShape(drawing);
    case T::Polyline:
        return DrawPolylineShape(drawing);
    case T::Compass:
        return DrawCompassShape(drawing);
    case T::Angle:
        return DrawAngleShape(drawing);
    case T::Logo:
        return DrawLogoShape(drawing);
    case T::QRCode:
        return DrawQrCodeShape(drawing);
    case T::Label:
        return DrawLabelShape(drawing);
    case T::Table:
        return DrawTableShape(drawing);
    case T::ComplexObject:
        return DrawGroupShape(drawing);
    default:
        return DrawBoxShape(drawing);
    }
}

} // namespace

uint8_t GetPartAlpha(const CVxPart& part, int fadePercent)
{
    // Even the clearest glass stays visible on the plan.
    constexpr double kTransparencyShown = 0.7;
    const int transparency = part.AppearFill.Main.Transparency;
    const double opacity = transparency > 0 && transparency < 100 ? 100 - kTransparencyShown * transparency : 100;
    return static_cast<uint8_t>(NearestInt(opacity * kOpaque / 100 * (100 - std::clamp(fadePercent, 0, 100)) / 100));
}

void CVxPart::DrawPlan(CVxDC& dc, const CVxFloor* floor, EVxUnit unit, double originX, double originY, double scale,
                       EVxDrawFlags flags, int fadePercent, double textScale) const
{
    if (!HasFiniteGeometry(*this))
        return;

    // The members of a group each have an alpha of their own.
    const std::optional<bool> hadFixedAlpha = IsComplexObject() ? std::nullopt : std::optional(dc.SetFixedAlpha(true));
    const auto restoreFixedAlpha = qScopeGuard([&] {
        if (hadFixedAlpha)
            dc.SetFixedAlpha(*hadFixedAlpha);
    });

    const CVxPoint origin(originX, originY);
    if (flags.testFlag(EVxDrawFlag::OutlineOnly)) {
        DrawPlanShape(dc, floor, unit, originX, originY, scale, flags, fadePercent, textScale);
    } else {
        const bool blackAndWhite = IsBlackAndWhite(dc, flags);
        const uint32_t lineColor = blackAndWhite ? kColorBlack : LineColor;
        const int lineWidth = IsOfKind(EVxPartKind::HasOutline) ? NearestInt(LineThick) : 0;
        const uint8_t alpha = GetPartAlpha(*this, fadePercent);

        const CVxBackgroundScope background(dc);
        const CVxBrushScope brush(dc, GetFillColor(*this, blackAndWhite), FillStyle, alpha, lineColor);
        const CVxPenScope pen(dc, GetOutlineStyle(*this), lineWidth, lineColor, alpha);
        DrawPlanShape(dc, floor, unit, originX, originY, scale, flags, fadePercent, textScale);
        DrawPartText(*this, dc, unit, origin, scale, flags, textScale);
    }
    if (flags.testFlag(EVxDrawFlag::Markers))
        DrawMarker(*this, dc, origin, scale);
}

void CVxPart::DrawPlanShape(CVxDC& dc, const CVxFloor* floor, EVxUnit unit, double originX, double originY,
                            double scale, EVxDrawFlags flags, int fadePercent, double textScale, EVxViewSide side) const
{
    const bool hasSymbol = Type == EVxPartType::LibraryObject && LibObjID != LibObj::kNone;
    if (hasSymbol && !flags.testFlag(EVxDrawFlag::OutlineOnly) &&
        DrawLibraryPlanSymbol(dc, LibObjID, unit, ClampToInt(originX), ClampToInt(originY), scale, flags, floor))
        return;
    DrawBasicShape({*this, dc, floor, unit, {originX, originY}, scale, flags, fadePercent, textScale, side});
}
