#include "draw/PartShapes.h"
#include "foundation/graphics/Printing.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/GuiThread.h"
#include "foundation/system/Options.h"
#include "model/ModelContext.h"
#include "model/parts/PartTexts.h"
#include "model/project/Project.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using Flag = EVxTextFlag;

constexpr double kSmallestLabelPoints = 4;
constexpr double kScreenDpi = 96;
constexpr int kMostTurnedLines = 100;

/// Only the GUI thread may look at the open project; thumbnails make do with the default font.
CVxFontDef GetProjectFont(CVxFontDef CVxProject::*font)
{
    return IsGuiThread() ? GetModelContext().GetProject().*font : CVxFontDef();
}

/// Replaces the first occurrence; `value` is only asked when there is one.
template <typename Value>
void ReplaceVariable(CVxString& text, const CVxString& variable, Value value)
{
    if (const int position = text.Find(variable); position >= 0)
        text.Replace(position, variable.GetLength(), value());
}

CVxIntRect Measure(CVxDC& dc, const CVxString& text, CVxIntRect rect, EVxTextFlags flags)
{
    dc.DrawText(text, rect, flags | Flag::MeasureOnly, kColorBlack);
    return rect;
}

[[nodiscard]] EVxTextFlags GetAlignmentFlag(const CVxPart& label)
{
    const auto alignment = static_cast<EVxLabelAlignment>(label.LineColor);
    if (alignment == EVxLabelAlignment::Center)
        return Flag::HCenter;
    return alignment == EVxLabelAlignment::Right ? Flag::Right : EVxTextFlags();
}

/// The lines lie in the turned box as they would in the upright one.
void DrawTurnedLines(const CVxPart& label, CVxDC& dc, const CVxString& text, const CVxPoint& corner,
                     const CVxPoint& boxSize)
{
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    const QStringList lines = text.ToQString().split(lineBreak).mid(0, kMostTurnedLines);
    const EVxTextFlags alignment = GetAlignmentFlag(label);
    const double indentShare = alignment.testFlag(Flag::HCenter) ? 0.5 : alignment.testFlag(Flag::Right) ? 1 : 0;

    for (int index = 0; index < lines.size(); ++index) {
        const QSize extent = dc.GetTextExtent(lines[index]);
        const CVxPoint offset((boxSize.x - extent.width()) * indentShare,
                              boxSize.y / 2 + (index - (lines.size() - 1) / 2.0) * extent.height());
        const CVxIntPoint start = (corner + offset.Rotated(label.Rotation)).GetIntPoint();
        dc.TextOut(lines[index], start.x, start.y, EVxTextAlign::Middle, label.TextColor);
    }
}

/// The angle between the second arm and the line of the first, from 0 to 90.
[[nodiscard]] double GetSteepness(const CVxPart& part)
{
    return std::abs(std::remainder(NormalizeAngle(part.Angle), 180));
}

[[nodiscard]] CVxString FormatSlope(double steepness)
{
    return steepness >= 90 ? "inf%" : CVxString(NearestInt(100 * std::tan(DegToRad(steepness)))) + "%";
}

[[nodiscard]] CVxString FormatGradient(double steepness)
{
    const double rise = std::tan(DegToRad(steepness));
    return steepness >= 90 || 100 * rise < 0.01 ? "1 : 0" : "1 : " + CVxString(RoundToInt(10 / rise) / 10);
}

void DrawAngleCaption(const CVxPart& part, CVxDC& dc, const CVxIntCorners& corners)
{
    CVxString text = part.Caption;
    ReplaceVariable(text, "~", [&] { return CVxString(NearestInt(std::abs(GetShownAngle(part)))) + "°"; });
    ReplaceVariable(text, "%SLOPE%", [&] { return FormatSlope(GetSteepness(part)); });
    ReplaceVariable(text, "%GRADIENT%", [&] { return FormatGradient(GetSteepness(part)); });

    CVxPoint vertex, firstArm, secondArm;
    part.GetAngleShapePoints(vertex, firstArm, secondArm);
    const CVxPoint inside = (firstArm + vertex * 2 + secondArm * 2) / 5;
    const CVxIntPoint anchor = MapUVToCorners(corners, inside.x, inside.y);
    const CVxBackgroundScope background(dc, EVxBkMode::Transparent);
    dc.TextOut(text, anchor.x, anchor.y, EVxTextAlign::Baseline, part.TextColor);
}

/// The corners of the part, as large as it takes for their bounds to be `rect`.
[[nodiscard]] CVxIntCorners FitCornersInto(const CVxPart& part, const CVxIntRect& rect)
{
    const CVxRect bounds = part.GetBoundingRect();
    const double scale = std::max(rect.Width(), rect.Height()) / std::max(bounds.Width(), bounds.Height());
    CVxCorners corners = part.ComputeCorners();
    for (CVxPoint& corner : corners)
        corner = CVxPoint(rect.left, rect.top) + (corner - bounds.TopLeft()) * scale;
    return ToIntCorners(corners);
}

} // namespace

