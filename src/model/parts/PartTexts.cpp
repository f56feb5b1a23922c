#include "model/parts/PartTexts.h"

#include "foundation/system/OutsideLinks.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "model/ModelContext.h"
#include "model/project/Project.h"

namespace {

constexpr char kLineBreak[] = "\r\n";

[[nodiscard]] double GetPartLength(const CVxPart& part)
{
    switch (part.Type) {
    case EVxPartType::Polygon:
    case EVxPartType::Polyline:
        return part.Polygon.GetLength(part.Type == EVxPartType::Polyline, part.Width / kPartFrameSize,
                                      part.Height / kPartFrameSize);
    case EVxPartType::Line:
    case EVxPartType::MeasLine:
        return part.Height;
    default:
        return 2 * (part.Width + part.Height);
    }
}

/// The share of its box that the shape covers.
[[nodiscard]] double GetAreaFactor(const CVxPart& part)
{
    switch (part.Type) {
    case EVxPartType::Circle:
    case EVxPartType::Ellipse:
        return kPi / 4;
    case EVxPartType::Triangle:
        return 0.5;
    case EVxPartType::Hexagon:
        return 0.75;
    case EVxPartType::Octagon:
        return 1 - 0.171573;
    case EVxPartType::Polygon:
        return part.Polygon.GetArea() / (kPartFrameSize * kPartFrameSize);
    default:
        return 1;
    }
}

[[nodiscard]] CVxString FormatPartArea(const CVxPart& part, EVxUnit unit)
{
    const EVxUnit areaUnit = GetAreaUnitFor(unit);
    const double factor = ConvertUnits(1, unit, areaUnit);
    return FormatArea(part.Width * part.Height * GetAreaFactor(part) * factor * factor, areaUnit);
}

[[nodiscard]] CVxString WithTwoDecimals(double value)
{
    CVxString text;
    text.SetDouble(value, 2);
    return text;
}

[[nodiscard]] CVxString FormatInProjectUnit(double length, EVxUnit unit, EVxLengthStyle style)
{
    const double rounded = RoundToHundredths(length);
    if (unit == EVxUnit::Metre && rounded - std::floor(rounded) > 0.0001)
        return WithTwoDecimals(rounded);
    return FormatLength(rounded, style, true);
}

/// The value is worked out only when the variable is there.
template <typename MakeValue>
bool ReplaceFirst(CVxString& text, const CVxString& variable, MakeValue makeValue)
{
    const int position = text.Find(variable);
    if (position >= 0)
        text.Replace(position, variable.GetLength(), makeValue());
    return position >= 0;
}

void ReplaceFirstLengths(CVxString& text, double length, EVxUnit unit)
{
    const bool inchesOnly = text.Find(u"~") == text.Find(u"~~");
    const auto style = inchesOnly ? EVxLengthStyle::InchesCompact : EVxLengthStyle::FeetAndInchesCompact;
    const auto lengthIn = [&](EVxUnit target) { return RoundToHundredths(ConvertUnits(length, unit, target)); };

    ReplaceFirst(text, inchesOnly ? "~~" : "~", [&] { return FormatInProjectUnit(length, unit, style); });
    ReplaceFirst(text, "%LENGTH_INCH%", [&] {
        return FormatLength(lengthIn(EVxUnit::Inch), EVxLengthStyle::InchesCompact, true, EVxUnit::Inch);
    });
    ReplaceFirst(text, "%LENGTH_M%", [&] { return WithTwoDecimals(lengthIn(EVxUnit::Metre)) + " m"; });
    ReplaceFirst(text, "%LENGTH_YD%", [&] { return WithTwoDecimals(lengthIn(EVxUnit::Yard)) + " yd"; });
}

[[nodiscard]] CVxString DescribeSize(const CVxPart& part)
{
    if (part.Type == EVxPartType::Angle)
        return CVxString(NearestInt(part.Angle)) + "°";

    const auto format = [](double length) { return FormatLength(length, EVxLengthStyle::InchesCompact, true); };
    CVxString text = format(part.Width) + " × " + format(RoundToHundredths(part.Height));
    if (part.IsOfKind(EVxPartKind::ShownIn3D)) {
        text += " × " + format(part.ZHeight);
        if (part.PosZ != 0)
            text += "; z: " + format(part.PosZ);
    }
    return text;
}

[[nodiscard]] CVxString DescribeLayer(const CVxString& name)
{
    if (name.IsEmpty())
        return Localize("Messages", 57, "General Layer");
    const CVxString prefix = Localize("Messages", 56, "Layer");
    return name.StartsWith(prefix) ? name : prefix + ": " + name;
}

} // namespace

