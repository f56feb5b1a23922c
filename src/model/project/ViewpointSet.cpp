#include "model/project/ViewpointSet.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Units.h"
#include "model/KeyBinding.h"
#include "model/project/Rounding.h"

namespace {

[[nodiscard]] CVxString ViewpointToText(const CVxViewpoint& viewpoint)
{
    return CVxString::Formatted("%s|%s|%s|%s|%s|%i|%i|%d|%s|", MaskFieldSeparators(viewpoint.Name),
                                DoubleToWStr(viewpoint.Position.x), DoubleToWStr(viewpoint.Position.y),
                                DoubleToWStr(viewpoint.Height), DoubleToWStr(viewpoint.Heading), int(viewpoint.Mode),
                                viewpoint.Floor, int(viewpoint.AutoHeight), DoubleToWStr(viewpoint.Tilt));
}

[[nodiscard]] CVxViewpoint ViewpointFromText(const CVxString& text)
{
    CVxStringTokenizer fields(text, "|");
    CVxViewpoint viewpoint(fields.NextToken());
    for (double* number : {&viewpoint.Position.x, &viewpoint.Position.y, &viewpoint.Height, &viewpoint.Heading})
        *number = fields.NextDouble();
    viewpoint.Mode = static_cast<EVxViewpointMode>(fields.NextInt(int(EVxViewpointMode::Walk)));
    viewpoint.Floor = fields.NextInt();
    if (fields.HasMoreTokens())
        viewpoint.AutoHeight = fields.NextToken() == "1";
    if (fields.HasMoreTokens())
        viewpoint.Tilt = fields.NextDouble();
    return viewpoint;
}

} // namespace

CVxViewpoint::CVxViewpoint(const CVxPoint& position, double heading, double height, bool autoHeight,
                           EVxViewpointMode mode, int floor, const CVxString& name)
    : Position(position), Heading(heading), AutoHeight(autoHeight), Mode(mode), Height(height), Floor(floor), Name(name)
{}

void CVxViewpointSet::Shift(double dx, double dy, double dz)
{
    for (CVxViewpoint& viewpoint : Items) {
        viewpoint.Position = RoundPosition(viewpoint.Position + CVxPoint(dx, dy));
        viewpoint.Height = RoundToHundredths(viewpoint.Height + dz);
    }
}

void CVxViewpointSet::Scale(double sx, double sy, double sz)
{
    for (CVxViewpoint& viewpoint : Items) {
        viewpoint.Position = RoundPosition({viewpoint.Position.x * sx, viewpoint.Position.y * sy});
        viewpoint.Height = RoundToHundredths(viewpoint.Height * sz);
    }
}

void CVxViewpointSet::Rotate(int degrees)
{
    for (CVxViewpoint& viewpoint : Items) {
        viewpoint.Position = RoundPosition(viewpoint.Position.Rotated(degrees));
        viewpoint.Heading = TurnWholeDegrees(viewpoint.Heading, degrees);
    }
}

/// The headings are mirrored too: a viewpoint that looked into a room would otherwise look at its wall.
void CVxViewpointSet::Mirror(bool vertical)
{
    const CVxPoint flip = GetMirrorFactors(vertical);
    Scale(flip.x, flip.y, 1);
    for (CVxViewpoint& viewpoint : Items)
        viewpoint.Heading = NormalizeAngle(MirrorAngle(viewpoint.Heading, vertical));
}

void CVxViewpointSet::WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const
{
    writer.BeginSection(section);
    int index = 0;
    for (const CVxViewpoint& viewpoint : Items)
        writer.WriteString(CVxStringA::Formatted("VP%d", index++), ViewpointToText(viewpoint));
    writer.WriteBool("IncludeStd", IncludeStd);
    writer.WriteBool("AllFloors", AllFloors);
}

void CVxViewpointSet::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key.StartsWith("VP"))
        Items.push_back(ViewpointFromText(value));
    else
        ReadBoundKey({{"IncludeStd", &IncludeStd}, {"AllFloors", &AllFloors}}, key, value, reader);
}