void DrawTextInRect(const CVxPart& part, CVxDC& dc, const CVxString& text, CVxIntRect rect)
{
    constexpr EVxTextFlags kCentred = Flag::HCenter | Flag::VCenter;
    constexpr EVxTextFlags kWrapped = kCentred | Flag::WordWrap;
    const CVxBackgroundScope background(dc, EVxBkMode::Transparent);

    if (part.Type == EVxPartType::Line || part.Type == EVxPartType::Polyline)
        dc.DrawText(text, rect, kWrapped | Flag::NoClip, part.TextColor);
    else if (dc.GetTextExtent({}).height() > rect.Height())
        dc.DrawText("...", rect, kCentred | Flag::SingleLine | Flag::NoClip, part.TextColor);
    else if (const CVxIntRect wrapped = Measure(dc, text, rect, kWrapped);
             wrapped.Height() > rect.Height() || wrapped.Width() > rect.Width())
        // A word wider than the part would lose its first and last letters to the clip.
        dc.DrawText(text, rect, kCentred | Flag::SingleLine | Flag::EndEllipsis, part.TextColor);
    else
        dc.DrawText(text, rect, kWrapped, part.TextColor);
}

void CVxPart::DrawCaption(CVxDC& dc, const CVxIntRect& rect, EVxUnit unit, double referenceScale) const
{
    if (Type == EVxPartType::Angle)
        DrawAngleCaption(*this, dc, FitCornersInto(*this, rect));
    else
        DrawTextInRect(*this, dc, ExpandPartTextVariables(*this, Caption, unit, referenceScale), rect);
}

CVxFontDef CVxPart::GetLabelFont() const
{
    return Font ? *Font : GetProjectFont(&CVxProject::CaptionFont);
}

void CVxPart::DrawLabel(CVxDC& dc, double originX, double originY, double scale, double referenceScale) const
{
    CVxString text = Caption;
    ReplaceVariable(text, "%DATE%", [] { return GetAppHelper().GetDateTimeText("ddddd"); });
    ReplaceVariable(text, "%TIME%", [] { return GetAppHelper().GetDateTimeText("t"); });
    ReplaceVariable(text, "%USER%", [] { return GetAppHelper().GetUserName(); });
    if (text.IsEmpty())
        return;

    CVxFontDef font = GetLabelFont();
    font.Size = std::max(kSmallestLabelPoints, font.Size * scale / referenceScale);
    if (IsPrinting())
        font.Size *= kScreenDpi / dc.GetDeviceDpi();
    font.Angle = Rotation;
    const CVxFontScope fontScope(dc, font);
    const CVxBackgroundScope background(dc, EVxBkMode::Transparent);

    const CVxPoint corner(originX + scale * PosX, originY + scale * PosY);
    const CVxPoint boxSize(scale * Width, scale * Height);
    if (Rotation != 0)
        return DrawTurnedLines(*this, dc, text, corner, boxSize);

    const CVxIntPoint topLeft = corner.GetIntPoint();
    const CVxIntPoint bottomRight = topLeft + boxSize.GetIntPoint();
    CVxIntRect rect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    dc.DrawText(text, rect, GetAlignmentFlag(*this) | Flag::VCenter | Flag::NoClip, TextColor);
}

void CVxPart::DrawMeasLineCaption(CVxDC& dc, EVxUnit unit, double originX, double originY, double scale,
                                  double referenceScale) const
{
    const CVxString text = ExpandPartTextVariables(*this, Caption, unit, referenceScale);
    if (text.IsEmpty())
        return;

    const double direction = NormalizeAngle(Rotation + 90);
    const bool onItsHead = direction > 90 - kGeometryTolerance && direction < 270 + kGeometryTolerance;
    const double length = std::trunc(scale * Height);
    const double indent =
        length == 0 ? 0.5 : std::trunc((scale * Height - dc.GetTextExtent(text).width()) / 2) / length;
    const CVxIntPoint anchor =
        MapUVToCorners(GetScreenCorners(originX, originY, scale), 0.5, onItsHead ? 1 - indent : indent);

    std::optional<CVxFontScope> turnedFont;
    if (CVxOptions::GetInstance()->RotatedMeasLineCaption) {
        CVxFontDef font = GetProjectFont(IsPrinting() ? &CVxProject::CaptionPrintFont : &CVxProject::CaptionFont);
        font.Angle = onItsHead ? direction + 180 : direction;
        turnedFont.emplace(dc, font);
    }
    const CVxBackgroundScope background(dc, EVxBkMode::Transparent);
    dc.TextOut(text, anchor.x, anchor.y, EVxTextAlign::Bottom, TextColor);
}
