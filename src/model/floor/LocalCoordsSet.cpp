#include "model/floor/LocalCoordsSet.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/text/NumberText.h"
#include "model/project/Rounding.h"

CVxPoint CVxLocalCoordsSet::GetSelectedOrigin() const
{
    return Selected >= 0 && Selected < static_cast<int>(Items.size()) ? Items[Selected].Origin : CVxPoint();
}

void CVxLocalCoordsSet::LocalToPlan(double& x, double& y) const
{
    const CVxPoint origin = GetSelectedOrigin();
    x += origin.x;
    y += origin.y;
}

void CVxLocalCoordsSet::PlanToLocal(double& x, double& y) const
{
    const CVxPoint origin = GetSelectedOrigin();
    x -= origin.x;
    y -= origin.y;
}

void CVxLocalCoordsSet::Shift(double dx, double dy)
{
    for (CVxLocalCoords& item : Items)
        item.Origin = RoundPosition(item.Origin + CVxPoint(dx, dy));
}

void CVxLocalCoordsSet::Scale(double sx, double sy)
{
    for (CVxLocalCoords& item : Items)
        item.Origin = RoundPosition({item.Origin.x * sx, item.Origin.y * sy});
}

void CVxLocalCoordsSet::Rotate(int degrees)
{
    for (CVxLocalCoords& item : Items)
        item.Origin = RoundPosition(item.Origin.Rotated(degrees));
}

void CVxLocalCoordsSet::WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const
{
    writer.BeginSection(section);
    int index = 0;
    for (const CVxLocalCoords& item : Items) {
        writer.WriteString(CVxStringA::Formatted("Coord%d", index++),
                           CVxString::Formatted("%s|%s|%s|%i", MaskFieldSeparators(item.Name),
                                                DoubleToWStr(item.Origin.x), DoubleToWStr(item.Origin.y),
                                                item.ExtraValue));
    }
    writer.WriteInt("Selected", Selected);
}

void CVxLocalCoordsSet::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& /*reader*/)
{
    if (key == "Selected") {
        Selected = ParseIniInt(value, Selected);
    } else if (key.StartsWith("Coord")) {
        CVxStringTokenizer fields(value, "|");
        CVxLocalCoords& item = Items.emplace_back();
        item.Name = fields.NextToken();
        item.Origin.x = fields.NextDouble();
        item.Origin.y = fields.NextDouble();
        item.ExtraValue = fields.NextInt();
    }
}