CVxString ExpandPartTextVariables(const CVxPart& part, const CVxString& text, EVxUnit unit, double lengthFactor)
{
    if (text.Find(QChar('%')) < 0 && text.Find(QChar('~')) < 0)
        return text;

    // One pass for every area in the text and one more. The passes are counted beforehand, since a language file may
    // name the area unit with the variable itself, and each replacement would then ask for another pass.
    const CVxString area = "%AREA%";
    int passes = 1;
    for (int position = text.Find(area); position >= 0; position = text.Find(area, position + area.GetLength()))
        ++passes;

    const double length = lengthFactor * GetPartLength(part);
    CVxString result = text;
    for (int pass = 0; pass < passes; ++pass) {
        ReplaceFirst(result, area, [&] { return FormatPartArea(part, unit); });
        ReplaceFirstLengths(result, length, unit);
    }
    return result;
}

CVxStringArray GetCaptionVariables(EVxPartType type, bool withoutArea)
{
    switch (type) {
    case EVxPartType::Line:
    case EVxPartType::MeasLine:
    case EVxPartType::Polyline:
        return {"~", "%LENGTH_INCH%", "%LENGTH_M%", "%LENGTH_YD%"};
    case EVxPartType::Angle:
        return {"~", "%SLOPE%", "%GRADIENT%"};
    case EVxPartType::Label:
        return {"%DATE%", "%TIME%", "%USER%"};
    case EVxPartType::Rectangle:
    case EVxPartType::Circle:
    case EVxPartType::Ellipse:
    case EVxPartType::Triangle:
    case EVxPartType::Hexagon:
    case EVxPartType::Octagon:
    case EVxPartType::Polygon:
        return withoutArea ? CVxStringArray() : CVxStringArray{"%AREA%"};
    default:
        return {};
    }
}

CVxString FormatPartTooltip(const CVxPart& part, const CVxViewLayers* layers)
{
    if (part.Type == EVxPartType::Label && !part.Caption.IsEmpty())
        return part.Caption;

    CVxStringArray lines;
    for (const CVxString& name : {part.Caption, part.CustomID}) {
        if (!name.IsEmpty())
            lines.push_back(name);
    }
    lines.push_back(GetPartTypeDisplayName(part.Type, part.LibObjID) + "; " + DescribeSize(part));
    if (layers && layers->GetCount() > 1)
        lines.push_back(DescribeLayer(layers->GetName(part.Layer)));
    if (!part.FileLink.IsEmpty())
        lines.push_back(Localize("ObjectPropertiesDlg", 27, "Link:") + " " + part.FileLink);
    return lines.Join(kLineBreak);
}

bool OpenLink(const CVxString& link, const CVxString& projectFolder)
{
    return OpenOutsideLink(link, projectFolder);
}

bool CVxPart::OpenFileLink(const CVxString& projectFolder) const
{
    return OpenLink(FileLink, projectFolder);
}

void CVxPart::UpdateLibraryCaption()
{
    if (LibObjID == LibObj::kNone || LibraryPageMask == LibraryPageBit::kNamedPage)
        return;
    if (const CVxString name = GetModelContext().GetLibraryObjectName(LibObjID); !name.IsEmpty())
        Caption = name;
}
